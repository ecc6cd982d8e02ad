// Guards a whole run as a child meets it: the intro as a card in the middle of the screen that
// says once that its wait is over, however often its timer ticks; the start-up that follows
// (music, game screen with a dealt round, the name prompt asked once even when ticks arrive
// while it is open, the intro kept under the prompt, the name kept exactly or "vriendje"); an
// intro closed early that ends the program; the help icon that opens one more help window each
// time; the usage agreement that hides the game screen and gives the same one back, with
// read-only text and links that open only what is safe. The end screen has tests of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "game/gereedschap.h"
#include "game/indeling.h"
#include "game/muziekpaneel.h"
#include "game/pictogram.h"
#include "platform/linkopener.h"
#include "screens/gebruik_indeling.h"
#include "screens/programma.h"
#include "sound/zinnen.h"
#include "tests/gedeeld/programmarun.h"
#include "tests/gedeeld/testdiensten.h"
#include "tests/gedeeld/tijdelijke_map.h"

namespace {

// Drives a whole Programma against the recording services in d, then checks what was shown,
// played, spoken or opened. Most tests fire the intro's timer slot by hand with WachttijdTik; the
// name prompt is answered inside that call, so the start-up is complete when it returns. State in
// the middle of the start-up is read through d.naam.tijdensVraag, which runs while the prompt is
// open. Closed windows are deleted through posted events, so tests that expect a window to be gone
// deliver DeferredDelete first. The tests at the end leave Programma out and check the intro, the
// link rules or the agreement screen alone.
TEST_F(Run, TheIntroIsACardInTheMiddleOfTheScreen) {
    Introscherm* intro = programma.ToonIntro();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(intro));
    // At 96 dots per inch a pixel is 15 twips: 6690 / 15 = 446 and 5145 / 15 = 343.
    EXPECT_EQ(intro->size(), QSize(446, 343));   // 6690 x 5145 twips
    EXPECT_TRUE(intro->windowFlags().testFlag(Qt::FramelessWindowHint));
    // windowType() leaves out hint bits such as the frameless one, so an exact comparison works
    // here beside the flag test above.
    EXPECT_EQ(intro->windowType(), Qt::Tool) << "not in the task bar";
    EXPECT_EQ(intro->wachttijd->interval(), 3000);
    EXPECT_TRUE(intro->wachttijd->isActive());
    const QRect scherm = intro->screen()->availableGeometry();
    // One pixel of slack, because QRect::center() rounds to whole pixels: a card 446 wide has no
    // middle column.
    EXPECT_LE(std::abs(intro->geometry().center().x() - scherm.center().x()), 1);
    EXPECT_LE(std::abs(intro->geometry().center().y() - scherm.center().y()), 1);
    EXPECT_TRUE(d.media.oproepen.empty()) << "nothing starts before the timer";
    EXPECT_EQ(programma.spel(), nullptr);
}

TEST_F(Run, TheSequenceStartsTheMusicDealsTheRoundAndAsksTheName) {
    Introscherm* intro = programma.ToonIntro();
    // Both start false, so the test also fails if the prompt never opens and the callback never
    // runs.
    bool speeltBijVraag = false, gedeeldBijVraag = false;
    d.naam.antwoord = QStringLiteral("Tijl");
    d.naam.tijdensVraag = [&] {
        speeltBijVraag = d.media.toestand() == Speeltoestand::Speelt;
        // The null check comes first because a missing game screen must give a failed expectation,
        // not a crash; a count above 0 shows that the round was dealt.
        gedeeldBijVraag =
            programma.spel() && programma.spel()->isVisible() && programma.spel()->ronde().voorwerp(0).aantal > 0;
    };
    intro->WachttijdTik();
    EXPECT_TRUE(speeltBijVraag) << "the music plays when the prompt opens";
    EXPECT_TRUE(gedeeldBijVraag) << "the first round is dealt when the prompt opens";
    // The start-up tune plays, and repeats: it is never given a number of plays.
    EXPECT_EQ(d.media.gestart, "/tmp/kd-elders/Geluid/cooleys.mid");
    // rfind with position 0 can match only at the very start, so this refuses each call that
    // begins with "keer" and lets others pass.
    for (const std::string& oproep : d.media.oproepen) EXPECT_NE(oproep.rfind("keer", 0), 0u) << oproep;
    // Stops the test here if nothing was asked, since the next lines read element 0.
    ASSERT_EQ(d.naam.gevraagd.size(), 1u);
    EXPECT_EQ(
        d.naam.gevraagd[0].first,
        QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\nGebruik in dit scherm even de knop "
                       "'HELP'\r\nvoor iets meer uitleg bij dit programma."));
    EXPECT_EQ(d.naam.gevraagd[0].second, QStringLiteral("JE NAAM IS ..."));
    // The prompt belongs to the game screen, although the intro is still visible at that moment.
    EXPECT_EQ(d.naam.ouder, programma.spel());
    EXPECT_EQ(programma.Naam, QStringLiteral("Tijl"));
    EXPECT_FALSE(intro->isVisible()) << "the intro closes";
    EXPECT_TRUE(programma.spel()->isVisible());
    EXPECT_TRUE(programma.spel()->windowState().testFlag(Qt::WindowMaximized));
}

