#pragma once
// Hands a mail link or a web address to the desktop, which opens the mail program or browser.
#include <QString>

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void Open(const QString& link) = 0;
};

class BureaubladLinkOpener final : public LinkOpener {
public:
    void Open(const QString& link) override;
};
