// Guards the name prompt: it asks for at most 15 characters and takes at most 15, counted as a
// child sees them (a letter with its accent mark is one, an emoji with its skin tone is one);
// typing or pasting more keeps the first 15, a paste cut and never refused whole; a name is
// one line, so a pasted line break or tab turns into a blank; the blanks around the name go.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/naamvraag.h"

namespace {

// Two code points in four UTF-16 units, yet one character to a child, so a limit on QString's
// length would count it as four.
const QString Duim = QStringLiteral("\U0001F44D\U0001F3FD");   // thumbs up, medium skin tone
// Three emoji held together by two zero-width joiners: eight UTF-16 units that count as one. A cut
// between them would leave a broken family.
const QString Gezin = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
const QString Lang = QStringLiteral("Anne-Fleur Charlotte Maria van der Linde-Smit");   // 45

QString Keer(const QString& s, int n) { return s.repeated(n); }

// Types `tekst` into `veld` one character at a time, as a keyboard gives them: an accent mark
// typed after its letter comes as a key of its own.
void Typ(QLineEdit* veld, const QString& tekst) {
    // Goes by code point and not by QChar, so that an emoji outside the basic plane arrives whole
    // in one key press instead of as two halves.
    for (const char32_t teken : tekst.toUcs4()) {
        const QString een = QString::fromUcs4(&teken, 1);
        // The line edit takes the character from the event's text, so the key code does not
        // matter. sendEvent returns after the field has handled the press, which keeps the
        // characters in order.
        QKeyEvent in(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, een);
        QApplication::sendEvent(veld, &in);
        QKeyEvent uit(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, een);
        QApplication::sendEvent(veld, &uit);
    }
}

TEST(Naam, CharactersAreCountedAsAChildSeesThem) {
    struct Geval {
        QString tekst;
        int tekens;
    };
    // The ë comes once as a single code point and once as an e with a separate mark; both make
    // three characters. The two code points of a flag are one, and twenty thumbs in a row stay
    // twenty, though they take 80 UTF-16 units.
    for (const auto& g : {Geval{QString(), 0}, Geval{QStringLiteral("Tijl"), 4}, Geval{QStringLiteral("Zo\u00EB"), 3},
                          Geval{QStringLiteral("Zoe\u0308"), 3}, Geval{Duim, 1}, Geval{Gezin, 1},
                          Geval{QStringLiteral("\U0001F1F3\U0001F1F1"), 1}, Geval{Keer(Duim, 20), 20}})
        EXPECT_EQ(Tekens(g.tekst), g.tekens) << g.tekst.toStdString();
}

TEST(Naam, TheNameTakenIsOneLineOfAtMost15Characters) {
    struct Geval {
        const char* wat;
        QString antwoord, naam;
    };
    const QString vijftien = QStringLiteral("ABCDEFGHIJKLMNO");
    // CR LF together become one blank, but two separate controls become two. The cut comes before
    // the trim: "ABCDEFGHIJKLMN Opq" is cut to 14 letters and a blank, then loses the blank, so 14
    // remain and the O does not move up. QString's == holds a null and an empty string equal, so
    // the case with only blanks accepts either.
    for (const auto& g : {
             Geval{"a short name", QStringLiteral("Tijl"), QStringLiteral("Tijl")},
             Geval{"exactly 15", vijftien, vijftien},
             Geval{"a long name is cut", Lang, QStringLiteral("Anne-Fleur Char")},
             Geval{"an accent mark stays with its letter", QStringLiteral("Zoe\u0308"), QStringLiteral("Zoe\u0308")},
             Geval{"15 letters with marks", Keer(QStringLiteral("e\u0308"), 16), Keer(QStringLiteral("e\u0308"), 15)},
             Geval{"the mark on the 15th letter", vijftien + QStringLiteral("\u0308P"),
                   vijftien + QStringLiteral("\u0308")},
             Geval{"emoji with skin tones", Keer(Duim, 20), Keer(Duim, 15)},
             Geval{"a family is one", Keer(Gezin, 16), Keer(Gezin, 15)},
             Geval{"a line break is a blank", QStringLiteral("Anna\r\nMaria"), QStringLiteral("Anna Maria")},
             Geval{"so is a tab and a lone LF or CR", QStringLiteral("a\tb\nc\rd"), QStringLiteral("a b c d")},
             Geval{"and any other control", QStringLiteral("a\x01") + QChar(0x2028) + QStringLiteral("b"),
                   QStringLiteral("a  b")},
             Geval{"blanks around go", QStringLiteral("  Tijl  "), QStringLiteral("Tijl")},
             Geval{"a pasted line end too", QStringLiteral("Tijl\r\n"), QStringLiteral("Tijl")},
             Geval{"blanks inside stay", QStringLiteral("Anna  Maria"), QStringLiteral("Anna  Maria")},
             Geval{"blanks only: no name", QStringLiteral("   "), QString()},
             Geval{"cut first, then trimmed", QStringLiteral("ABCDEFGHIJKLMN Opq"), QStringLiteral("ABCDEFGHIJKLMN")},
             Geval{"markup is just text", QStringLiteral("<b>x</b>"), QStringLiteral("<b>x</b>")},
         })
        EXPECT_EQ(AangenomenNaam(g.antwoord), g.naam) << g.wat;
}

// Opens the real prompt; once it shows, `doe` works on its name field, then OK is pressed (or
// Escape). What stood in the field goes into `veld`.
std::optional<QString> Beantwoord(const std::function<void(QLineEdit*)>& doe, QString* veld = nullptr, bool ok = true) {
    // Looks every few milliseconds whether the prompt is there, since the test itself is held
    // inside Vraag while the dialog is open.
    QTimer kijker;
    QObject::connect(&kijker, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // Stopped before anything is typed, so that a later tick cannot do the work a second time.
        kijker.stop();
        auto* naamveld = box->findChild<QLineEdit*>();
        if (!naamveld) {
            ADD_FAILURE() << "no name field";
            // Closes the dialog, because otherwise Vraag would not return and the test would hang.
            box->reject();
            return;
        }
        doe(naamveld);
        // Read before the closing key, to catch the field as the child sees it, with the blanks
        // that the answer loses.
        if (veld) *veld = naamveld->text();
        QTest::keyClick(naamveld, ok ? Qt::Key_Return : Qt::Key_Escape);
    });
    // Has to run before the prompt opens: its ticks are handled by the event loop of the dialog.
    kijker.start(5);
    DialoogNaamVraag vraag;
    return vraag.Vraag(nullptr, QStringLiteral("Je naam ?"), QStringLiteral("JE NAAM IS ..."));
}

