#pragma once
// Disks for a test to meet a full or read-only place as a family's computer has them. Root
// reads and writes whatever a file's modes say, so where the tests run as root a mount of the
// test's own does it: a folder bound read-only onto itself, or a small tmpfs. Gone with the
// object; nothing when the mount is not allowed here.
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

class Koppeling {
public:
    // `pad` bound onto itself, read-only.
    static std::unique_ptr<Koppeling> AlleenLezen(const std::filesystem::path& pad) {
        if (::mount(pad.c_str(), pad.c_str(), nullptr, MS_BIND, nullptr) != 0) return nullptr;
        auto koppeling = std::unique_ptr<Koppeling>(new Koppeling(pad));
        if (::mount(nullptr, pad.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) return nullptr;
        return koppeling;
    }
    // A tmpfs of `grootte` ("256k") on the folder `pad`.
    static std::unique_ptr<Koppeling> KleineSchijf(const std::filesystem::path& pad, const char* grootte) {
        std::filesystem::create_directories(pad);
        const std::string opties = std::string("mode=0700,size=") + grootte;
        if (::mount("tmpfs", pad.c_str(), "tmpfs", 0, opties.c_str()) != 0) return nullptr;
        return std::unique_ptr<Koppeling>(new Koppeling(pad));
    }
    ~Koppeling() { ::umount2(pad_.c_str(), MNT_DETACH); }
    Koppeling(const Koppeling&) = delete;
    Koppeling& operator=(const Koppeling&) = delete;

private:
    explicit Koppeling(std::filesystem::path pad) : pad_(std::move(pad)) {}
    std::filesystem::path pad_;
};
