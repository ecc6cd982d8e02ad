#pragma once
// Reads and scales the pictures a screen will show on a thread of its own, so that a new round,
// or the first paint after the name prompt, finds them ready instead of decoding while a child
// waits. Each file is read once and scaled to every size it is shown at. A picture the screen
// asks for before the thread got to it is read where it is asked, and one the thread is reading
// is waited for, so no file is decoded twice.
#include <QImage>
#include <QSize>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// What a file looked like when it was read: a picture replaced on disk differs in one of these.
struct Stempel {
    std::uintmax_t grootte = 0;
    std::int64_t tijd = 0;   // last written, in nanoseconds
    std::uint64_t inode = 0;
    bool operator==(const Stempel&) const = default;
};
// Nothing when there is no file.
std::optional<Stempel> StempelVan(const std::filesystem::path& pad);

// One file read and scaled: one picture per asked size (in pixels), each null when the file
// cannot be shown (said once on stderr if `melden`: a picture read ahead is only said to be
// broken when a screen shows it).
struct GelezenBeeld {
    std::optional<Stempel> stempel;
    std::map<std::pair<int, int>, QImage> maten;
};
GelezenBeeld LeesGeschaald(const std::filesystem::path& pad, const std::vector<QSize>& maten, bool melden = true);

class Beeldlader {
public:
    struct Wens {
        std::filesystem::path pad;
        std::vector<QSize> maten;   // in pixels
    };

    Beeldlader();
    ~Beeldlader();
    Beeldlader(const Beeldlader&) = delete;
    Beeldlader& operator=(const Beeldlader&) = delete;

    // Reads these files next, in this order, in place of what was still to do. What was already
    // read at one of the asked sizes is kept; what is no longer asked for is forgotten.
    void Vooruit(std::vector<Wens> wensen);
    // The picture of `pad` at `pixels` if it was read ahead (or is being read now: then this
    // waits for it); nothing when it is not on the list any more, so the caller reads it itself.
    // A file that was still on the list is taken off it.
    std::optional<std::pair<QImage, std::optional<Stempel>>> Neem(const std::filesystem::path& pad, QSize pixels);
    // Whether everything asked for has been read (for a measure that waits for it).
    bool Klaar();

private:
    void Werk();

    std::mutex slot_;
    std::condition_variable wakker_;
    std::deque<Wens> wachtrij_;
    std::string bezig_;   // the file the thread reads now
    std::map<std::string, GelezenBeeld> gelezen_;
    bool stoppen_ = false;
    std::thread draad_;
};
