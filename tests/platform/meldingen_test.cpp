// Guards the one-line messages for a parent: each kind of trouble speaks under its own name
// (krimbodravel.beeld, .geluid, .muziek, .links, .tekst) with warnings only, a refused address
// is named in one plain line with its control characters shown rather than obeyed, and a
// developer's rule silences one kind while the others still speak.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <string>

#include "platform/beeldcache.h"
#include "platform/linkopener.h"
#include "platform/meldingen.h"
#include "tests/gedeeld/tijdelijke_map.h"

namespace {

TEST(Meldingen, EachKindSpeaksUnderItsOwnNameWithWarningsOnly) {
    struct Geval {
        const QLoggingCategory& soort;
        const char* naam;
    };
    for (const auto& g : {Geval{MeldingBeeld(), "krimbodravel.beeld"}, Geval{MeldingGeluid(), "krimbodravel.geluid"},
                          Geval{MeldingMuziek(), "krimbodravel.muziek"}, Geval{MeldingLinks(), "krimbodravel.links"},
                          Geval{MeldingTekst(), "krimbodravel.tekst"}}) {
        EXPECT_STREQ(g.soort.categoryName(), g.naam);
        EXPECT_TRUE(g.soort.isWarningEnabled()) << g.naam;
        EXPECT_TRUE(g.soort.isCriticalEnabled()) << g.naam;
        EXPECT_FALSE(g.soort.isInfoEnabled()) << g.naam;
        EXPECT_FALSE(g.soort.isDebugEnabled()) << g.naam;
    }
}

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
        EXPECT_FALSE(g.mail ? MailLink(adres, QString()).has_value() : WebLink(adres).has_value()) << g.adres;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), g.regel);
    }
}

class MeldingenUit : public TijdelijkeMap {};

TEST_F(MeldingenUit, ARuleSilencesOneKindWhileAnotherStillSpeaks) {
    Beeldcache cache;
    struct Geval {
        const char* regels;
        bool beeld;
        bool links;
    };
    int nummer = 0;
    for (const auto& g :
         {Geval{"krimbodravel.links=false", true, false}, Geval{"krimbodravel.beeld.warning=false", false, true},
          Geval{"krimbodravel.*=false\nkrimbodravel.links=true", false, true}, Geval{"", true, true}}) {
        QLoggingCategory::setFilterRules(QString::fromUtf8(g.regels));
        // A picture of its own each time: a picture is named once per run.
        const auto plaatje = map / ("weg-" + std::to_string(++nummer) + ".gif");
        testing::internal::CaptureStderr();
        cache.Geschaald(plaatje, QSize(10, 10), 1.0);
        MailLink(QStringLiteral("geen-adres"), QString());
        const std::string fouten = testing::internal::GetCapturedStderr();
        EXPECT_EQ(
            fouten.find("krimbodravel.beeld: the picture " + plaatje.string() + " is missing\n") != std::string::npos,
            g.beeld)
            << g.regels << "\n"
            << fouten;
        EXPECT_EQ(fouten.find("krimbodravel.links: the mail address") != std::string::npos, g.links) << g.regels << "\n"
                                                                                                     << fouten;
    }
    QLoggingCategory::setFilterRules(QString());
}

}   // namespace
