#include "SingleInstance.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace octaro {

namespace {

constexpr size_t kChunk = 1 << 16;

// zlib's running value is the register before its final inversion, so chunks chain through it
uint32_t Continue(uLong crc, const void* data, size_t size) {
    return static_cast<uint32_t>(
        crc32(crc, static_cast<const Bytef*>(data), static_cast<uInt>(size)));
}

bool IsOwnFolder(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == getuid();
}

} // namespace

uint32_t JamCrc(const void* data, size_t size) {
    uLong crc = crc32(0, nullptr, 0);
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t done = 0; done < size; done += kChunk) {
        const size_t count = size - done < kChunk ? size - done : kChunk;
        crc = Continue(crc, bytes + done, count);
    }
    return ~static_cast<uint32_t>(crc);
}

std::optional<uint32_t> FileJamCrc(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> buffer(kChunk);
    uLong crc = crc32(0, nullptr, 0);
    for (;;) {
        const ssize_t got = read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        crc = Continue(crc, buffer.data(), static_cast<size_t>(got));
    }
    close(fd);
    return ~static_cast<uint32_t>(crc);
}

std::string InstanceName(uint32_t crc) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08X", crc);
    return std::string("app - ") + digits;
}

std::optional<uint32_t> RememberedFileJamCrc(const std::string& path, const std::string& folder) {
    struct stat info {};
    if (folder.empty() || stat(path.c_str(), &info) != 0) return FileJamCrc(path);
    // the file as it is now: another build, even of the same size, is another name
    char name[160];
    std::snprintf(name, sizeof name, "/image-%llx-%llx-%lld-%lld.%09ld.crc",
                  static_cast<unsigned long long>(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino),
                  static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
                  static_cast<long>(info.st_mtim.tv_nsec));
    const std::string memo = folder + name;
    if (FILE* file = std::fopen(memo.c_str(), "r")) {
        unsigned int crc = 0;
        const bool read = std::fscanf(file, "%8X", &crc) == 1;
        std::fclose(file);
        if (read) return crc;
    }
    const std::optional<uint32_t> crc = FileJamCrc(path);
    if (!crc) return crc;
    // written whole or not at all: a second start reading it half-written would take another lock
    const std::string temporary = memo + "." + std::to_string(getpid());
    if (FILE* file = std::fopen(temporary.c_str(), "w")) {
        const bool written = std::fprintf(file, "%08X\n", *crc) == 9;
        if (std::fclose(file) == 0 && written) std::rename(temporary.c_str(), memo.c_str());
        std::remove(temporary.c_str());
    }
    return crc;
}

std::optional<std::string> OwnInstanceName() {
    // the checksum of a large image costs a good part of the start-up: it is remembered
    const std::optional<uint32_t> crc = RememberedFileJamCrc("/proc/self/exe", RuntimeFolder());
    if (!crc) return std::nullopt;
    return InstanceName(*crc);
}

std::string RuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) return runtime;
    const std::string folder = "/tmp/octaro-runtime-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    // a folder another user planted would let that user hold our lock
    if (!IsOwnFolder(folder)) return std::string();
    chmod(folder.c_str(), 0700);
    return folder;
}

TSingleInstance::TSingleInstance(std::string name, std::string folder)
    : FPath(folder.empty() ? std::string() : folder + "/" + name) {}

bool TSingleInstance::TryAcquire() {
    if (Held()) return true;
    if (FPath.empty()) return true;
    const int fd = open(FPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;
    int result;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        FFd = fd;
        return true;
    }
    const bool heldElsewhere = errno == EWOULDBLOCK;
    close(fd);
    return !heldElsewhere;
}

void TSingleInstance::Release() {
    if (FFd < 0) return;
    // the file stays: unlinking it would let a newcomer lock a fresh inode beside a holder
    close(FFd);
    FFd = -1;
}

} // namespace octaro
