#include "platform/beeldlader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <set>
#include <system_error>

#include "platform/bestand.h"
#include "platform/meldingen.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// No picture of the game is anywhere near this; a file that claims more is broken.
constexpr int MaxZijde = 8192;

// Says once per run which picture cannot be shown: a parent must learn that the
// installation is broken, but not from a flood of lines at every repaint.
void Meld(const std::filesystem::path& pad, const char* wat, bool melden = true) {
    if (melden && EersteKeer(MeldingBeeld(), pad.native()))
        qCWarning(MeldingBeeld).noquote().nospace() << "the picture " << QFile::decodeName(pad.c_str()) << ' ' << wat;
}

QImage Lees(const std::filesystem::path& pad, bool melden) {
    // By the bytes of its name, whatever language the folder names are in.
    const auto bytes = LeesBestand(pad, 64u * 1024 * 1024);
    std::error_code fout;
    if (!bytes) {
        Meld(pad, std::filesystem::exists(pad, fout) ? "cannot be read" : "is missing", melden);
        return {};
    }
    QBuffer buffer;
    buffer.setData(*bytes);
    QImageReader lezer(&buffer);
    const QSize grootte = lezer.size();
    if (grootte.isValid() && (grootte.width() > MaxZijde || grootte.height() > MaxZijde)) {
        Meld(pad, "claims an impossible size", melden);
        return {};
    }
    QImage beeld = lezer.read();
    if (beeld.isNull()) Meld(pad, "cannot be read", melden);
    return beeld;
}

std::pair<int, int> Sleutel(QSize s) { return {s.width(), s.height()}; }

}   // namespace

std::optional<Stempel> StempelVan(const std::filesystem::path& pad) {
#ifdef __linux__
    struct stat s {};
    if (::stat(pad.c_str(), &s) != 0) return std::nullopt;
    return Stempel{static_cast<std::uintmax_t>(s.st_size),
                   static_cast<std::int64_t>(s.st_mtim.tv_sec) * 1'000'000'000 + s.st_mtim.tv_nsec,
                   static_cast<std::uint64_t>(s.st_ino)};
#else
    std::error_code fout;
    const auto grootte = std::filesystem::file_size(pad, fout);
    if (fout) return std::nullopt;
    const auto tijd = std::filesystem::last_write_time(pad, fout);
    return Stempel{grootte, static_cast<std::int64_t>(tijd.time_since_epoch().count()), 0};
#endif
}

