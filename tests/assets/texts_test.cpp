// The texts that ship in assets/Data: the scrolling help, the usage agreement and the
// maker's contact settings. The .txt files are Windows-1252 with CR LF line ends, the
// form the game has always read.

#include <gtest/gtest.h>

#include "platform/inibestand.h"
#include "platform/tekstbestand.h"

#include <QString>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Readable failure messages for Qt strings.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(KD_ASSETS) / "Data";

std::string LeesBytes(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Tekst {
    std::string bytes;
    QString tekst;                 // decoded
    std::vector<QString> regels;   // without their CR LF
};

// Reads a Windows-1252 text with CR LF line ends; every fault is a test failure.
Tekst LeesTekst(const char* naam) {
    Tekst t;
    t.bytes = LeesBytes(kData / naam);
    EXPECT_FALSE(t.bytes.empty()) << naam;
    for (std::size_t i = 0; i < t.bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(t.bytes[i]);
        const QChar c = VanWindows1252(QByteArrayView(&t.bytes[i], 1)).front();
        if (c == QChar::ReplacementCharacter) {
            ADD_FAILURE() << naam << ": byte 0x" << std::hex << int(b) << " at " << std::dec << i
                          << " is not a Windows-1252 character";
            continue;
        }
        if (b == '\r') {
            EXPECT_TRUE(i + 1 < t.bytes.size() && t.bytes[i + 1] == '\n') << naam << ": lone CR at " << i;
        } else if (b == '\n') {
            EXPECT_TRUE(i > 0 && t.bytes[i - 1] == '\r') << naam << ": lone LF at " << i;
        } else {
            EXPECT_TRUE(b >= 0x20 && b != 0x7F) << naam << ": control character at " << i;
        }
        t.tekst.append(c);
    }
    EXPECT_TRUE(t.tekst.endsWith(QStringLiteral("\r\n"))) << naam << ": the last line must end with CR LF too";
    // Qt's own decoder, where it knows this encoding, must read the same text.
    QStringDecoder qt("windows-1252");
    if (qt.isValid()) {
        const QString doorQt = qt.decode(QByteArrayView(t.bytes.data(), qsizetype(t.bytes.size())));
        EXPECT_EQ(doorQt, t.tekst) << naam;
    }
    QString rest = t.tekst;
    if (rest.endsWith(QStringLiteral("\r\n"))) rest.chop(2);
    for (const QString& r : rest.split(QStringLiteral("\r\n"))) t.regels.push_back(r);
    return t;
}

bool Leeg(const QString& regel) { return regel.trimmed().isEmpty(); }

// Paragraphs are separated by exactly one empty line; the text neither starts nor ends
// with one.
void ControleerAlineas(const std::vector<QString>& regels, const char* naam) {
    ASSERT_FALSE(regels.empty());
    EXPECT_FALSE(Leeg(regels.front())) << naam;
    EXPECT_FALSE(Leeg(regels.back())) << naam;
    for (std::size_t i = 1; i < regels.size(); ++i)
        EXPECT_FALSE(Leeg(regels[i - 1]) && Leeg(regels[i])) << naam << ": two empty lines at " << i;
    for (const QString& r : regels) {
        if (Leeg(r)) {
            EXPECT_TRUE(r.isEmpty()) << naam << ": an empty line holds only spaces";
        }
    }
}

bool Bevat(const Tekst& t, const QString& woord) { return t.tekst.contains(woord); }

// --- Help.txt --------------------------------------------------------------------------

TEST(Help, IsWindows1252WithShortLinesInParagraphs) {
    const Tekst t = LeesTekst("Help.txt");
    EXPECT_GE(t.regels.size(), 40u);
    EXPECT_LE(t.regels.size(), 80u);
    // 50 characters fill the 561 pixels of the help picture in bold Arial 12.
    for (const QString& r : t.regels) EXPECT_LE(r.size(), 50) << r.toStdString();
    const auto leeg = std::count_if(t.regels.begin(), t.regels.end(), Leeg);
    EXPECT_GE(leeg, 8) << "the help is split into paragraphs";
    ControleerAlineas(t.regels, "Help.txt");
    EXPECT_EQ(t.regels.front(), QStringLiteral("KRIMBO DRAVEL"));
}

TEST(Help, DecodesDutchDiacritics) {
    const Tekst t = LeesTekst("Help.txt");
    // "één" is written with 0xE9: it must come out as U+00E9, not as mojibake.
    EXPECT_NE(t.bytes.find("\xE9\xE9n"), std::string::npos);
    EXPECT_TRUE(Bevat(t, QString::fromUtf8("één voor één")));
    EXPECT_FALSE(t.tekst.contains(QChar::ReplacementCharacter));
    EXPECT_FALSE(t.tekst.contains(QString::fromUtf8("Ã"))) << "UTF-8 saved as Windows-1252";
}

TEST(Help, ExplainsTheGameAndEveryButton) {
    const Tekst t = LeesTekst("Help.txt");
    // What the child does and sees, in the words the screen uses.
    const std::array<const char16_t*, 12> woorden = {
        u"10 stuks", u"Juist ?",           u"Nog eens", u"2 punten", u"10 op 10", u"Over QUORIX",
        u"MUZIEK",   u"ACHTERGRONDMUZIEK", u"O.K.",     u"HELP",     u"Sluiten",  u"AFSLUITEN",
    };
    for (const char16_t* w : woorden)
        EXPECT_TRUE(Bevat(t, QString::fromUtf16(w))) << QString::fromUtf16(w).toStdString();
    EXPECT_EQ(t.regels.back(), QStringLiteral("Veel plezier !"));
}

// A parent reads in the game itself what it does beyond the child's part: the voice, the marks,
// the keys, the rounds that fit the child, where the settings live and where the results are.
TEST(Help, TellsAParentAboutVoiceMarksKeysSettingsAndResults) {
    const Tekst t = LeesTekst("Help.txt");
    const std::array<const char16_t*, 12> woorden = {
        u"spreekt",
        u"vinkje",
        u"kruis",
        u"Enter",
        u"Tab",
        u"Instellingen.ini",
        u"/etc/krimbodravel",
        u"Spraak=0",
        u"FoutenTonen=0",
        u"Aanpassen=0",
        u"\"Resultaten\"",
        u"passen zich aan elk kind aan",
    };
    for (const char16_t* w : woorden)
        EXPECT_TRUE(Bevat(t, QString::fromUtf16(w))) << QString::fromUtf16(w).toStdString();
}

// --- Overeenkomst.txt ------------------------------------------------------------------

TEST(Overeenkomst, KeepsItsLayout) {
    const Tekst t = LeesTekst("Overeenkomst.txt");
    // 51 lines of at most 167 characters, 10 of them empty, about 5,200 characters.
    EXPECT_EQ(t.regels.size(), 51u);
    for (const QString& r : t.regels) EXPECT_LE(r.size(), 167) << r.toStdString();
    EXPECT_EQ(std::count_if(t.regels.begin(), t.regels.end(), Leeg), 10);
    EXPECT_GE(t.bytes.size(), 5100u);
    EXPECT_LE(t.bytes.size(), 5300u);
    ControleerAlineas(t.regels, "Overeenkomst.txt");
}

TEST(Overeenkomst, CoversWhatAnAgreementMust) {
    const Tekst t = LeesTekst("Overeenkomst.txt");
    struct Onderwerp {
        const char16_t* woord;
        const char* waarom;
    };
    const std::array<Onderwerp, 14> onderwerpen = {{
        {u"QUORIX", "who makes it"},
        {u"KRIMBO DRAVEL", "what it governs"},
        {u"gratis", "the software is free"},
        {u"kopiëren", "copying is allowed"},
        {u"verkopen", "selling is not"},
        {u"verhuren", "renting is not"},
        {u"uit te lenen", "lending is not"},
        {u"garantie", "no warranty"},
        {u"aansprakelijk", "no liability"},
        {u"aanraakscherm", "system requirements"},
        {u"Linux", "system requirements"},
        {u"bijlagen", "e-mail rules"},
        {u"aanvaardt", "use means acceptance"},
        {u"Belgisch recht", "governing law"},
    }};
    for (const auto& o : onderwerpen) EXPECT_TRUE(Bevat(t, QString::fromUtf16(o.woord))) << o.waarom;
    EXPECT_FALSE(t.tekst.contains(QStringLiteral("Nederlands recht"))) << "one governing law only";
}

// --- Instellingen.ini ------------------------------------------------------------------

TEST(Instellingen, HoldsTheMakersContactOnExampleAddresses) {
    const fs::path pad = kData / "Instellingen.ini";
    const std::string bytes = LeesBytes(pad);
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        << "plain ASCII";

    const IniWaarden ini(QByteArray::fromStdString(bytes));
    const QString mail = ini.Waarde(u"Contact", u"Mail");
    const QString getoond = ini.Waarde(u"Contact", u"WebsiteGetoond");
    const QUrl adres(ini.Waarde(u"Contact", u"WebsiteAdres"), QUrl::StrictMode);

    EXPECT_EQ(mail.count(u'@'), 1) << mail.toStdString();
    EXPECT_TRUE(mail.endsWith(u".example")) << mail.toStdString();
    EXPECT_TRUE(getoond.startsWith(u"www.")) << getoond.toStdString();
    EXPECT_TRUE(getoond.endsWith(u".example")) << getoond.toStdString();
    ASSERT_TRUE(adres.isValid()) << adres.errorString().toStdString();
    EXPECT_EQ(adres.scheme(), QStringLiteral("https"));
    // The link opens the site that the screen shows.
    EXPECT_EQ(adres.host(), getoond);
    // A parent finds the game's two choices there, both on.
    EXPECT_EQ(ini.Waarde(u"Spel", u"FoutenTonen"), QStringLiteral("1"));
    EXPECT_EQ(ini.Waarde(u"Spel", u"Spraak"), QStringLiteral("1"));
}

}   // namespace
