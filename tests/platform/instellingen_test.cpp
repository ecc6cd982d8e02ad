// Guards the reading of the game's texts and the maker's settings: Windows-1252 decoded with
// the Dutch letters right, a file saved again as UTF-8 read as well, and the contact
// addresses and agreement taken from Data with the built-in copy standing in for what is
// missing there.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include <QByteArray>
#include <fstream>

#include <unistd.h>

#include "platform/instellingen.h"
#include "platform/tekstbestand.h"
#include "tests/gedeeld/tijdelijke_map.h"

namespace fs = std::filesystem;

namespace {

TEST(Tekstbestand, Windows1252Decodes) {
    struct Geval {
        const char* bytes;
        const char16_t* tekst;
    };
    for (const auto& g :
         {Geval{"\xE9\xE9n", u"één"}, Geval{"idee\xEBn", u"ideeën"}, Geval{"ge\xEFnteresseerd", u"geïnteresseerd"},
          Geval{"\x80 5", u"€ 5"}, Geval{"\x93ja\x94", u"“ja”"},
          Geval{"a\x81"
                "b",
                u"a\u0081b"}})
        EXPECT_EQ(VanWindows1252(QByteArray(g.bytes)), QString::fromUtf16(g.tekst)) << g.bytes;
}

class InstellingenTest : public TijdelijkeMap {
protected:
    void SetUp() override { fs::create_directories(map / "Data"); }
    void SchrijfData(const char* naam, const std::string& inhoud) { Schrijf(fs::path("Data") / naam, inhoud); }
};

TEST_F(InstellingenTest, TheShippedFilesAndTheBuiltInCopyAgree) {
    const Instellingen geleverd = LeesInstellingen(KD_PROGRAMMAMAP);
    EXPECT_EQ(geleverd.Mail, QStringLiteral("info@quorix.example"));
    EXPECT_EQ(geleverd.WebsiteGetoond, QStringLiteral("www.quorix.example"));
    EXPECT_EQ(geleverd.WebsiteAdres, QStringLiteral("https://www.quorix.example/"));
    EXPECT_TRUE(geleverd.Overeenkomst.startsWith(QStringLiteral("GEBRUIKSOVEREENKOMST")));
    EXPECT_TRUE(geleverd.Overeenkomst.contains(QString::fromUtf8("kopiëren")));

    const Instellingen ingebouwd = LeesInstellingen(map / "bestaat-niet");
    EXPECT_EQ(ingebouwd.Mail, geleverd.Mail);
    EXPECT_EQ(ingebouwd.WebsiteGetoond, geleverd.WebsiteGetoond);
    EXPECT_EQ(ingebouwd.WebsiteAdres, geleverd.WebsiteAdres);
    EXPECT_EQ(ingebouwd.Overeenkomst, geleverd.Overeenkomst);
}

TEST_F(InstellingenTest, WhatTheFileLacksComesFromTheBuiltInCopy) {
    SchrijfData("Instellingen.ini", "[Contact]\r\nMail=juf@school.example\r\n");
    SchrijfData("Overeenkomst.txt", "Eigen afspraken, \xC3\xA9\xC3\xA9n keer in UTF-8.\r\n");
    const Instellingen i = LeesInstellingen(map);
    EXPECT_EQ(i.Mail, QStringLiteral("juf@school.example"));
    EXPECT_EQ(i.WebsiteGetoond, QStringLiteral("www.quorix.example"));
    EXPECT_EQ(i.Overeenkomst, QString::fromUtf8("Eigen afspraken, één keer in UTF-8.\r\n"));

    SchrijfData("Overeenkomst.txt", "");
    EXPECT_TRUE(LeesInstellingen(map).Overeenkomst.startsWith(QStringLiteral("GEBRUIKSOVEREENKOMST")));
}

TEST_F(InstellingenTest, AnAddressIsTakenAsThePersonWroteIt) {
    struct Geval {
        const char* regel;
        const char* adres;
    };
    for (const auto& g : {
             Geval{"WebsiteAdres=https://www.school.example/a,b", "https://www.school.example/a,b"},
             Geval{"WebsiteAdres=https://www.school.example/?x=1;y=2", "https://www.school.example/?x=1;y=2"},
             Geval{"WebsiteAdres = \"https://www.school.example/\" ", "https://www.school.example/"},
             Geval{"websiteadres=https://www.school.example/", "https://www.school.example/"},
             Geval{"; WebsiteAdres=https://weg.example/", "https://www.quorix.example/"},
         }) {
        SchrijfData("Instellingen.ini", std::string("[contact]\r\n") + g.regel + "\r\n");
        EXPECT_EQ(LeesInstellingen(map).WebsiteAdres, QString::fromUtf8(g.adres)) << g.regel;
    }
}

TEST_F(InstellingenTest, AParentsChoicesForTheGame) {
    struct Geval {
        const char* regels;
        bool foutenTonen, spraak;
        const char* melding;   // the one line, if any
    };
    for (const auto& g : {
             Geval{"", true, true, ""},
             Geval{"FoutenTonen=0\r\nSpraak=nee\r\n", false, false, ""},
             Geval{"foutentonen = UIT\r\nSpraak=Ja\r\n", false, true, ""},
             Geval{"FoutenTonen=misschien\r\n", true, true,
                   "krimbodravel.instellingen: the FoutenTonen in Data/Instellingen.ini is neither 1 nor 0; "
                   "it stays 1\n"},
         }) {
        SchrijfData("Instellingen.ini", std::string("[Contact]\r\nMail=a@b.example\r\n[Spel]\r\n") + g.regels);
        testing::internal::CaptureStderr();
        const Spelkeuzes k = LeesSpelkeuzes(map);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), g.melding) << g.regels;
        EXPECT_EQ(k.foutenTonen, g.foutenTonen) << g.regels;
        EXPECT_EQ(k.spraak, g.spraak) << g.regels;
    }
    const Spelkeuzes zonder = LeesSpelkeuzes(map / "bestaat-niet");
    EXPECT_TRUE(zonder.foutenTonen && zonder.spraak) << "without settings both are on";
}