TEST(Naamvraag, TypingMoreThan15KeepsTheFirst15) {
    struct Geval {
        const char* wat;
        QString getypt, veld;
    };
    // In the last case "Zoë " is 4 characters and the 11 marked letters fill it up to 15. The
    // field must still take the mark that follows the 15th letter, as it adds no character, and
    // then drop x, y and z.
    for (const auto& g : {
             Geval{"a name", QStringLiteral("Tijl"), QStringLiteral("Tijl")},
             Geval{"a long name", Lang, QStringLiteral("Anne-Fleur Char")},
             Geval{"accent marks typed after their letters",
                   QStringLiteral("Zoe\u0308 ") + Keer(QStringLiteral("e\u0308"), 11) + QStringLiteral("xyz"),
                   QStringLiteral("Zoe\u0308 ") + Keer(QStringLiteral("e\u0308"), 11)},
         }) {
        QString veld;
        const auto naam = Beantwoord([&](QLineEdit* v) { Typ(v, g.getypt); }, &veld);
        EXPECT_EQ(veld, g.veld) << g.wat;
        // Compared with the optional itself, so a prompt that gives no answer fails as well.
        EXPECT_EQ(naam, g.veld.trimmed()) << g.wat;
    }
}

TEST(Naamvraag, APasteIsCutNeverRefusedAndStaysOnOneLine) {
    struct Geval {
        const char* wat;
        // `al` is typed before the paste, `veld` is what the field then shows and `naam` what the
        // prompt returns.
        QString al, geplakt, veld, naam;
    };
    // After "Tijl " there is room for 10 more, so just "Anne-Fleur" of the long name goes in. The
    // field keeps the blanks around "  Tijl "; only the returned name is trimmed.
    for (const auto& g : {
             Geval{"a long name", {}, Lang, QStringLiteral("Anne-Fleur Char"), QStringLiteral("Anne-Fleur Char")},
             Geval{"after a typed name", QStringLiteral("Tijl "), Lang, QStringLiteral("Tijl Anne-Fleur"),
                   QStringLiteral("Tijl Anne-Fleur")},
             Geval{"emoji with skin tones", {}, Keer(Duim, 20), Keer(Duim, 15), Keer(Duim, 15)},
             Geval{"lines and tabs",
                   {},
                   QStringLiteral("Anna\r\nMaria\tWit"),
                   QStringLiteral("Anna Maria Wit"),
                   QStringLiteral("Anna Maria Wit")},
             Geval{"a line with its end",
                   {},
                   QStringLiteral("  Tijl\r\n"),
                   QStringLiteral("  Tijl "),
                   QStringLiteral("Tijl")},
             Geval{"far too long",
                   {},
                   QString(100000, QLatin1Char('x')),
                   QString(15, QLatin1Char('x')),
                   QString(15, QLatin1Char('x'))},
         }) {
        // Set before the prompt opens, because the paste happens while Beantwoord is still busy.
        QApplication::clipboard()->setText(g.geplakt);
        QString veld;
        const auto naam = Beantwoord(
            [&](QLineEdit* v) {
                Typ(v, g.al);
                // Sends the platform's own keys for paste, so the text comes in by the same way as
                // a child's paste.
                QTest::keySequence(v, QKeySequence::Paste);
            },
            &veld);
        EXPECT_EQ(veld, g.veld) << g.wat;
        EXPECT_EQ(naam, g.naam) << g.wat;
    }
}

// A name is typed before Escape, to show that it is dropped. The result is an empty optional,
// which is not the same as an answer with an empty name.
TEST(Naamvraag, CancelledGivesNothing) {
    EXPECT_EQ(Beantwoord([](QLineEdit* v) { Typ(v, QStringLiteral("Tijl")); }, nullptr, false), std::nullopt);
}

}   // namespace
