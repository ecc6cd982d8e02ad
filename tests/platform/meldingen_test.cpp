// Guards the one-line messages for a parent: each kind of trouble speaks under its own name
// (krimbodravel.beeld, .geluid, .muziek, .links, .instellingen, .tekst, .uitslagen) with
// warnings only, the developer's kinds (.invoer, .ronde) are silent until a rule turns them on,
// a refused address is named in one plain line with its control characters shown rather than
// obeyed, a developer's rule silences one kind while the others still speak, and what is said
// once per run is said once, whichever thread comes first.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/beeldcache.h"
#include "platform/linkopener.h"
#include "platform/meldingen.h"
#include "tests/gedeeld/tijdelijke_map.h"

namespace {

// No rule is set here, so these are the levels the kinds start with. Filter rules hold for the
// whole process, so the tests that set them clear them again at their end.
TEST(Meldingen, EachKindSpeaksUnderItsOwnNameWithWarningsOnly) {
    struct Geval {
        // A QLoggingCategory cannot be copied, so a case refers to the kind itself.
        const QLoggingCategory& soort;
        const char* naam;
    };
    for (const auto& g :
         {Geval{MeldingBeeld(), "krimbodravel.beeld"}, Geval{MeldingGeluid(), "krimbodravel.geluid"},
          Geval{MeldingMuziek(), "krimbodravel.muziek"}, Geval{MeldingLinks(), "krimbodravel.links"},
          Geval{MeldingInstellingen(), "krimbodravel.instellingen"}, Geval{MeldingTekst(), "krimbodravel.tekst"},
          Geval{MeldingUitslagen(), "krimbodravel.uitslagen"}}) {
        EXPECT_STREQ(g.soort.categoryName(), g.naam);
        EXPECT_TRUE(g.soort.isWarningEnabled()) << g.naam;
        EXPECT_TRUE(g.soort.isCriticalEnabled()) << g.naam;
        EXPECT_FALSE(g.soort.isInfoEnabled()) << g.naam;
        EXPECT_FALSE(g.soort.isDebugEnabled()) << g.naam;
    }
}

// The whole of stderr is compared, so a second line, a missing line end or another prefix fails
// too. The CR LF in the second address has to come out as the eight visible characters \x0d\x0a,
// which keeps the message on one line, while the é in the last one passes through as its two UTF-8
// bytes.
TEST(Meldingen, ARefusedAddressIsOnePlainLine) {
    struct Geval {
        const char* adres;
        bool mail;
        const char* regel;
    };
    for (const auto& g : {
             Geval{"geen-adres", true,
                   "krimbodravel.links: the mail address in Data/Instellingen.ini is refused: \"geen-adres\"\n"},
             Geval{"a@b.example\r\nBcc: x@y.example", true,
                   "krimbodravel.links: the mail address in Data/Instellingen.ini is refused: "
                   "\"a@b.example\\x0d\\x0aBcc: x@y.example\"\n"},
             Geval{"file:///etc/passwd", false,
                   "krimbodravel.links: the website address in Data/Instellingen.ini is refused: "
                   "\"file:///etc/passwd\"\n"},
             Geval{"https://quorix.example/ caf\xC3\xA9", false,
                   "krimbodravel.links: the website address in Data/Instellingen.ini is refused: "
                   "\"https://quorix.example/ caf\xC3\xA9\"\n"},
         }) {
        const QString adres = QString::fromUtf8(g.adres);
        testing::internal::CaptureStderr();
        // `mail` picks which of the two makers gets the address. Both give an optional, and a
        // refusal is the empty one.
        EXPECT_FALSE(g.mail ? MailLink(adres, QString()).has_value() : WebLink(adres).has_value()) << g.adres;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), g.regel);
    }
}

// Gives the test the folder `map`. No picture is ever written there, so each one that is asked for
// is missing.
class MeldingenUit : public TijdelijkeMap {};

