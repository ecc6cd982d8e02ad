// Guards where and how a parent's CSV is saved: the file is written whole, with the rights of a
// new file of theirs, replacing the old one only when it is complete; a place that cannot take
// it leaves no half file and no stray one behind and is said in plain Dutch; the folder offered
// is the one used last while it exists, else the documents, else home; that folder is
// remembered below XDG_STATE_HOME, by the bytes of its name, and a memory that is none is
// ignored.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>

#include "tests/gedeeld/tijdelijke_map.h"
#include "uitslagen/csvbestand.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary, so the CR LF of a CSV is compared as written. A file that cannot be opened
// reads as an empty string.
std::string Inhoud(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Lists folders as well as files, at every depth and relative to `map`. Directory iteration has no
// fixed order, so the names are sorted to let two listings be compared.
std::vector<fs::path> Bestanden(const fs::path& map) {
    std::vector<fs::path> namen;
    for (const auto& e : fs::recursive_directory_iterator(map)) namen.push_back(e.path().lexically_relative(map));
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Root may write anywhere: a case about rights runs as the user nobody, and root comes back.
class AlsNiemand {
public:
    // Does nothing unless the process runs as root. The group changes first: once the user is no
    // longer root, the right to change the group is gone.
    AlsNiemand() {
        if (geteuid() != 0) return;
        constexpr uid_t Niemand = 65534;
        actief_ = ::setegid(Niemand) == 0 && ::seteuid(Niemand) == 0;
    }
    // Goes back in the reverse order, the user first, so that the group is changed with root's
    // rights again. If that fails the run is aborted, as the tests after it would otherwise go on
    // as nobody.
    ~AlsNiemand() {
        if (actief_ && (::seteuid(0) != 0 || ::setegid(0) != 0)) std::abort();
    }
    AlsNiemand(const AlsNiemand&) = delete;
    AlsNiemand& operator=(const AlsNiemand&) = delete;

private:
    // True only when both the group and the user were switched.
    bool actief_ = false;
};

class CsvBestandTest : public TijdelijkeMap {};

TEST_F(CsvBestandTest, TheFileIsWrittenWholeWithTheUsersOwnRightsAndTakesTheOldOnesPlace) {
    // Fixes the umask, so that the rights expected below do not depend on who runs the test: 0666
    // without 022 is 0644.
    const mode_t oud = ::umask(022);
    const fs::path pad = map / "resultaten.csv";
    Schrijf("resultaten.csv", "oud en langer dan het nieuwe");
    // SchrijfHeel returns an error code, so false here means that the file was written.
    EXPECT_FALSE(SchrijfHeel(pad, "naam;tijd\r\nZo\xC3\xAB;2026-12-16 14:20:00\r\n"));
    EXPECT_EQ(Inhoud(pad), "naam;tijd\r\nZo\xC3\xAB;2026-12-16 14:20:00\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(pad.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u) << "a file the parent can hand on, as any other they save";
    EXPECT_EQ(Bestanden(map), std::vector<fs::path>{"resultaten.csv"}) << "nothing else left beside it";
    ::umask(oud);
}

TEST_F(CsvBestandTest, APlaceThatCannotTakeTheFileLeavesNothingBehindAndIsSaidInDutch) {
    struct Geval {
        const char* naam;
        std::function<fs::path(const fs::path& map)> maak;   // the place asked for
        std::errc fout;
        const char* woorden;
        bool alsNiemand;
    };
    // Each `maak` prepares its place below the folder it is given and returns the path to write
    // to. It runs before any change of user, so what it makes belongs to the user running the
    // test.
    const Geval gevallen[] = {
        {"map bestaat niet", [](const fs::path& m) { return m / "weg" / "resultaten.csv"; },
         std::errc::no_such_file_or_directory, "die map bestaat niet", false},
        {"map is een bestand",
         [](const fs::path& m) {
             std::ofstream(m / "bestand") << "x";
             return m / "bestand" / "resultaten.csv";
         },
         std::errc::not_a_directory, "een deel van die plek is geen map", false},
        {"naam is een map",
         [](const fs::path& m) {
             // The folder inside must survive too: the listings before and after the attempt would
             // show its loss.
             fs::create_directories(m / "resultaten.csv" / "binnen");
             return m / "resultaten.csv";
         },
         std::errc::is_a_directory, "daar staat een map met die naam", false},
        {"geen toestemming",
         [](const fs::path& m) {
             // With 0755 others may enter this folder but not create anything in it, which is what
             // refuses the user nobody. The folder around it gets the same rights, so that it can
             // be passed through.
             fs::create_directories(m / "van-een-ander");
             fs::permissions(m / "van-een-ander", fs::perms(0755));
             fs::permissions(m, fs::perms(0755));
             return m / "van-een-ander" / "resultaten.csv";
         },
         std::errc::permission_denied, "geen toestemming", true},
    };
    for (const Geval& g : gevallen) {
        // Each case starts from an empty folder, so nothing a previous one made can count as a
        // stray file.
        fs::remove_all(map / "geval");
        fs::create_directories(map / "geval");
        const fs::path pad = g.maak(map / "geval");
        // Taken after `maak`, so that what the case itself prepared is not mistaken for something
        // left behind.
        const std::vector<fs::path> voor = Bestanden(map / "geval");
        std::error_code fout;
        {
            // The optional switches user for the one case that asks for it. The block ends before
            // the checks, so the listing and the next clean-up have the original rights again.
            std::optional<AlsNiemand> niemand;
            if (g.alsNiemand) niemand.emplace();
            fout = SchrijfHeel(pad, "naam;tijd\r\n");
        }
        // Two error codes are equal only when their categories match as well as their numbers, so
        // SchrijfHeel has to report in the generic category.
        EXPECT_EQ(fout, std::make_error_code(g.fout)) << g.naam << ": " << fout.message();
        EXPECT_EQ(Waarom(fout).toStdString(), g.woorden) << g.naam;
        EXPECT_EQ(Bestanden(map / "geval"), voor) << g.naam << ": no half file and no stray one";
    }
}

// EXDEV stands for the reasons without words of their own: those get the general sentence with the
// error number, 18 on Linux.
TEST(CsvWaarom, EveryCommonReasonInPlainDutch) {
    const struct {
        int fout;
        const char* woorden;
    } gevallen[] = {
        {EACCES, "geen toestemming"},
        {EPERM, "geen toestemming"},
        {ENOSPC, "de schijf is vol"},
        {EDQUOT, "de schijf is vol"},
        {EROFS, "de schijf mag alleen gelezen worden"},
        {ENAMETOOLONG, "de naam is te lang"},
        {EIO, "de schijf gaf een fout"},
        {EXDEV, "er ging iets mis (foutnummer 18)"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Waarom({g.fout, std::generic_category()}).toStdString(), g.woorden) << g.fout;
}

TEST_F(CsvBestandTest, TheFolderOfferedIsTheOneUsedLastElseTheDocumentsElseHome) {
    fs::create_directories(map / "laatst");
    fs::create_directories(map / "Documenten");
    // "thuis" is not created here, yet it is expected back: home is the last resort and is
    // returned without a check that it exists. An empty path counts as a folder that is not there.
    const struct {
        fs::path onthouden, documenten;
        fs::path begin;
    } gevallen[] = {
        {map / "laatst", map / "Documenten", map / "laatst"},
        {map / "laatst-weg", map / "Documenten", map / "Documenten"},
        {{}, map / "Documenten", map / "Documenten"},
        {{}, map / "Documenten-weg", map / "thuis"},
        {map / "laatst-weg", {}, map / "thuis"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(BeginMap(g.onthouden, g.documenten, map / "thuis"), g.begin) << g.onthouden << " " << g.documenten;
}

TEST_F(CsvBestandTest, TheFolderUsedLastIsRememberedByTheBytesOfItsName) {
    // qgetenv gives an empty value both for a variable that is not set and for one set to nothing,
    // so whether XDG_STATE_HOME was set is kept separately for putting it back.
    const QByteArray oudThuis = qgetenv("HOME"), oudStaat = qgetenv("XDG_STATE_HOME");
    const bool hadStaat = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    qputenv("HOME", "/home/ouder");
    // Only an absolute XDG_STATE_HOME is followed; unset or relative, the place falls back to
    // .local/state below HOME.
    for (const auto& [staat, bestand] :
         {std::pair<const char*, const char*>{"/srv/staat", "/srv/staat/krimbodravel/csv-map"},
          {nullptr, "/home/ouder/.local/state/krimbodravel/csv-map"},
          {"relatief", "/home/ouder/.local/state/krimbodravel/csv-map"}}) {
        if (staat)
            qputenv("XDG_STATE_HOME", staat);
        else
            qunsetenv("XDG_STATE_HOME");
        EXPECT_EQ(OnthoudenMapBestand(), fs::path(bestand)) << (staat ? staat : "(not set)");
    }
    qputenv("HOME", oudThuis);
    if (hadStaat)
        qputenv("XDG_STATE_HOME", oudStaat);
    else
        qunsetenv("XDG_STATE_HOME");

    // The test does not make the folders above this file: OnthoudMap has to, with the rights
    // checked below.
    const fs::path geheugen = map / "staat" / "krimbodravel" / "csv-map";
    EXPECT_EQ(LeesOnthoudenMap(geheugen), fs::path()) << "nothing remembered yet";
    // "café" in Latin-1, as a stick from an older machine may name it.
    const fs::path latijn = map / "caf\xE9 school";
    // The lone byte E9 is not valid UTF-8, so a detour through decoded text could change the name.
    // The folder itself does not exist either: remembering and reading back do not depend on that,
    // as BeginMap is what falls back when a folder is gone.
    OnthoudMap(geheugen, latijn);
    EXPECT_EQ(LeesOnthoudenMap(geheugen), latijn);
    struct stat st {};
    ASSERT_EQ(::stat(geheugen.parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "the game's state folder is the user's alone";
    OnthoudMap(geheugen, map / "later");
    EXPECT_EQ(LeesOnthoudenMap(geheugen), map / "later") << "the last one counts";

    // One relative path, one with a NUL inside, whose length of 4 is given because the string
    // would otherwise stop at "/a", and one that is absolute but longer than a path Linux accepts.
    for (const std::string& geen : {std::string("relatief/pad"), std::string("/a\0b", 4), std::string(5000, '/')}) {
        std::ofstream(geheugen, std::ios::binary) << geen;
        EXPECT_EQ(LeesOnthoudenMap(geheugen), fs::path()) << geen.substr(0, 20);
    }
    // The file has to go first, since create_directories cannot make a folder where a file stands.
    fs::remove(geheugen);
    fs::create_directories(geheugen);
    EXPECT_EQ(LeesOnthoudenMap(geheugen), fs::path()) << "a folder in its place";
}

}   // namespace
