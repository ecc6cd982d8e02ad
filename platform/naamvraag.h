#pragma once
// Asks the child's name in a modal box. Gives the answer cleaned as a name (one line, at most
// 15 characters, no blanks around it), or nothing when the box was cancelled or closed.
#include <QString>
#include <optional>

class QWidget;

// The prompt asks for at most this many characters, counted as a child sees them.
inline constexpr int MaxNaamTekens = 15;

// How many characters a child sees in `tekst`: a letter with its accents is one, and so is an
// emoji with its skin tone or a family of emoji joined into one picture.
int Tekens(const QString& tekst);
// What may stand in the name field: one line, so every control character (a line break, a
// tab) turns into one blank, a CR LF pair too; of that, the first 15 characters.
QString Naamregel(const QString& tekst);
// The name taken from what stood in the field when OK was pressed: one line of at most 15
// characters, without the blanks before and after it.
QString AangenomenNaam(const QString& antwoord);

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