TEST_F(Run, TheInstructionIsSpokenOnceTheNameIsInAndTheThanksAtTheEnd) {
    // 99 cannot be mistaken for the expected 0, so a callback that never ran shows up as a
    // failure.
    std::size_t tijdensVraag = 99;
    d.naam.tijdensVraag = [&] { tijdensVraag = d.spreker.gezegd.size(); };
    programma.ToonIntro()->WachttijdTik();
    EXPECT_EQ(tijdensVraag, 0u) << "nothing is said over the prompt";
    EXPECT_EQ(d.spreker.gezegd, std::vector<Uiting>{ZegOpdracht()});
    // Two calls must add a single thanks: the list goes from one utterance to two, not three.
    programma.ToonEinde();
    programma.ToonEinde();   // a second close in a hurry
    EXPECT_EQ(d.spreker.gezegd, (std::vector<Uiting>{ZegOpdracht(), ZegBedankt()}));
}

TEST_F(Run, EveryDropPlaysTheShippedBlip) {
    programma.ToonIntro()->WachttijdTik();
    Spelscherm* spel = programma.spel();
    ASSERT_TRUE(spel);
    // The size is set before any position is worked out, because the presses below land on pixels
    // taken from the viewport; resizing later could put them beside the objects.
    spel->resize(1212, 876);
    // Two different objects go to the same bag, without looking at whether their counts belong
    // there: the blip goes with the drop, not with a right answer.
    for (int i = 0; i < 2; ++i) {
        const QPoint van =
            spel->viewport().NaarPixels(indeling::Voorwerpen[static_cast<std::size_t>(i)]).center().toPoint();
        const QPoint naar = spel->viewport().NaarPixels(indeling::Valvlakken[1]).center().toPoint();
        QTest::mousePress(spel, Qt::LeftButton, {}, van);
        QTest::mouseMove(spel, naar);
        QTest::mouseRelease(spel, Qt::LeftButton, {}, naar);
    }
    // Must hold before elements 0 and 1 are read. The length is then checked on the first clip
    // only, and the second is compared with it, so both are covered.
    ASSERT_EQ(d.clip.gespeeld.size(), 2u);
    EXPECT_GT(d.clip.gespeeld[0].size(), 1000u) << "the shipped blip, whole";
    EXPECT_EQ(d.clip.gespeeld[1], d.clip.gespeeld[0]);
}

TEST_F(Run, TheNameIsKeptExactlyOrIsVriendje) {
    // No value means the prompt gave back no answer, a null QString an empty one; both become
    // "vriendje". Three spaces do count as a name and are neither trimmed nor replaced.
    struct Geval {
        std::optional<QString> antwoord;
        QString naam;
    };
    // Far longer than the 15 characters the prompt asks for, to show that a name is not cut off;
    // its length of 40 is checked at the end.
    const QString lang = QStringLiteral("Anne-Fleur Charlotte Maria van der Linde");
    for (const auto& g : {Geval{std::nullopt, "vriendje"}, Geval{QString(), "vriendje"}, Geval{"   ", "   "},
                          Geval{lang, lang}, Geval{"<b>x</b>", "<b>x</b>"}, Geval{"Zoë", "Zoë"}}) {
        // Each case gets its own services and program, so no name or end screen carries over from
        // the case before. The services are declared first and so outlive the program that uses
        // them.
        TestDiensten dd{KD_PROGRAMMAMAP};
        Programma p(dd.diensten);
        dd.naam.antwoord = g.antwoord;
        p.ToonIntro()->WachttijdTik();
        EXPECT_EQ(p.Naam, g.naam) << g.naam.toStdString();
        EXPECT_EQ(p.ToonEinde()->naam(), g.naam) << "the end screen shows it";
    }
    EXPECT_EQ(lang.size(), 40);
}

