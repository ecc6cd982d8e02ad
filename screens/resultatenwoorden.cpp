/*
 * Words the state of the kept results and asks before a removal; VraagVerwijderen waits for the
 * answer and only returns it, so the removing is left to the caller.
 */
#include "screens/resultatenwoorden.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>

QString ToestandTekst(const Toestand& toestand, const std::filesystem::path& bestand) {
    QString tekst = toestand.bewaard ? QStringLiteral("De resultaten worden bewaard in %1.").arg(Pad(bestand))
                                     : QStringLiteral("De resultaten worden nu niet bewaard: %1").arg(toestand.reden);
    // This sentence fills its own %1 before it is appended, so a percent sign in the path above is
    // not taken for a place marker.
    if (!toestand.opzijGezet.isEmpty())
        tekst += QStringLiteral(
                     " Het oude bestand kon niet meer gelezen worden; de oudere resultaten zijn opzij gezet in %1.")
                     .arg(toestand.opzijGezet);
    return tekst;
}

bool VraagVerwijderen(QWidget* ouder, const QString& naam) {
    QMessageBox vraag(QMessageBox::Question, QStringLiteral("Resultaten verwijderen"),
                      QStringLiteral("Alle resultaten van \u201C%1\u201D verwijderen? Dat kan niet ongedaan worden.")
                          .arg(naam.left(200)),
                      QMessageBox::Yes | QMessageBox::No, ouder);
    // Without this the box guesses the format, and a name holding markup could be shown as rich
    // text.
    vraag.setTextFormat(Qt::PlainText);
    vraag.setDefaultButton(QMessageBox::No);
    vraag.button(QMessageBox::Yes)->setText(QStringLiteral("Verwijder"));
    vraag.button(QMessageBox::No)->setText(QStringLiteral("Niet verwijderen"));
    // Escape counts as No here, the only button with a refusing role, so just the Yes button gives
    // true.
    return vraag.exec() == QMessageBox::Yes;
}