// What this process has read from files so far, in bytes.
long GelezenBytes() {
    std::ifstream io("/proc/self/io");
    std::string sleutel;
    long waarde = 0;
    while (io >> sleutel >> waarde)
        if (sleutel == "rchar:") return waarde;
    return -1;
}

TEST_F(InstellingenTest, ABigSettingsFileIsReadOnce) {
    std::string groot = "[Contact]\r\nMail=juf@school.example\r\n[Rommel]\r\n";
    for (int i = 0; groot.size() < 10'000'000; ++i)
        groot += "sleutel" + std::to_string(i) + "=" + std::string(80, 'x') + "\r\n";
    SchrijfData("Instellingen.ini", groot);
    const long voor = GelezenBytes();
    ASSERT_GE(voor, 0);
    const Instellingen i = LeesInstellingen(map);
    const long gelezen = GelezenBytes() - voor;
    EXPECT_EQ(i.Mail, QStringLiteral("juf@school.example"));
    EXPECT_LT(gelezen, static_cast<long>(groot.size()) * 3 / 2)
        << "read " << gelezen << " bytes of a " << groot.size() << "-byte file";
}

TEST_F(InstellingenTest, APipeInPlaceOfTheSettingsNeverHoldsTheGame) {
    const fs::path pijp = map / "Data" / "Instellingen.ini";
    ASSERT_EQ(::mkfifo(pijp.c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    auto lezen = std::async(std::launch::async, [this] { return LeesInstellingen(map); });
    if (lezen.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Let the reader go, so that the test fails instead of hanging.
        const int schrijver = ::open(pijp.c_str(), O_WRONLY | O_NONBLOCK);
        if (schrijver >= 0) ::close(schrijver);
        lezen.wait();
        testing::internal::GetCapturedStderr();
        FAIL() << "reading the settings waited on a pipe";
    }
    const Instellingen i = lezen.get();
    const std::string fouten = testing::internal::GetCapturedStderr();
    EXPECT_EQ(i.Mail, QStringLiteral("info@quorix.example")) << "the built-in value counts";
    EXPECT_NE(fouten.find("krimbodravel.instellingen: the settings"), std::string::npos) << fouten;
    EXPECT_NE(fouten.find("not a plain file"), std::string::npos) << fouten;
}

TEST_F(InstellingenTest, AFarTooLongValueIsCutWithOneLine) {
    SchrijfData("Instellingen.ini", "[Contact]\r\nMail=" + std::string(100'000, 'm') + "@school.example\r\n");
    testing::internal::CaptureStderr();
    const Instellingen i = LeesInstellingen(map);
    const std::string fouten = testing::internal::GetCapturedStderr();
    EXPECT_EQ(i.Mail.size(), 2048);
    EXPECT_EQ(fouten, "krimbodravel.instellingen: the Mail in Data/Instellingen.ini is far too long and is cut\n");
}

TEST(Instellingen, AFolderNameThatIsNotUtf8StillGivesItsSettings) {
    // "café" written in Latin-1, as an older machine or a USB stick may name it.
    const fs::path map = fs::temp_directory_path() / ("kd-caf\xE9-ini-" + std::to_string(::getpid()));
    fs::create_directories(map / "Data");
    std::ofstream(map / "Data" / "Instellingen.ini", std::ios::binary) << "[Contact]\r\nMail=juf@school.example\r\n";
    EXPECT_EQ(LeesInstellingen(map).Mail, QStringLiteral("juf@school.example"));
    fs::remove_all(map);
}

}   // namespace
