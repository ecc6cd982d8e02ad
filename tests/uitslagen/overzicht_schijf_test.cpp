// Guards the results saved as CSV on a disk that fills up while it is written: it is never
// reported as saved, the reason is "de schijf is vol", no half file and no stray one is left,
// and a file that was there keeps what it held. Whole and in parts, the way the results screen
// writes a CSV while it reads the rounds; a part may be stopped, and then no file is left.
// The full disk is a small tmpfs when the tests run as root, else a file size limit.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "tests/gedeeld/tijdelijke_map.h"
#include "uitslagen/csvbestand.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> Bestanden(const fs::path& map) {
    std::vector<fs::path> namen;
    for (const auto& e : fs::directory_iterator(map)) namen.push_back(e.path().filename());
    std::sort(namen.begin(), namen.end());
    return namen;
}

std::string Inhoud(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A disk of 64 KiB: a tmpfs where root may mount one, else a limit on how large a file this
// process may make, which the kernel says the same way as a full disk to a writer.
class VolleSchijf : public TijdelijkeMap {
protected:
    void SetUp() override {
        schijf = map / "schijf";
        fs::create_directories(schijf);
        echt_ = ::mount("tmpfs", schijf.c_str(), "tmpfs", 0, "size=64k") == 0;
        if (!echt_) {
            std::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &oud_);
            rlimit klein = oud_;
            klein.rlim_cur = 64 * 1024;
            ::setrlimit(RLIMIT_FSIZE, &klein);
        }
    }
    void TearDown() override {
        if (echt_)
            ::umount(schijf.c_str());
        else
            ::setrlimit(RLIMIT_FSIZE, &oud_);
    }
    fs::path schijf;

private:
    bool echt_ = false;
    rlimit oud_{};
};

TEST_F(VolleSchijf, ACsvThatDoesNotFitIsNeverSavedAndLeavesTheOldFileWhole) {
    const std::string oud = "naam;tijd\r\nBram;2026-12-16 14:20:00\r\n";
    const std::string groot(1 << 20, 'x');
    const struct {
        const char* naam;
        std::function<std::error_code(const fs::path&)> schrijf;
    } gevallen[] = {
        {"whole", [&](const fs::path& pad) { return SchrijfHeel(pad, QByteArrayView(groot.data(), 1 << 20)); }},
        {"in parts",
         [&](const fs::path& pad) {
             HeelBestand uit(pad);
             for (int i = 0; i < 64 && uit.Schrijf(QByteArrayView(groot.data(), 1 << 14));) ++i;
             return uit.Af();
         }},
        {"in parts, the last part fills the disk",
         [&](const fs::path& pad) {
             HeelBestand uit(pad);
             uit.Schrijf(QByteArrayView(groot.data(), 1 << 10));
             uit.Schrijf(QByteArrayView(groot.data(), 1 << 20));
             return uit.Af();
         }},
    };
    for (const auto& g : gevallen) {
        for (const fs::path& p : Bestanden(schijf)) fs::remove(schijf / p);
        std::ofstream(schijf / "resultaten.csv", std::ios::binary) << oud;
        const std::error_code fout = g.schrijf(schijf / "resultaten.csv");
        EXPECT_TRUE(fout) << g.naam << ": reported as saved";
        EXPECT_EQ(Waarom(fout).toStdString(), "de schijf is vol") << g.naam << ": " << fout.message();
        EXPECT_EQ(Bestanden(schijf), std::vector<fs::path>{"resultaten.csv"}) << g.naam << ": no half file";
        EXPECT_EQ(Inhoud(schijf / "resultaten.csv"), oud) << g.naam << ": the old file keeps what it held";
    }
    // What fits is saved whole.
    EXPECT_FALSE(SchrijfHeel(schijf / "klein.csv", QByteArrayView(groot.data(), 1000)));
    EXPECT_EQ(fs::file_size(schijf / "klein.csv"), 1000u);
}

TEST_F(VolleSchijf, ACsvStoppedHalfwayLeavesNoFile) {
    {
        HeelBestand uit(schijf / "resultaten.csv");
        ASSERT_TRUE(uit.Schrijf("naam;tijd\r\n"));
        EXPECT_EQ(Bestanden(schijf).size(), 1u) << "the new file lies beside the place";
    }
    EXPECT_TRUE(Bestanden(schijf).empty());
}

}   // namespace