TEST_F(MeldingenUit, ARuleSilencesOneKindWhileAnotherStillSpeaks) {
    Beeldcache cache;
    struct Geval {
        const char* regels;
        bool beeld;
        bool links;
    };
    // Raised before use, so the four cases ask for weg-1.gif to weg-4.gif.
    int nummer = 0;
    for (const auto& g :
         {Geval{"krimbodravel.links=false", true, false}, Geval{"krimbodravel.beeld.warning=false", false, true},
          Geval{"krimbodravel.*=false\nkrimbodravel.links=true", false, true}, Geval{"", true, true}}) {
        // Each call replaces the rules of the case before, so cases do not add up. Within one set
        // a later rule wins over an earlier one: with krimbodravel.*=false followed by
        // krimbodravel.links=true only the links speak. The empty set brings back the starting
        // levels.
        QLoggingCategory::setFilterRules(QString::fromUtf8(g.regels));
        // A picture of its own each time: a picture is named once per run.
        const auto plaatje = map / ("weg-" + std::to_string(++nummer) + ".gif");
        testing::internal::CaptureStderr();
        // Called for its warning alone; the picture it gives back is not used.
        cache.Geschaald(plaatje, QSize(10, 10), 1.0);
        // The address is the same in each case and must still be reported in the last three, so
        // this warning, unlike the one for a picture, may not be limited to once per run.
        MailLink(QStringLiteral("geen-adres"), QString());
        const std::string fouten = testing::internal::GetCapturedStderr();
        // Compares two truths, found and expected, so a message that should have stayed away fails
        // just as a missing one does.
        EXPECT_EQ(
            fouten.find("krimbodravel.beeld: the picture " + plaatje.string() + " is missing\n") != std::string::npos,
            g.beeld)
            << g.regels << "\n"
            << fouten;
        EXPECT_EQ(fouten.find("krimbodravel.links: the mail address") != std::string::npos, g.links) << g.regels << "\n"
                                                                                                     << fouten;
    }
    // Without this the last rules would stay in force for the tests that run after this one.
    QLoggingCategory::setFilterRules(QString());
}

TEST(Meldingen, TheDevelopersKindsAreSilentUntilARuleTurnsThemOn) {
    struct Geval {
        const char* regels;
        bool invoer, ronde;
    };
    // In the last case the order of the rules matters: the wildcard turns debug on for both kinds,
    // then the second rule turns it off again for .invoer, which leaves only .ronde speaking.
    for (const auto& g : {Geval{"", false, false}, Geval{"krimbodravel.invoer.debug=true", true, false},
                          Geval{"krimbodravel.ronde.debug=true", false, true},
                          Geval{"krimbodravel.*.debug=true\nkrimbodravel.invoer.debug=false", false, true}}) {
        QLoggingCategory::setFilterRules(QString::fromUtf8(g.regels));
        testing::internal::CaptureStderr();
        // qCDebug looks at its category first and writes nothing when debug is off there, so both
        // lines can be sent in each case and the rules alone decide what arrives.
        qCDebug(MeldingInvoer) << "Enter lifts picture 3";
        qCDebug(MeldingRonde) << "picture 3 dropped in bag 2";
        const std::string regels = testing::internal::GetCapturedStderr();
        EXPECT_EQ(regels.find("krimbodravel.invoer: Enter lifts picture 3\n") != std::string::npos, g.invoer)
            << g.regels << "\n"
            << regels;
        EXPECT_EQ(regels.find("krimbodravel.ronde: picture 3 dropped in bag 2\n") != std::string::npos, g.ronde)
            << g.regels << "\n"
            << regels;
        // Whatever the developer turns on, a parent's warnings still speak.
        EXPECT_TRUE(MeldingInvoer().isWarningEnabled() && MeldingRonde().isWarningEnabled()) << g.regels;
    }
    QLoggingCategory::setFilterRules(QString());
}

