// Guards what the program sets before its first window: Qt's own texts are Dutch, so that a
// question's buttons and the file dialog in which a parent saves the results speak the game's
// language; without Qt's Dutch texts one line says so and the game goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "screens/opzet.h"

namespace {

QString Zonder(QString tekst) { return tekst.remove(QLatin1Char('&')); }

// Runs first in this program: nothing has put Qt's texts in Dutch yet.
TEST(Opzet, WithoutQtsDutchTextsOneLineSaysSoAndNothingChanges) {
    const QString leeg = QDir::tempPath() + QStringLiteral("/kd-geen-vertalingen-hier");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LaadQtTeksten(*qApp, leeg));
    const std::string fouten = testing::internal::GetCapturedStderr();
    EXPECT_NE(fouten.find("krimbodravel.tekst: Qt's own Dutch texts (qtbase_nl.qm) are not in"), std::string::npos)
        << fouten;
    QDialogButtonBox knoppen(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    EXPECT_EQ(Zonder(knoppen.button(QDialogButtonBox::Yes)->text()).toStdString(), "Yes");
}

TEST(Opzet, AfterTheSetUpEveryDialogOfQtReadsDutch) {
    ZetProgrammaKlaar(*qApp);
    QMessageBox vraag(QMessageBox::Question, QStringLiteral("Vraag"), QStringLiteral("Verder?"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QDialogButtonBox knoppen(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Save);
    const struct {
        QAbstractButton* knop;
        const char* tekst;
    } gevallen[] = {
        {vraag.button(QMessageBox::Yes), "Ja"},
        {vraag.button(QMessageBox::No), "Nee"},
        {vraag.button(QMessageBox::Cancel), "Annuleren"},
        {knoppen.button(QDialogButtonBox::Yes), "Ja"},
        {knoppen.button(QDialogButtonBox::No), "Nee"},
        {knoppen.button(QDialogButtonBox::Cancel), "Annuleren"},
        {knoppen.button(QDialogButtonBox::Save), "Opslaan"},
    };
    for (const auto& g : gevallen) {
        ASSERT_NE(g.knop, nullptr) << g.tekst;
        EXPECT_EQ(Zonder(g.knop->text()).toStdString(), g.tekst);
    }

    // Qt's own file dialog, as it shows where the desktop offers none of its own.
    QFileDialog dialoog(nullptr, QStringLiteral("Resultaten bewaren als CSV"));
    dialoog.setOption(QFileDialog::DontUseNativeDialog);
    dialoog.setAcceptMode(QFileDialog::AcceptSave);
    auto* dialoogKnoppen = dialoog.findChild<QDialogButtonBox*>();
    ASSERT_NE(dialoogKnoppen, nullptr);
    QStringList teksten;
    for (QAbstractButton* knop : dialoogKnoppen->buttons()) teksten << Zonder(knop->text());
    teksten.sort();
    EXPECT_EQ(teksten.join(QLatin1Char(' ')).toStdString(), "Annuleren Opslaan");
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("krimbodravel"));
}

}   // namespace