// Lets the real timer do the work: its interval is 3000 ms and the prompt stays open for 3300, so
// a timer left running would tick at least once meanwhile.
TEST_F(Run, TicksWhileThePromptIsOpenDoNotAskAgain) {
    Introscherm* intro = programma.ToonIntro();
    // The prompt stays open longer than the intro's interval, with events flowing.
    d.naam.tijdensVraag = [] { QTest::qWait(3300); };
    intro->WachttijdTik();
    EXPECT_EQ(d.naam.gevraagd.size(), 1u);
    // One start-up leaves four "start" entries; a second one would raise the number even if the
    // name were not asked again.
    EXPECT_EQ(std::count(d.media.oproepen.begin(), d.media.oproepen.end(), "start"), 4);
}

TEST(Intro, SaysOnceThatItsWaitIsOver) {
    Introscherm intro;
    QSignalSpy om(&intro, &Introscherm::WachttijdOm);
    // Counts how often the listener is entered. Only the first entry ticks again, so an intro that
    // did repeat its signal would fail the counts below instead of recursing without end.
    int binnenIn = 0;
    // A tick let through while the listener is still busy, and two more after it.
    QObject::connect(&intro, &Introscherm::WachttijdOm, [&] {
        if (binnenIn++ == 0) intro.WachttijdTik();
    });
    // The first pass emits, and its nested tick must stay silent; the second and third passes must
    // be silent too. That is four ticks for one signal.
    for (int tik = 0; tik < 3; ++tik) intro.WachttijdTik();
    EXPECT_EQ(om.count(), 1);
    EXPECT_EQ(binnenIn, 1);
    EXPECT_FALSE(intro.wachttijd->isActive()) << "the card waits once";
}

TEST_F(Run, TicksDuringAndAfterTheStartStartTheGameOnce) {
    Introscherm* intro = programma.ToonIntro();
    // A QPointer turns null when its object is deleted, so it also notices a first game screen
    // that was thrown away and replaced.
    QPointer<Spelscherm> eerste;
    d.naam.tijdensVraag = [&] {
        eerste = programma.spel();
        intro->WachttijdTik();   // a tick the modal prompt lets through
    };
    intro->WachttijdTik();
    // This must directly follow the first call: once posted deletions are delivered, the intro
    // pointer may no longer be used.
    intro->WachttijdTik();   // the intro is closed but not yet gone
    EXPECT_EQ(d.naam.gevraagd.size(), 1u);
    EXPECT_EQ(std::count(d.media.oproepen.begin(), d.media.oproepen.end(), "start"), 4);
    ASSERT_FALSE(eerste.isNull());
    EXPECT_EQ(programma.spel(), eerste.data()) << "one game screen";
    int spellen = 0;
    // Looks at the application's own windows, because programma.spel() gives one pointer and would
    // not reveal a second screen. Hidden ones are not counted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Spelscherm*>(w) && w->isVisible()) ++spellen;
    EXPECT_EQ(spellen, 1);
}

TEST_F(Run, TheIntroStaysUnderTheNamePromptAndGoesAfterIt) {
    Introscherm* intro = programma.ToonIntro();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(intro));
    // Both begin as the opposite of what is expected, so a callback that never ran cannot pass for
    // a refusal.
    bool gesloten = true, zichtbaar = false;
    d.naam.tijdensVraag = [&] {
        // QWidget::close() returns false when the close event is ignored, which is how the refusal
        // is seen.
        gesloten = intro->close();   // Alt+F4 on the card while the name is asked
        zichtbaar = intro->isVisible();
    };
    intro->WachttijdTik();
    EXPECT_FALSE(gesloten) << "the card refuses to close under the prompt";
    EXPECT_TRUE(zichtbaar);
    EXPECT_FALSE(intro->isVisible()) << "it closes once the name is in";
    // Qt does not give this attribute to a parentless tool window by itself, and without it
    // closing the card as the last window would not end the event loop. Holding the card open
    // under the prompt must not leave it switched off.
    EXPECT_TRUE(intro->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(Run, ClosingTheIntroEarlyEndsTheProgram) {
    Introscherm* intro = programma.ToonIntro();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(intro));
    // The program's own event loop ends when the intro is closed (Alt+F4) before its timer.
    QTimer::singleShot(0, intro, &QWidget::close);
    // A way out if closing does not end the loop: exec() then returns 99 after five seconds and
    // the test fails instead of hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    // The event loop has ended, so a deletion still waiting is delivered by hand before the
    // pointers are checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(programma.intro(), nullptr) << "its timer went with it";
    EXPECT_EQ(programma.spel(), nullptr);
    EXPECT_TRUE(d.media.oproepen.empty());
}

