// Guards how the agreement reads: the lines of a paragraph flow on as one, so that the viewer
// wraps them at its own width and no word stands alone on a line; an empty line still parts
// two paragraphs, at 1024 x 768 and at 3840 x 2160. And the button for the results: beside the
// agree button, reached with Tab after it, pressed with Enter, Space or the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include "screens/gebruiksscherm.h"
#include "tests/gedeeld/testdiensten.h"

namespace {

TEST(Overeenkomst, TheLinesOfAParagraphFlowOnAndEmptyLinesPartThem) {
    const struct {
        const char* in;
        const char* uit;
    } gevallen[] = {
        {"een twee\ndrie", "een twee drie"},
        {"een\r\ntwee\r\n\r\ndrie\r\nvier\r\n", "een twee\n\ndrie vier\n"},
        {"TITEL\n\nalinea een\nloopt door\n\nalinea twee", "TITEL\n\nalinea een loopt door\n\nalinea twee"},
        {"  ingesprongen\n  regel  ", "ingesprongen regel"},
        {"", ""},
    };
    for (const auto& g : gevallen) EXPECT_EQ(LatenDoorlopen(QString::fromUtf8(g.in)).toStdString(), g.uit) << g.in;
}

TEST(Overeenkomst, TheShippedAgreementShowsOneBlockPerParagraphAtEverySize) {
    TestDiensten d{KD_PROGRAMMAMAP};
    for (const QSize grootte : {QSize(1024, 768), QSize(3840, 2160)}) {
        Gebruiksscherm gebruik(d.diensten.programmaMap, d.links);
        gebruik.resize(grootte);
        gebruik.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&gebruik));
        const QTextDocument* document = gebruik.overeenkomst->document();
        int alineas = 0;
        for (QTextBlock blok = document->begin(); blok.isValid(); blok = blok.next()) {
            if (blok.text().isEmpty()) continue;
            ++alineas;
            // Every visual line but a paragraph's last is filled: no word stands alone.
            const QTextLayout* opmaak = blok.layout();
            for (int r = 0; r + 1 < opmaak->lineCount(); ++r)
                EXPECT_GT(opmaak->lineAt(r).textLength(), 20)
                    << grootte.width() << " wide, paragraph " << alineas << ", line " << r;
        }
        EXPECT_EQ(alineas, 11) << "the title and ten paragraphs";
    }
}

TEST(Overeenkomst, TheResultsButtonStandsBesideTheAgreeButtonAndAnswersKeysAndMouse) {
    TestDiensten d{KD_PROGRAMMAMAP};
    for (const QSize grootte : {QSize(640, 480), QSize(3840, 2160)}) {
        Gebruiksscherm gebruik(d.diensten.programmaMap, d.links);
        gebruik.resize(grootte);
        gebruik.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&gebruik));
        QPushButton* knop = gebruik.knopResultaten;
        EXPECT_EQ(knop->text(), QStringLiteral("&Resultaten"));
        EXPECT_EQ(knop->geometry().top(), gebruik.knopAkkoord->geometry().top());
        EXPECT_EQ(knop->height(), gebruik.knopAkkoord->height());
        EXPECT_GT(knop->geometry().left(), gebruik.knopAkkoord->geometry().right());
        EXPECT_LE(knop->geometry().right(), gebruik.overeenkomst->geometry().right() + 1);
        EXPECT_LE(QFontMetrics(knop->font()).horizontalAdvance(QStringLiteral("Resultaten")), knop->width());

        QSignalSpy gevraagd(&gebruik, &Gebruiksscherm::ResultatenGevraagd);
        QSignalSpy akkoord(&gebruik, &Gebruiksscherm::Akkoord);
        gebruik.knopAkkoord->setFocus();
        QTest::keyClick(gebruik.knopAkkoord, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), knop);
        QTest::keyClick(knop, Qt::Key_Return);
        QTest::keyClick(knop, Qt::Key_Space);
        QTest::mouseClick(knop, Qt::LeftButton);
        EXPECT_EQ(gevraagd.count(), 3);
        EXPECT_EQ(akkoord.count(), 0) << "the agreement stays open beneath the results";
    }
}

}   // namespace
