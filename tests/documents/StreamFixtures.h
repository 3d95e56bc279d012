// Shared helpers of the document stream tests.
#pragma once

#include "StateStreams.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace octaro::test {

using TBytes = std::vector<uint8_t>;

// A fresh folder under the temporary folder, removed with its content.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    std::string File(const std::string& name) const { return FPath + "/" + name; }
    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

void WriteFileBytes(const std::string& path, const TBytes& bytes);
// A file of `size` bytes with holes everywhere but `data` at `at`; false when any step failed.
bool WriteSparseFile(const std::string& path, int64_t size, int64_t at, const TBytes& data);
TBytes ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);
// Names in a folder, "." and ".." left out.
std::vector<std::string> FolderEntries(const std::string& path);

// The stream's whole content, read position by position (a volume's Read does not move).
TBytes ReadAll(TStateStream& stream);
TBytes ReadAt(TStateStream& stream, int64_t pos, int32_t count);
TBytes RandomBytes(size_t count, uint32_t seed, int alphabet = 256);

// Runs `body` in a child process and returns its exit status (-1 when it died).
int InChildProcess(const std::function<int()>& body);
// The same, with files limited to `limit` bytes: writes past it fail as on a full disk.
int InChildWithFileSizeLimit(int64_t limit, const std::function<int()>& body);

// Largest of the process's resident set so far, in bytes.
int64_t PeakResidentBytes();
// Memory the system could still hand out, in bytes.
int64_t AvailableMemoryBytes();

} // namespace octaro::test
