// What the file system tells about one file: times, sizes, the attributes a desktop shows and
// where the file's data begins on its device; and the folder listings a file browser needs.
#pragma once

#include <cstdint>
#include <dirent.h>
#include <optional>
#include <string>
#include <vector>

namespace octaro {

struct TFileTime {
    int64_t Seconds = 0; // since the epoch, UTC
    uint32_t Nanoseconds = 0;
};

struct TFileExtent {
    int64_t Physical = 0; // byte offset on the device
    int64_t Length = 0;   // bytes
};

struct TFileDetails {
    int64_t Size = 0;
    int64_t ClusterSize = 0;          // the file system's block size
    std::optional<TFileTime> Created; // none where the file system keeps no birth time
    TFileTime Modified;
    TFileTime Accessed;
    bool ReadOnly = false; // the owner may not write
    bool Hidden = false;   // the name starts with a dot
    bool Encrypted = false;
    bool Compressed = false;
    std::optional<TFileExtent> FirstExtent; // none for a file without blocks of its own
};

// Opens the file for reading and writing, as the details are taken from an open file; false,
// with `details` untouched, when it cannot be opened.
bool ReadFileDetails(const std::string& path, TFileDetails& details);

// Gives or takes the owner's write permission; false when the mode could not be changed.
bool SetReadOnly(const std::string& path, bool readOnly);

// The mount points of block devices, the root first, in the order of the mount table.
std::vector<std::string> MountPoints();

// Reads a folder's entries in the order the file system returns them, a batch at a time, so
// that a huge folder can be listed while a window stays responsive. "." and ".." are skipped.
class TFolderReader {
public:
    enum TKind { Files, Folders };
    TFolderReader(const std::string& path, TKind kind);
    TFolderReader(const TFolderReader&) = delete;
    TFolderReader& operator=(const TFolderReader&) = delete;
    ~TFolderReader();

    // Appends up to `count` names of the kind; false once the folder is exhausted (or could not
    // be opened), the names of the last batch appended all the same.
    bool Next(std::vector<std::string>& names, size_t count);

private:
    bool IsKind(const dirent& entry) const;

    DIR* FDir = nullptr;
    TKind FKind;
};

// The names of every sub-folder, in enumeration order.
std::vector<std::string> SubFolders(const std::string& path);
// Whether the folder holds at least one sub-folder; stops at the first.
bool HasSubFolder(const std::string& path);

} // namespace octaro
