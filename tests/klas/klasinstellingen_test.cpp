// Guards the school's class settings: without a server named there is no class server; a
// password in a file that others may read is never used, and the line says how to mend it; the
// rest is read as written, an unknown SslMode falling back to prefer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "klas/klasinstellingen.h"
#include "tests/gedeeld/tijdelijke_map.h"

namespace {

class KlasinstellingenTest : public TijdelijkeMap {
protected:
    std::filesystem::path bestand = map / "Klas.ini";
    void Schrijf(const std::string& tekst, mode_t rechten) {
        std::ofstream(bestand, std::ios::trunc) << tekst;
        ::chmod(bestand.c_str(), rechten);
    }
};

TEST_F(KlasinstellingenTest, OnlyANamedServerAndAPasswordOfTheOwnersAloneAreUsed) {
    const std::string volledig =
        "[Klas]\nServer = klas.school.example\nPoort=5433\nDatabase=groep3\nGebruiker=krimbodravel_computer\n"
        "Wachtwoord=ge;heim\nSslMode=Verify-Full\nBewaardagen=365\n";
    struct Geval {
        const char* wat;
        std::string tekst;
        mode_t rechten;
        bool gebruikt;
        const char* melding;   // part of the one line, if any
    } const gevallen[] = {
        {"no server", "[Klas]\nWachtwoord=x\n", 0600, false, ""},
        {"the owner's alone", volledig, 0600, true, ""},
        {"readable by the group", volledig, 0640, false, "chmod 600"},
        {"readable by all", volledig, 0644, false, "can be read by others"},
        {"no password, readable by all", "[Klas]\nServer=s\n", 0644, true, ""},
        {"an unknown SslMode", "[Klas]\nServer=s\nSslMode=graag\n", 0600, true, "SslMode graag"},
    };
    for (const Geval& g : gevallen) {
        Schrijf(g.tekst, g.rechten);
        testing::internal::CaptureStderr();
        const std::optional<Klasinstellingen> klas = LeesKlasinstellingen(bestand);
        const std::string melding = testing::internal::GetCapturedStderr();
        EXPECT_EQ(klas.has_value(), g.gebruikt) << g.wat;
        if (*g.melding)
            EXPECT_NE(melding.find(g.melding), std::string::npos) << g.wat << ": " << melding;
        else
            EXPECT_EQ(melding, "") << g.wat;
    }
    Schrijf(volledig, 0600);
    const auto klas = LeesKlasinstellingen(bestand);
    ASSERT_TRUE(klas);
    EXPECT_EQ(klas->server, QStringLiteral("klas.school.example"));
    EXPECT_EQ(klas->poort, 5433);
    EXPECT_EQ(klas->database, QStringLiteral("groep3"));
    EXPECT_EQ(klas->wachtwoord, QStringLiteral("ge;heim"));
    EXPECT_EQ(klas->sslmode, QStringLiteral("verify-full"));
    EXPECT_EQ(klas->bewaardagen, 365);
    EXPECT_TRUE(Verbindingsopties(*klas).contains(QStringLiteral("sslmode=verify-full")));
    EXPECT_FALSE(LeesKlasinstellingen(map / "bestaat-niet").has_value());
}

// Something else in the file's place: none of it is used, nothing waits, one line says so.
TEST_F(KlasinstellingenTest, AFolderAPipeOrAHugeFileIsNoClassSetting) {
    const std::string groot = "[Klas]\nServer=s\n" + std::string(100 * 1024, ';');
    const struct {
        const char* wat;
        std::function<void()> maak;
    } gevallen[] = {
        {"a folder", [this] { std::filesystem::create_directory(bestand); }},
        {"a pipe", [this] { ASSERT_EQ(::mkfifo(bestand.c_str(), 0600), 0); }},
        {"far too large", [&] { Schrijf(groot, 0600); }},
        {"random bytes", [this] { Schrijf(std::string("\xff\xfe\0[Klas\x01", 9), 0600); }},
    };
    for (const auto& g : gevallen) {
        std::filesystem::remove_all(bestand);
        g.maak();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LeesKlasinstellingen(bestand).has_value()) << g.wat;
        const std::string melding = testing::internal::GetCapturedStderr();
        if (std::string(g.wat) != "random bytes")
            EXPECT_NE(melding.find("cannot be read"), std::string::npos) << g.wat << ": " << melding;
    }
}

}   // namespace
