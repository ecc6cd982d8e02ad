// The real program and the network. Without a class server a whole run (the name, a checked
// round, the end) opens no internet socket at all: strace watches every connect and bind. With a
// class server set in Klas.ini, the round checked on the screen is on the server moments later.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/e2e/echtscherm.h"
#include "tests/klas/klasserver.h"

using namespace e2e;

namespace {

// The user's own settings folder for one run, with Klas.ini when `klas` is given.
fs::path Instellingen(const std::optional<Klasinstellingen>& klas) {
    const fs::path map = fs::temp_directory_path() / ("kd-e2e-config-" + std::to_string(getpid()));
    fs::remove_all(map);
    fs::create_directories(map / "krimbodravel");
    if (klas) {
        const fs::path ini = map / "krimbodravel" / "Klas.ini";
        std::ofstream(ini) << "[Klas]\nServer=" << klas->server.toStdString() << "\nPoort=" << klas->poort
                           << "\nGebruiker=" << klas->gebruiker.toStdString()
                           << "\nWachtwoord=" << klas->wachtwoord.toStdString() << "\nSslMode=disable\n";
        ::chmod(ini.c_str(), 0600);
    }
    setenv("XDG_CONFIG_HOME", map.c_str(), 1);
    return map;
}

// Answers the name, checks the first round with "Juist ?" and closes the game from outside.
void SpeelEenRonde(const std::string& naam) {
    ASSERT_TRUE(BeantwoordNaam(naam)) << "the name prompt did not appear";
    const auto venster = GrootVenster();
    ASSERT_TRUE(venster) << "the game window did not appear";
    std::this_thread::sleep_for(1s);
    const Viewport vp = Viewport::Passend(QSize(venster->b, venster->h), indeling::Ontwerp);
    ASSERT_TRUE(Voer(Klik(venster->id, vp.NaarPixels(indeling::KnopJuist).center().toPoint())));
    std::this_thread::sleep_for(3s);
}

TEST(EchtScherm, ZonderKlasserverOpentHetSpelGeenNetwerk) {
    Bureaublad bureaublad;
    ASSERT_TRUE(bureaublad.Klaar()) << "Xvfb did not start or does not answer";
    const fs::path config = Instellingen(std::nullopt);
    const fs::path spoor = config / "strace.txt";
    {
        Proces spel({"strace", "-f", "-qq", "-e", "trace=connect,bind", "-o", spoor.string(),
                     (fs::path(KD_PROGRAMMAMAP) / "krimbodravel").string()},
                    KD_PROGRAMMAMAP);
        SpeelEenRonde("Tijl");
        const auto venster = GrootVenster();
        ASSERT_TRUE(venster);
        ASSERT_TRUE(Voer("xdotool windowclose " + venster->id));
        EXPECT_TRUE(Wacht([&] { return !spel.Loopt(); }, 20s)) << "the game ends";
    }
    std::ifstream in(spoor);
    const std::string gezien{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(gezien.find("connect("), std::string::npos) << "strace saw the connection to the X server";
    EXPECT_EQ(gezien.find("AF_INET"), std::string::npos) << gezien;
    fs::remove_all(config);
    fs::remove_all(Gegevens());
}

TEST(EchtScherm, MetKlasserverStaatDeRondeOpDeServer) {
    Klasserver server;
    ASSERT_TRUE(server.klaar()) << "PostgreSQL did not start";
    Bureaublad bureaublad;
    ASSERT_TRUE(bureaublad.Klaar()) << "Xvfb did not start or does not answer";
    const fs::path config = Instellingen(server.Instellingen());
    Proces spel({(fs::path(KD_PROGRAMMAMAP) / "krimbodravel").string()}, KD_PROGRAMMAMAP);
    SpeelEenRonde("Noor");
    EXPECT_TRUE(Wacht([&] { return server.Psql("SELECT naam FROM ronde") == "Noor"; }, 15s))
        << "on the server: " << server.Psql("SELECT naam FROM ronde");
    EXPECT_EQ(server.Psql("SELECT COUNT(*) FROM plaatje"), "5");
    const auto venster = GrootVenster();
    ASSERT_TRUE(venster);
    ASSERT_TRUE(Voer("xdotool windowclose " + venster->id));
    EXPECT_TRUE(Wacht([&] { return !spel.Loopt(); }, 20s)) << "the game ends";
    EXPECT_EQ(spel.Status(), 0);
    fs::remove_all(config);
    fs::remove_all(Gegevens());
}

}   // namespace
