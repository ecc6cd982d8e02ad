// Guards the reading of the game's texts and the maker's settings: Windows-1252 decoded with
// the Dutch letters right, a file saved again as UTF-8 read as well, and the contact
// addresses and agreement taken from Data with the built-in copy standing in for what is
// missing there; the computer's and the user's own files over the shipped one, key by key; the
// computer's file as shipped changing nothing while it names every setting.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include <QByteArray>
#include <cstring>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/instellingen.h"
#include "platform/tekstbestand.h"
#include "tests/gedeeld/tijdelijke_map.h"

namespace fs = std::filesystem;

namespace {

// Bytes above 0x7F are the whole matter here. Windows-1252 puts the euro sign at 0x80 and the
// curly quotes at 0x93 and 0x94, where Latin-1 has control characters, so a decoder that took the
// text for Latin-1 would pass the é, ë and ï cases and fail those two.
TEST(Tekstbestand, Windows1252Decodes) {
    struct Geval {
        const char* bytes;
        const char16_t* tekst;
    };
    // The last literal is written in two pieces because a hex escape takes in every hex digit that
    // follows: "\x81b" would be read as one number, too large for a char. Windows-1252 gives 0x81
    // no character, and the decoder must pass it through as U+0081, neither dropping it nor
    // putting a replacement mark in its place.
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
    // The pipe test calls mkfifo straight inside Data, and mkfifo makes no parent folders, so the
    // folder has to be there before a test body runs.
    void SetUp() override { fs::create_directories(map / "Data"); }
    void SchrijfData(const char* naam, const std::string& inhoud) { Schrijf(fs::path("Data") / naam, inhoud); }
    // The three places inside the test's folder: no test reads /etc or the user's own.
    Instellingsplekken Plekken() const { return {map, map / "etc", map / "gebruiker"}; }
};

// The other two places are paths in the test's folder that this test leaves uncreated, so only the
// program folder can supply the first set of values.
TEST_F(InstellingenTest, TheShippedFilesAndTheBuiltInCopyAgree) {
    const Instellingen geleverd = LeesInstellingen(Instellingsplekken{KD_PROGRAMMAMAP, map / "etc", map / "gebruiker"});
    EXPECT_EQ(geleverd.Mail, QStringLiteral("info@quorix.example"));
    EXPECT_EQ(geleverd.WebsiteGetoond, QStringLiteral("www.quorix.example"));
    EXPECT_EQ(geleverd.WebsiteAdres, QStringLiteral("https://www.quorix.example/"));
    EXPECT_TRUE(geleverd.Overeenkomst.startsWith(QStringLiteral("GEBRUIKSOVEREENKOMST")));
    EXPECT_TRUE(geleverd.Overeenkomst.contains(QString::fromUtf8("kopiëren")));

    // None of the three places exists, so every value below comes from the built-in copy. The two
    // sets are compared in full, the agreement character by character: whoever edits a shipped
    // contact value or the agreement must edit the built-in copy in the same way.
    const Instellingen ingebouwd = LeesInstellingen(Instellingsplekken{map / "bestaat-niet", map / "x", map / "y"});
    EXPECT_EQ(ingebouwd.Mail, geleverd.Mail);
    EXPECT_EQ(ingebouwd.WebsiteGetoond, geleverd.WebsiteGetoond);
    EXPECT_EQ(ingebouwd.WebsiteAdres, geleverd.WebsiteAdres);
    EXPECT_EQ(ingebouwd.Overeenkomst, geleverd.Overeenkomst);
}

TEST_F(InstellingenTest, WhatTheFileLacksComesFromTheBuiltInCopy) {
    SchrijfData("Instellingen.ini", "[Contact]\r\nMail=juf@school.example\r\n");
    // The bytes C3 A9 are one é in UTF-8 but would be two characters in Windows-1252, so the
    // expected text shows which decoding was chosen. The line end stays in the text as CR LF.
    SchrijfData("Overeenkomst.txt", "Eigen afspraken, \xC3\xA9\xC3\xA9n keer in UTF-8.\r\n");
    const Instellingen i = LeesInstellingen(Plekken());
    EXPECT_EQ(i.Mail, QStringLiteral("juf@school.example"));
    EXPECT_EQ(i.WebsiteGetoond, QStringLiteral("www.quorix.example"));
    EXPECT_EQ(i.Overeenkomst, QString::fromUtf8("Eigen afspraken, één keer in UTF-8.\r\n"));

    // An agreement file that is there but empty counts as lacking, so the player never gets a
    // blank agreement.
    SchrijfData("Overeenkomst.txt", "");
    EXPECT_TRUE(LeesInstellingen(Plekken()).Overeenkomst.startsWith(QStringLiteral("GEBRUIKSOVEREENKOMST")));
}

TEST_F(InstellingenTest, AnAddressIsTakenAsThePersonWroteIt) {
    struct Geval {
        const char* regel;
        const char* adres;
    };
    // A comma does not split a value and a semicolon inside one does not start a comment; only a
    // line that begins with a semicolon is switched off, and then the built-in address counts.
    // Blanks around the equals sign and the quotes around a value are dropped, and the case of the
    // key does not matter.
    for (const auto& g : {
             Geval{"WebsiteAdres=https://www.school.example/a,b", "https://www.school.example/a,b"},
             Geval{"WebsiteAdres=https://www.school.example/?x=1;y=2", "https://www.school.example/?x=1;y=2"},
             Geval{"WebsiteAdres = \"https://www.school.example/\" ", "https://www.school.example/"},
             Geval{"websiteadres=https://www.school.example/", "https://www.school.example/"},
             Geval{"; WebsiteAdres=https://weg.example/", "https://www.quorix.example/"},
         }) {
        // The section is spelled in small letters here and as [Contact] in other tests: section
        // names match in either case too.
        SchrijfData("Instellingen.ini", std::string("[contact]\r\n") + g.regel + "\r\n");
        EXPECT_EQ(LeesInstellingen(Plekken()).WebsiteAdres, QString::fromUtf8(g.adres)) << g.regel;
    }
}

TEST_F(InstellingenTest, AParentsChoicesForTheGame) {
    struct Geval {
        const char* regels;
        bool foutenTonen, spraak, aanpassen;
        const char* melding;   // the one line, if any, after the file's name
    };
    // Both 0 and 1 and the Dutch words are understood, in any case: "nee" and "UIT" switch off,
    // "Ja" switches on. A word that is neither, such as "misschien", leaves the default standing
    // and gives one line on stderr.
    for (const auto& g : {
             Geval{"", true, true, true, ""},
             Geval{"FoutenTonen=0\r\nSpraak=nee\r\n", false, false, true, ""},
             Geval{"foutentonen = UIT\r\nSpraak=Ja\r\nAanpassen=0\r\n", false, true, false, ""},
             Geval{"FoutenTonen=misschien\r\n", true, true, true,
                   " is neither 1 nor 0; the next file or the default counts\n"},
         }) {
        SchrijfData("Instellingen.ini", std::string("[Contact]\r\nMail=a@b.example\r\n[Spel]\r\n") + g.regels);
        testing::internal::CaptureStderr();
        const Spelkeuzes k = LeesSpelkeuzes(Plekken());
        // The whole of stderr is compared, so a case without a message also demands silence, and a
        // message given twice fails.
        const std::string melding = *g.melding ? "krimbodravel.instellingen: the FoutenTonen in " +
                                                     (map / "Data" / "Instellingen.ini").string() + g.melding
                                               : std::string();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), melding) << g.regels;
        EXPECT_EQ(k.foutenTonen, g.foutenTonen) << g.regels;
        EXPECT_EQ(k.spraak, g.spraak) << g.regels;
        EXPECT_EQ(k.aanpassen, g.aanpassen) << g.regels;
    }
    const Spelkeuzes zonder = LeesSpelkeuzes(Instellingsplekken{map / "bestaat-niet", map / "x", map / "y"});
    EXPECT_TRUE(zonder.foutenTonen && zonder.spraak && zonder.aanpassen) << "without settings all are on";
}

