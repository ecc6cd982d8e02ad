#pragma once
// Asks the child's name in a modal box. Gives the answer as typed, or nothing when the box
// was cancelled or closed.
#include <QString>
#include <optional>

class QWidget;

class NaamVraag {
public:
    virtual ~NaamVraag() = default;
    virtual std::optional<QString> Vraag(QWidget* boven, const QString& vraag, const QString& titel) = 0;
};

// The input box of the window toolkit.
class DialoogNaamVraag final : public NaamVraag {
public:
    std::optional<QString> Vraag(QWidget* boven, const QString& vraag, const QString& titel) override;
};