// A key of its own for each use: what was said once stays said for the rest of the run.
std::string NieuweSleutel(const char* naam) {
    // One counter for all names, kept for the whole process, so two calls never give the same key,
    // even with the same name. It has no lock: call this from the test's own thread only.
    static int nummer = 0;
    return std::string(naam) + "-" + std::to_string(++nummer);
}

TEST(EersteKeer, EachKeyOncePerKind) {
    const std::string weg = NieuweSleutel("Beeld/weg.gif");
    const std::string kapot = NieuweSleutel("Beeld/kapot.gif");
    struct Geval {
        const QLoggingCategory& soort;
        const std::string& sleutel;
        bool eerste;
    };
    int stap = 0;
    // The order is part of the test. `weg` is new again under MeldingGeluid although MeldingBeeld
    // has had it, and going back to MeldingBeeld afterwards still gives false: what was said is
    // remembered per pair of kind and key.
    for (const auto& g :
         {Geval{MeldingBeeld(), weg, true}, Geval{MeldingBeeld(), weg, false}, Geval{MeldingBeeld(), kapot, true},
          Geval{MeldingGeluid(), weg, true}, Geval{MeldingGeluid(), weg, false}, Geval{MeldingBeeld(), weg, false},
          Geval{MeldingBeeld(), kapot, false}})
        EXPECT_EQ(EersteKeer(g.soort, g.sleutel), g.eerste)
            << "step " << ++stap << ": " << g.soort.categoryName() << " " << g.sleutel;
}

TEST(EersteKeer, AKeyLikeAnotherWithMoreAfterItIsItsOwn) {
    const std::string sleutel = NieuweSleutel("Geluid/blip.wav");
    EXPECT_TRUE(EersteKeer(MeldingGeluid(), sleutel));
    EXPECT_TRUE(EersteKeer(MeldingGeluid(), sleutel + "x"));
    // The key without its last character, so a match on the beginning alone would wrongly count it
    // as said.
    EXPECT_TRUE(EersteKeer(MeldingGeluid(), sleutel.substr(0, sleutel.size() - 1)));
    // The view stops one character before the end of a longer string, which makes it equal to
    // `sleutel`, said above. The temporary string lives until the call has returned.
    EXPECT_FALSE(EersteKeer(MeldingGeluid(), std::string_view(sleutel + "x").substr(0, sleutel.size())));
}

TEST(EersteKeer, OfManyThreadsAtOnceOneSaysIt) {
    constexpr int Draden = 8, Sleutels = 5000;
    std::vector<std::string> sleutels;
    // All keys are made before the first thread starts; after that the list is only read, so it
    // needs no lock.
    for (int i = 0; i < Sleutels; ++i) sleutels.push_back(NieuweSleutel("Stem/goed.ogg"));
    // Atomics cannot be moved, so the vector gets its full size at once. Each counter starts at 0
    // and goes up when a thread is told that it is the first with that key.
    std::vector<std::atomic<int>> eerste(Sleutels);
    // The starting gate: each thread adds itself and waits until all eight have done so.
    std::atomic<int> klaar{0};
    std::vector<std::thread> draden;
    for (int d = 0; d < Draden; ++d)
        draden.emplace_back([&] {
            // All begin together, so that they meet on the same keys.
            ++klaar;
            while (klaar < Draden) std::this_thread::yield();
            // Every thread walks the keys in the same order, so each key is asked for eight times,
            // close together, and one of those calls may get true.
            for (int i = 0; i < Sleutels; ++i)
                if (EersteKeer(MeldingBeeld(), sleutels[i])) ++eerste[i];
        });
    // The threads use the locals of this test by reference, so they must have ended before the
    // counters are read and before the test returns.
    for (auto& draad : draden) draad.join();
    int anders = 0;
    // Counts a key that nobody was told to say as well as one said twice, and gives one failure
    // instead of thousands.
    for (int i = 0; i < Sleutels; ++i) anders += eerste[i] != 1;
    EXPECT_EQ(anders, 0) << "of " << Sleutels << " keys said other than once";
}

}   // namespace
