/*
 * Test helpers that make temporary folders and files, read stream contents back, build seeded byte
 * patterns, run code in a forked child and read memory figures from /proc. TTempDir creates a
 * unique folder with mkdtemp and removes it and its content when destroyed. If creation fails,
 * FPath stays empty and the destructor removes nothing. ReadAll builds on ReadAt, which sets the
 * position before every read rather than relying on Read to move it. InChildWithFileSizeLimit
 * wraps InChildProcess, so the signal and limit changes apply only inside the child.
 */
#include "StreamFixtures.h"

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace octaro::test {

TTempDir::TTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "octaro-test-XXXXXX").string();
    // mkdtemp replaces the X's in place in pattern's buffer, so on success pattern already holds
    // the created path.
    FPath = mkdtemp(pattern.data()) ? pattern : std::string();
}

TTempDir::~TTempDir() {
    std::error_code ignored;
    if (!FPath.empty()) std::filesystem::remove_all(FPath, ignored);
}

void WriteFileBytes(const std::string& path, const TBytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool WriteSparseFile(const std::string& path, int64_t size, int64_t at, const TBytes& data) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    // ftruncate sets the full length first, so every byte outside the pwrite range stays a hole
    // that reads as zero.
    const bool written = ftruncate(fd, size) == 0 &&
                         pwrite(fd, data.data(), data.size(), at) == ssize_t(data.size());
    // close runs even when a step failed, and its own failure also makes the result false.
    return close(fd) == 0 && written;
}

TBytes ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

std::vector<std::string> FolderEntries(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        names.push_back(entry.path().filename().string());
    return names;
}

TBytes ReadAt(TStateStream& stream, int64_t pos, int32_t count) {
    // A negative count gives an empty buffer; afterwards the buffer is cut to the number of bytes
    // Read actually returned.
    TBytes bytes(size_t(std::max(count, 0)));
    stream.SetPos(pos);
    bytes.resize(size_t(stream.Read(bytes.data(), count)));
    return bytes;
}

TBytes ReadAll(TStateStream& stream) {
    TBytes all;
    const int64_t size = stream.GetSize();
    // The loop stops at the size read up front or at the first empty piece, so a stream that
    // yields fewer bytes than its size cannot loop forever.
    while (int64_t(all.size()) < size) {
        TBytes piece = ReadAt(stream, int64_t(all.size()), 4096);
        if (piece.empty()) break;
        all.insert(all.end(), piece.begin(), piece.end());
    }
    return all;
}

TBytes RandomBytes(size_t count, uint32_t seed, int alphabet) {
    std::mt19937 random(seed);
    TBytes bytes(count);
    for (auto& b : bytes)
        b = uint8_t(random() % unsigned(alphabet));
    return bytes;
}

int InChildWithFileSizeLimit(int64_t limit, const std::function<int()>& body) {
    return InChildProcess([&] {
        // SIGXFSZ would otherwise end the child on a write past the limit; ignored, the write
        // simply fails.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit rlimit {
            rlim_t(limit), rlim_t(limit)
        };
        // Soft and hard limits are both set to `limit`, so the child cannot raise it again.
        setrlimit(RLIMIT_FSIZE, &rlimit);
        return body();
    });
}

int InChildProcess(const std::function<int()>& body) {
    pid_t child = fork();
    // The child leaves through _exit with body's result, skipping atexit handlers and the flushing
    // of stdio buffers copied from the parent.
    if (child == 0) _exit(body());
    int status = 0;
    // A failed fork, a failed wait or a child ended by a signal all give -1.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

static int64_t StatusField(const char* file, const std::string& field) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atoll(line.c_str() + field.size()) * 1024;
    return -1;
}

int64_t PeakResidentBytes() {
    return StatusField("/proc/self/status", "VmHWM:");
}
int64_t AvailableMemoryBytes() {
    return StatusField("/proc/meminfo", "MemAvailable:");
}

} // namespace octaro::test
