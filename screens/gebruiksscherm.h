#pragma once
// The usage agreement: the maker's logo, mail and web address (a click opens them), and the
// agreement to read. The agree button, or closing the window, brings the game back; the
// results button leads an adult on to the results.
#include "platform/instellingen.h"
#include "platform/maximaalscherm.h"

class QPlainTextEdit;
class QPushButton;
class FocusRing;
class LinkOpener;

// The agreement as it is shown: the lines of a paragraph flow on as one, so that the viewer
// wraps them at its own width; an empty line still parts two paragraphs.
QString LatenDoorlopen(const QString& tekst);

class Gebruiksscherm : public MaximaalScherm {
    Q_OBJECT
public:
    Gebruiksscherm(const std::filesystem::path& programmaMap, LinkOpener& links);

    void OpenMail();
    void OpenWebsite();

    QPlainTextEdit* overeenkomst;
    QPushButton* knopAkkoord;
    // For the adults: the results of the children who played on this computer.
    QPushButton* knopResultaten;
    const Instellingen& instellingen() const { return instellingen_; }

signals:
    // The agreement was read: the game comes back and this screen goes.
    void Akkoord();
    // An adult wants to see the results.
    void ResultatenGevraagd();

protected:
    void Plaats() override;
    void Teken(QPainter& p) override;
    void closeEvent(QCloseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void MaakResultatenKnop();
    // 1 over the mail label, 2 over the web label, 0 elsewhere.
    int LinkOnder(QPointF pixels) const;

    Instellingen instellingen_;
    LinkOpener& links_;
    FocusRing* ring_;   // around the agreement's button
    int ingedrukt_ = 0;
    bool akkoord_ = false;
};