TEST_F(Run, EveryClickOnTheHelpIconOpensOneMoreHelpWindow) {
    Spelscherm* spel = programma.ToonSpel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(spel));
    Pictogram* help = spel->gereedschap->iconen[3];
    QTest::mouseClick(help, Qt::LeftButton, {}, help->rect().center());
    QTest::mouseClick(help, Qt::LeftButton, {}, help->rect().center());
    // Needs to hold before front() is used below; two clicks give two windows, not one that is
    // raised again.
    ASSERT_EQ(programma.helpVensters().size(), 2);
    EXPECT_TRUE(spel->isVisible()) << "the game screen stays beside them";
    Helpvenster* eerste = programma.helpVensters().front();
    eerste->knopSluiten->show();   // as after its first pass
    QTest::mouseClick(eerste->knopSluiten, Qt::LeftButton);
    // Deletes the closed window now, so that the list can be checked without running an event
    // loop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(programma.helpVensters().size(), 1) << "closing one leaves the other";
}

// The round as a child left it: what must come back after the agreement.
struct Stand {
    // One text per object, its picture name with "-" once it is in a bag and "+" while it is not;
    // and one per bag, made of its count text, the number of drops and its tally.
    std::vector<std::string> plaatjes, zakken;
    std::string score;
    bool paneel;
    // The defaulted comparison covers all members, so a field added here takes part without
    // further work, provided StandVan fills it.
    bool operator==(const Stand&) const = default;
};
Stand StandVan(Spelscherm* spel) {
    Stand s;
    const Ronde& ronde = spel->ronde();
    for (int i = 0; i < AantalVoorwerpen; ++i)
        s.plaatjes.push_back(BeeldNaam(ronde.voorwerp(i)) + (ronde.voorwerp(i).inZak ? "-" : "+"));
    for (int z = 0; z < AantalZakken; ++z)
        s.zakken.push_back(AantalTekst(ronde.zak(z).aantal) + std::to_string(ronde.zak(z).gevallen) +
                           Turf(ronde.zak(z)));
    s.score = std::to_string(ronde.score());
    // isVisible() is false for a child of a hidden window, so StandVan must be called while the
    // game screen is showing; the test takes it before the agreement opens and again after it
    // closes.
    s.paneel = spel->gereedschap->paneel->isVisible();
    return s;
}

TEST_F(Run, TheAgreementGivesBackTheSameGameScreenAsItWas) {
    Spelscherm* spel = programma.ToonSpel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(spel));
    const Viewport& vp = spel->viewport();
    // Makes the round differ from a fresh one: object 2 goes to the bag with index 2, and below
    // the panel is opened with option 4 chosen. A newly built game screen could then not pass for
    // the old one.
    QTest::mousePress(spel, Qt::LeftButton, {}, vp.NaarPixels(indeling::Voorwerpen[2]).center().toPoint());
    const QPoint zak3 = vp.NaarPixels(indeling::Valvlakken[2]).center().toPoint();
    QTest::mouseMove(spel, zak3);
    QTest::mouseRelease(spel, Qt::LeftButton, {}, zak3);
    ASSERT_EQ(spel->ronde().zak(2).gevallen, 1);
    spel->gereedschap->iconen[Gereedschap::Keuze]->click();
    spel->gereedschap->paneel->Kies(4);
    Helpvenster* help = programma.ToonHelp();
    const Stand voor = StandVan(spel);
    // Passes 0 and 2 agree with the button, pass 1 by closing the window. Repeating it shows that
    // the second and third visits hide and restore as the first did.
    for (int keer = 0; keer < 3; ++keer) {
        Pictogram* info = spel->gereedschap->iconen[0];
        QTest::mouseClick(info, Qt::LeftButton, {}, info->rect().center());
        // Fetched anew in each pass, because the previous agreement screen has been deleted by
        // then.
        Gebruiksscherm* gebruik = programma.gebruik();
        ASSERT_NE(gebruik, nullptr);
        EXPECT_TRUE(gebruik->isVisible());
        EXPECT_TRUE(gebruik->windowState().testFlag(Qt::WindowMaximized));
        EXPECT_FALSE(spel->isVisible()) << "hidden, not closed";
        EXPECT_FALSE(help->isVisible()) << "the help steps aside with the game screen";
        if (keer == 1)
            EXPECT_TRUE(gebruik->close()) << "a window-manager close agrees too";
        else
            QTest::mouseClick(gebruik->knopAkkoord, Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(programma.gebruik(), nullptr);
        ASSERT_EQ(programma.spel(), spel) << "the same game screen";
        EXPECT_TRUE(spel->isVisible());
        EXPECT_TRUE(StandVan(spel) == voor) << "round " << keer;
        EXPECT_TRUE(help->isVisible()) << "and comes back with it";
    }
    EXPECT_TRUE(spel->gereedschap->paneel->opties[4]->isChecked());
    // Closing the agreement, by either way, must not be taken for the end of the game.
    EXPECT_EQ(programma.einde(), nullptr) << "agreeing is no goodbye";
}