// What this process has read from files so far, in bytes.
long GelezenBytes() {
    // The count comes from Linux's /proc. The rchar figure adds up what read calls handed over,
    // also when the data came from the page cache, so a second reading of a file already in memory
    // still shows.
    std::ifstream io("/proc/self/io");
    std::string sleutel;
    long waarde = 0;
    while (io >> sleutel >> waarde)
        if (sleutel == "rchar:") return waarde;
    // Minus one means the figure could not be had; the caller stops on it before it would subtract
    // two meaningless numbers.
    return -1;
}

TEST_F(InstellingenTest, ABigSettingsFileIsReadOnce) {
    std::string groot = "[Contact]\r\nMail=juf@school.example\r\n[Rommel]\r\n";
    // The size ends the loop, not the counter. At about 95 bytes a line this makes somewhat more
    // than 100,000 keys, all in a section the game does not ask for.
    for (int i = 0; groot.size() < 10'000'000; ++i)
        groot += "sleutel" + std::to_string(i) + "=" + std::string(80, 'x') + "\r\n";
    SchrijfData("Instellingen.ini", groot);
    const long voor = GelezenBytes();
    ASSERT_GE(voor, 0);
    const Instellingen i = LeesInstellingen(Plekken());
    const long gelezen = GelezenBytes() - voor;
    EXPECT_EQ(i.Mail, QStringLiteral("juf@school.example"));
    // One reading costs about 10 MB and two about 20 MB, so the limit of one and a half times the
    // size, about 15 MB, lies between them and leaves room for small reads elsewhere in the
    // process.
    EXPECT_LT(gelezen, static_cast<long>(groot.size()) * 3 / 2)
        << "read " << gelezen << " bytes of a " << groot.size() << "-byte file";
}

