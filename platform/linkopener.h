#pragma once
// Hands a mail link or a web address to the desktop, which opens the mail program or browser.
// Only a plain mail address and http or https addresses ever get that far: the addresses come
// from a settings file that anyone can change.
#include <QString>
#include <optional>

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void Open(const QString& link) = 0;
};

class BureaubladLinkOpener final : public LinkOpener {
public:
    void Open(const QString& link) override;
};

// "mailto:" + the address + `achtervoegsel`, when the address is one plain mailbox
// (no second recipient, no extra headers); otherwise nothing, with one line on stderr.
std::optional<QString> MailLink(const QString& adres, const QString& achtervoegsel);
// The address when it is an http or https address with a host; otherwise nothing, with one
// line on stderr.
std::optional<QString> WebLink(const QString& adres);