GelezenBeeld LeesGeschaald(const std::filesystem::path& pad, const std::vector<QSize>& maten, bool melden) {
    GelezenBeeld gelezen;
    // Looked at before it is read: a file replaced meanwhile differs next time and is read again.
    gelezen.stempel = StempelVan(pad);
    QImage beeld = Lees(pad, melden);
    // Into the form the smooth scaling works in first, so that it does not copy the picture
    // once more for every size.
    if (!beeld.isNull())
        beeld.convertTo(beeld.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    for (const QSize maat : maten)
        gelezen.maten[Sleutel(maat)] = beeld.isNull() || maat.isEmpty()
                                           ? QImage()
                                           : beeld.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return gelezen;
}

Beeldlader::Beeldlader() : draad_([this] { Werk(); }) {}

Beeldlader::~Beeldlader() {
    {
        const std::lock_guard vast(slot_);
        stoppen_ = true;
    }
    wakker_.notify_all();
    draad_.join();
}

void Beeldlader::Vooruit(std::vector<Wens> wensen) {
    {
        const std::lock_guard vast(slot_);
        std::map<std::string, std::set<std::pair<int, int>>> gevraagd;
        for (const Wens& wens : wensen)
            for (const QSize maat : wens.maten) gevraagd[wens.pad.native()].insert(Sleutel(maat));
        // What is no longer asked for (a round that was not played, a window that changed
        // size) is of no use.
        for (auto bestand = gelezen_.begin(); bestand != gelezen_.end();) {
            const auto maten = gevraagd.find(bestand->first);
            std::erase_if(bestand->second.maten,
                          [&](const auto& m) { return maten == gevraagd.end() || !maten->second.contains(m.first); });
            bestand = bestand->second.maten.empty() ? gelezen_.erase(bestand) : std::next(bestand);
        }
        wachtrij_.assign(std::make_move_iterator(wensen.begin()), std::make_move_iterator(wensen.end()));
    }
    wakker_.notify_all();
}

std::optional<std::pair<QImage, std::optional<Stempel>>> Beeldlader::Neem(const std::filesystem::path& pad,
                                                                          QSize pixels) {
    std::unique_lock vast(slot_);
    // What was read ahead is taken at once; a file the thread reads now is waited for.
    for (;;) {
        if (auto bestand = gelezen_.find(pad.native()); bestand != gelezen_.end()) {
            auto maat = bestand->second.maten.find(Sleutel(pixels));
            if (maat != bestand->second.maten.end()) {
                std::pair<QImage, std::optional<Stempel>> uit{std::move(maat->second), bestand->second.stempel};
                bestand->second.maten.erase(maat);
                if (bestand->second.maten.empty()) gelezen_.erase(bestand);
                return uit;
            }
        }
        if (bezig_ != pad.native()) break;
        wakker_.wait(vast);
    }
    // Still to do: read here and now, at every size it was wished for, and keep the others.
    const auto wens = std::find_if(wachtrij_.begin(), wachtrij_.end(), [&](const Wens& w) { return w.pad == pad; });
    if (wens == wachtrij_.end()) return std::nullopt;
    std::vector<QSize> maten = wens->maten;
    wachtrij_.erase(wens);
    if (std::find(maten.begin(), maten.end(), pixels) == maten.end()) maten.push_back(pixels);
    vast.unlock();
    GelezenBeeld gelezen = LeesGeschaald(pad, maten);
    vast.lock();
    std::pair<QImage, std::optional<Stempel>> uit{std::move(gelezen.maten[Sleutel(pixels)]), gelezen.stempel};
    gelezen.maten.erase(Sleutel(pixels));
    if (!gelezen.maten.empty()) gelezen_[pad.native()] = std::move(gelezen);
    return uit;
}

bool Beeldlader::Klaar() {
    const std::lock_guard vast(slot_);
    return wachtrij_.empty() && bezig_.empty();
}

void Beeldlader::Werk() {
#ifdef __linux__
    // Reading ahead gives way to the screen the child is using.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
    std::unique_lock vast(slot_);
    for (;;) {
        wakker_.wait(vast, [this] { return stoppen_ || !wachtrij_.empty(); });
        if (stoppen_) return;
        Wens wens = std::move(wachtrij_.front());
        wachtrij_.pop_front();
        GelezenBeeld& al = gelezen_[wens.pad.native()];
        std::erase_if(wens.maten, [&](QSize m) { return al.maten.contains(Sleutel(m)); });
        if (al.maten.empty()) gelezen_.erase(wens.pad.native());
        if (wens.maten.empty()) continue;
        bezig_ = wens.pad.native();
        vast.unlock();
        GelezenBeeld gelezen = LeesGeschaald(wens.pad, wens.maten, false);
        vast.lock();
        bezig_.clear();
        // A file that cannot be shown is left to the screen, which says so when it shows it.
        if (std::any_of(gelezen.maten.begin(), gelezen.maten.end(), [](const auto& m) { return m.second.isNull(); })) {
            wakker_.notify_all();
            continue;
        }
        GelezenBeeld& bij = gelezen_[wens.pad.native()];
        if (bij.maten.empty() || bij.stempel == gelezen.stempel) {
            bij.stempel = gelezen.stempel;
            for (auto& [maat, beeld] : gelezen.maten) bij.maten[maat] = std::move(beeld);
        }
        wakker_.notify_all();
    }
}