TEST_F(InstellingenTest, APipeInPlaceOfTheSettingsNeverHoldsTheGame) {
    const fs::path pijp = map / "Data" / "Instellingen.ini";
    // Opening a pipe to read normally waits until someone opens it to write, and here nobody does:
    // a plain open would hold the game for good.
    ASSERT_EQ(::mkfifo(pijp.c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    // The reading runs on its own thread so that the test can give up on it after five seconds.
    auto lezen = std::async(std::launch::async, [this] { return LeesInstellingen(Plekken()); });
    if (lezen.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Let the reader go, so that the test fails instead of hanging.
        const int schrijver = ::open(pijp.c_str(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing succeeds only if a reader has the pipe open or is
        // waiting to; closing it again gives that reader an end of file.
        if (schrijver >= 0) ::close(schrijver);
        // The future from std::async waits for its thread when it is destroyed, so leaving the
        // test with a reader still stuck would hang after all.
        lezen.wait();
        // Ends the capture before FAIL returns, since googletest allows only one capture of stderr
        // at a time.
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
    // The value is 100,015 characters long, and the cut at 2048 falls well before the @.
    SchrijfData("Instellingen.ini", "[Contact]\r\nMail=" + std::string(100'000, 'm') + "@school.example\r\n");
    testing::internal::CaptureStderr();
    const Instellingen i = LeesInstellingen(Plekken());
    const std::string fouten = testing::internal::GetCapturedStderr();
    EXPECT_EQ(i.Mail.size(), 2048);
    EXPECT_EQ(fouten, "krimbodravel.instellingen: the Mail in " + (map / "Data" / "Instellingen.ini").string() +
                          " is far too long and is cut\n");
}

// The byte E9 followed by a hyphen is not valid UTF-8, so a path passed through a Unicode string
// on the way would no longer name this folder. The process number keeps runs at the same time
// apart.
TEST(Instellingen, AFolderNameThatIsNotUtf8StillGivesItsSettings) {
    // "café" written in Latin-1, as an older machine or a USB stick may name it.
    const fs::path map = fs::temp_directory_path() / ("kd-caf\xE9-ini-" + std::to_string(::getpid()));
    fs::create_directories(map / "Data");
    std::ofstream(map / "Data" / "Instellingen.ini", std::ios::binary) << "[Contact]\r\nMail=juf@school.example\r\n";
    // An EXPECT, so that a wrong value still lets the test go on to remove its folder.
    EXPECT_EQ(LeesInstellingen(Instellingsplekken{map, map / "etc", map / "gebruiker"}).Mail,
              QStringLiteral("juf@school.example"));
    fs::remove_all(map);
}

// The shipped defaults, the computer's file and the user's, read in that order key by key.
TEST_F(InstellingenTest, TheComputersAndTheUsersOwnSettingsCountOverTheShippedOnesKeyByKey) {
    // WebsiteGetoond is left out, which lets each case also check that the built-in copy lies
    // below all three files.
    const std::string geleverd =
        "[Contact]\r\nMail=info@quorix.example\r\nWebsiteAdres=https://www.quorix.example/\r\n"
        "[Spel]\r\nFoutenTonen=1\r\nSpraak=1\r\n";
    struct Geval {
        const char* naam;
        const char* systeem;     // nullptr: no such file
        const char* gebruiker;   // nullptr: no such file
        const char* mail;
        const char* adres;
        bool foutenTonen, spraak;
    };
    // In the third case Spraak goes from 1 to 0 in the computer's file and to "ja" in the user's,
    // so it ends on; FoutenTonen goes from 1 to 0 and the user's file does not name it, so it
    // stays off. An empty or unknown value falls back to the file before, not to the default:
    // Spraak=0 followed by "misschien" stays off.
    const Geval gevallen[] = {
        {"alleen wat het spel meebrengt", nullptr, nullptr, "info@quorix.example", "https://www.quorix.example/", true,
         true},
        {"de computer zet er een paar", "[Spel]\nSpraak=0\n[Contact]\nMail=juf@school.example\n", nullptr,
         "juf@school.example", "https://www.quorix.example/", true, false},
        {"de gebruiker gaat voor de computer", "[Spel]\nSpraak=0\nFoutenTonen=0\n[Contact]\nMail=juf@school.example\n",
         "[spel]\nspraak=ja\n", "juf@school.example", "https://www.quorix.example/", false, true},
        {"alleen de gebruiker", nullptr, "[Contact]\nWebsiteAdres=https://thuis.example/\n", "info@quorix.example",
         "https://thuis.example/", true, true},
        {"een lege waarde laat de vorige staan", "[Contact]\nMail=juf@school.example\n", "[Contact]\nMail=\n",
         "juf@school.example", "https://www.quorix.example/", true, true},
        {"een onbekende waarde laat de vorige staan", "[Spel]\nSpraak=0\n", "[Spel]\nSpraak=misschien\n",
         "info@quorix.example", "https://www.quorix.example/", true, false},
        {"uitgezette regels tellen niet", "; [Spel]\n; Spraak=0\n", "# Mail=x@y.example\n", "info@quorix.example",
         "https://www.quorix.example/", true, true},
    };
    for (const Geval& g : gevallen) {
        // A nullptr has to mean that the file is absent, so the files of the case before must go
        // first.
        fs::remove_all(map / "etc");
        fs::remove_all(map / "gebruiker");
        SchrijfData("Instellingen.ini", geleverd);
        if (g.systeem) Schrijf("etc/Instellingen.ini", g.systeem);
        if (g.gebruiker) Schrijf("gebruiker/Instellingen.ini", g.gebruiker);
        // The unknown value in one case writes a message; it is kept out of the test's output and
        // not judged here.
        testing::internal::CaptureStderr();
        const Instellingen i = LeesInstellingen(Plekken());
        const Spelkeuzes k = LeesSpelkeuzes(Plekken());
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(i.Mail, QString::fromUtf8(g.mail)) << g.naam;
        EXPECT_EQ(i.WebsiteAdres, QString::fromUtf8(g.adres)) << g.naam;
        EXPECT_EQ(i.WebsiteGetoond, QStringLiteral("www.quorix.example")) << g.naam << ": from the built-in copy";
        EXPECT_EQ(k.foutenTonen, g.foutenTonen) << g.naam;
        EXPECT_EQ(k.spraak, g.spraak) << g.naam;
    }
}

TEST(Instellingen, TheUsersOwnFileLiesWhereXdgSaysAndBelowHomeWithout) {
    // The environment belongs to the whole process, so both variables are put back at the end for
    // the tests that follow.
    const QByteArray oudThuis = qgetenv("HOME"), oudConfig = qgetenv("XDG_CONFIG_HOME");
    // qgetenv gives an empty array both for a variable that is not set and for one set to nothing;
    // this flag keeps the two apart for the restoring.
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("HOME", "/home/ouder");
    struct Geval {
        const char* config;   // nullptr: not set
        const char* map;
    };
    // Only an absolute XDG_CONFIG_HOME counts. Unset, empty and relative all lead to .config below
    // HOME.
    for (const auto& g :
         {Geval{"/srv/instellingen", "/srv/instellingen/krimbodravel"},
          Geval{nullptr, "/home/ouder/.config/krimbodravel"}, Geval{"", "/home/ouder/.config/krimbodravel"},
          Geval{"relatief/map", "/home/ouder/.config/krimbodravel"}}) {
        if (g.config)
            qputenv("XDG_CONFIG_HOME", g.config);
        else
            qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(GebruikersInstellingenMap(), fs::path(g.map)) << (g.config ? g.config : "(not set)");
        // Given only the program folder, the other two places take their defaults, and the user's
        // place must follow the environment as set for this case. The order matters: a later file
        // counts over an earlier one.
        EXPECT_EQ(Instellingsplekken{"/usr/lib/krimbodravel"}.Bestanden(),
                  (std::vector<fs::path>{"/usr/lib/krimbodravel/Data/Instellingen.ini",
                                         "/etc/krimbodravel/Instellingen.ini", fs::path(g.map) / "Instellingen.ini"}));
    }
    qputenv("HOME", oudThuis);
    if (hadConfig)
        qputenv("XDG_CONFIG_HOME", oudConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

// The file the package lays in /etc/krimbodravel: as shipped it changes nothing, and every
// setting the game reads stands in it, switched off, ready to be switched on.
TEST_F(InstellingenTest, TheComputersFileAsShippedChangesNothingAndNamesEverySetting) {
    std::ifstream in(KD_SYSTEEMINSTELLINGEN, std::ios::binary);
    const std::string zoals{std::istreambuf_iterator<char>(in), {}};
    // A file that cannot be opened also reads as empty, and the checks below would then pass
    // without having tested anything.
    ASSERT_FALSE(zoals.empty());
    // These values differ from the defaults, so a Mail or Spraak line left switched on in the
    // computer's file with its default value would show.
    SchrijfData("Instellingen.ini", "[Contact]\nMail=juf@school.example\n[Spel]\nSpraak=0\n");
    Schrijf("etc/Instellingen.ini", zoals);
    const Instellingen i = LeesInstellingen(Plekken());
    EXPECT_EQ(i.Mail, QStringLiteral("juf@school.example"));
    EXPECT_FALSE(LeesSpelkeuzes(Plekken()).spraak);

    // Every "; Sleutel=waarde" line switched on, with other values than the defaults.
    std::string aan;
    std::istringstream regels(zoals);
    for (std::string regel; std::getline(regels, regel);) {
        // The whole line must match, so these lines have to end in a bare newline and show the
        // default 1. The last character is then swapped: "; Spraak=1" becomes "Spraak=0".
        for (const char* sleutel : {"FoutenTonen=1", "Spraak=1", "Aanpassen=1"})
            if (regel == std::string("; ") + sleutel) regel = std::string(sleutel, std::strlen(sleutel) - 1) + "0";
        // Here only the start of the line must match, whatever value follows it.
        for (const char* sleutel : {"Mail=", "WebsiteGetoond=", "WebsiteAdres="})
            if (regel.rfind(std::string("; ") + sleutel, 0) == 0) regel = sleutel + std::string("aan.example");
        // Other lines are copied as they are, section headings included, so a setting counts only
        // if it stands under the right heading in the file itself.
        aan += regel + "\n";
    }
    Schrijf("etc/Instellingen.ini", aan);
    const Instellingen alles = LeesInstellingen(Plekken());
    const Spelkeuzes keuzes = LeesSpelkeuzes(Plekken());
    // A setting added to the game needs its name in one of the two lists above and a check here,
    // or this test does not notice that the file lacks it.
    EXPECT_EQ(alles.Mail, QStringLiteral("aan.example"));
    EXPECT_EQ(alles.WebsiteGetoond, QStringLiteral("aan.example"));
    EXPECT_EQ(alles.WebsiteAdres, QStringLiteral("aan.example"));
    EXPECT_FALSE(keuzes.foutenTonen);
    EXPECT_FALSE(keuzes.spraak);
    EXPECT_FALSE(keuzes.aanpassen);
}

}   // namespace
