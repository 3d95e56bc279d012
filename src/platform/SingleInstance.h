// One running instance per executable image: a lock file named after the image's checksum,
// held with flock so that the kernel releases it when the process dies, however it dies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace octaro {

// CRC-32 with the reflected polynomial, initial value 0xFFFFFFFF and no final inversion.
uint32_t JamCrc(const void* data, size_t size);

// The checksum of a whole file, read in chunks; nothing when the file cannot be read.
std::optional<uint32_t> FileJamCrc(const std::string& path);

// "app - " followed by the checksum as 8 upper-case hexadecimal digits.
std::string InstanceName(uint32_t crc);

// The instance name of the running executable, from the image the process was started from
// (still readable when the file was replaced or deleted since).
std::optional<std::string> OwnInstanceName();
// FileJamCrc, remembered in `folder` for the file as it is now (device, inode, size, time of the
// last change); computed when the folder is empty or holds no value for it.
std::optional<uint32_t> RememberedFileJamCrc(const std::string& path, const std::string& folder);

// $XDG_RUNTIME_DIR, else /tmp/octaro-runtime-<uid> (created private to the user).
std::string RuntimeFolder();

class TSingleInstance {
public:
    explicit TSingleInstance(std::string name, std::string folder = RuntimeFolder());
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;
    ~TSingleInstance() { Release(); }

    // False only when another holder (another process, or another object in this one) has
    // the lock. When no lock file can be made at all the program may still run: the result
    // is true and Held() stays false.
    bool TryAcquire();
    void Release();
    bool Held() const { return FFd >= 0; }
    const std::string& LockPath() const { return FPath; }

private:
    std::string FPath;
    int FFd = -1;
};

} // namespace octaro