TEST_F(Run, TheAgreementTextCanBeReadAndSelectedButNotChanged) {
    programma.ToonSpel();
    Gebruiksscherm* gebruik = programma.ToonGebruik();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gebruik));
    const QString tekst = gebruik->overeenkomst->toPlainText();
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("GEBRUIKSOVEREENKOMST")));
    // The keys go to a text that has the focus, so it is the read-only setting that must stop
    // them.
    gebruik->overeenkomst->setFocus();
    QTest::keyClicks(gebruik->overeenkomst, QStringLiteral("weg ermee"));
    QTest::keyClick(gebruik->overeenkomst, Qt::Key_Delete);
    QTest::keyClick(gebruik->overeenkomst, Qt::Key_Backspace);
    EXPECT_EQ(gebruik->overeenkomst->toPlainText(), tekst);
    gebruik->overeenkomst->selectAll();
    // Lengths are compared instead of texts, because selectedText() has a paragraph separator
    // where toPlainText() has a newline; each is one character.
    EXPECT_EQ(gebruik->overeenkomst->textCursor().selectedText().size(), tekst.size());
    EXPECT_EQ(gebruik->windowTitle(), QStringLiteral("   QUORIX - Uw partner in educatieve software"));
    // The ampersand is Qt's mark for a shortcut, here Alt+A, and is not shown as a character.
    EXPECT_EQ(gebruik->knopAkkoord->text(), QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));
}

TEST_F(Run, TheAgreementScrollsAndAgreesWithTheKeyboard) {
    programma.ToonSpel();
    Gebruiksscherm* gebruik = programma.ToonGebruik();
    // Waits until the window is active, not merely exposed, because focusWidget() means something
    // only for the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(gebruik));
    QSignalSpy akkoord(gebruik, &Gebruiksscherm::Akkoord);
    ASSERT_EQ(QApplication::focusWidget(), gebruik->overeenkomst) << "the text first, to read";
    QTest::keyClick(gebruik->overeenkomst, Qt::Key_PageDown);
    QTest::keyClick(gebruik->overeenkomst, Qt::Key_Down);
    EXPECT_GT(gebruik->overeenkomst->verticalScrollBar()->value(), 0) << "the keys scroll the text";
    // An editable QPlainTextEdit keeps Tab as a character by default; here it has to move on, or a
    // child or parent without a mouse could not reach the button.
    QTest::keyClick(gebruik->overeenkomst, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), gebruik->knopAkkoord);
    QTest::keyClick(gebruik->knopAkkoord, Qt::Key_Return);
    EXPECT_EQ(akkoord.count(), 1);
    EXPECT_FALSE(gebruik->isVisible());
}

TEST_F(Run, TheAddressLabelsOpenTheMailProgramAndTheWebsite) {
    programma.ToonSpel();
    Gebruiksscherm* gebruik = programma.ToonGebruik();
    // Fixes the size before the label positions are worked out from the viewport.
    gebruik->resize(1068, 674);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gebruik));
    const Viewport& vp = gebruik->viewport();
    const QPoint mail = vp.NaarPixels(gebruik::Mail.plaats).center().toPoint();
    const QPoint web = vp.NaarPixels(gebruik::Website.plaats).center().toPoint();
    QTest::mouseMove(gebruik, mail);
    EXPECT_EQ(gebruik->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(gebruik, Qt::LeftButton, {}, mail);
    QTest::mouseClick(gebruik, Qt::LeftButton, {}, web);
    // Clicks the heading beside the mail address, which is no link: the list below must still hold
    // just two entries, in the order of the first two clicks.
    QTest::mouseClick(gebruik, Qt::LeftButton, {}, vp.NaarPixels(gebruik::MailKop.label.plaats).center().toPoint());
    EXPECT_EQ(d.links.links,
              (std::vector<QString>{
                  QStringLiteral("mailto:info@quorix.example?subject=Een bedenking, een vraagje, ... voor QUORIX."),
                  QStringLiteral("https://www.quorix.example/")}));
    EXPECT_TRUE(gebruik->isVisible()) << "the agreement stays open";
}

TEST(Links, OnlyAPlainMailboxAndHttpAddressesAreOpened) {
    const QString onderwerp = QStringLiteral("?subject=x");
    struct Geval {
        const char* adres;
        bool goed;
    };
    // Captures across both tables, so that the refusals can be counted together at the end.
    testing::internal::CaptureStderr();
    // A mail address may hold one mailbox and nothing more: "?" and "&" would add fields, a comma
    // a second mailbox, a line break a header, and "%40" is an encoded "@".
    for (const auto& g :
         {Geval{"info@quorix.example", true}, Geval{"juf.anne+kd@school-1.example.nl", true},
          Geval{"a@b.example?cc=x@y.example", false}, Geval{"a@b.example,c@d.example", false},
          Geval{"a@b.example\r\nBcc: x@y.example", false}, Geval{"a@b.example&body=x", false},
          Geval{"a b@c.example", false}, Geval{"", false}, Geval{"geen-adres", false}, Geval{"a%40b@c.example", false}})
        EXPECT_EQ(MailLink(QString::fromUtf8(g.adres), onderwerp).has_value(), g.goed) << g.adres;
    for (const auto& g : {Geval{"https://www.quorix.example/", true}, Geval{"http://quorix.example/kd?x=1", true},
                          Geval{"file:///etc/passwd", false}, Geval{"javascript:alert(1)", false},
                          Geval{"ftp://quorix.example/", false}, Geval{"www.quorix.example", false},
                          Geval{"https:///pad", false}, Geval{"", false}, Geval{"https://quorix.example/ x", false},
                          Geval{"httpx://quorix.example/", false}, Geval{"httpsx://quorix.example/", false}})
        EXPECT_EQ(WebLink(QString::fromUtf8(g.adres)).has_value(), g.goed) << g.adres;
    const std::string fouten = testing::internal::GetCapturedStderr();
    // Eight mail rows and nine web rows are refused, 17 together. The address with a line break
    // inside must also give a single line, so its break may not be printed as it stands.
    EXPECT_EQ(std::count(fouten.begin(), fouten.end(), '\n'), 17) << "one line for each refusal: " << fouten;
}

// Gives these tests a folder of their own under their own suite name, so that a settings file can
// be written without a running program.
class GeweigerdeLinks : public TijdelijkeMap {};

TEST_F(GeweigerdeLinks, ARefusedSettingOpensNothing) {
    // Written before the screen is built on this folder. The shown website text looks ordinary
    // while the address behind it is a file: it is the address that decides.
    Schrijf("Data/Instellingen.ini",
            "[Contact]\r\nMail=a@b.example?bcc=c@d.example\r\nWebsiteGetoond=www.quorix.example\r\n"
            "WebsiteAdres=file:///etc/passwd\r\n");
    OpnameLinkOpener links;
    Gebruiksscherm gebruik(map, links);
    // Starts after the screen is built, so that only messages from the two open calls are caught.
    testing::internal::CaptureStderr();
    gebruik.OpenMail();
    gebruik.OpenWebsite();
    const std::string fouten = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(links.links.empty());
    // The message must repeat the refused value, so that whoever edits the settings can find it.
    EXPECT_NE(fouten.find("file:///etc/passwd"), std::string::npos) << fouten;
    EXPECT_NE(fouten.find("bcc=c@d.example"), std::string::npos) << fouten;
}

}   // namespace
