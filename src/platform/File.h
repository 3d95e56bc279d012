// Files with the access and share modes of a Windows file handle.
//
// Two opens that Windows would refuse are refused here too, inside one process and between
// processes: each handle announces its access and what it denies to others with shared OFD locks
// on bytes far past any real data, and checks the announcements of the others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace octaro {

inline constexpr uint32_t GENERIC_READ = 0x80000000u;
inline constexpr uint32_t GENERIC_WRITE = 0x40000000u;

inline constexpr uint32_t FILE_SHARE_READ = 0x1u;
inline constexpr uint32_t FILE_SHARE_WRITE = 0x2u;
inline constexpr uint32_t FILE_SHARE_DELETE = 0x4u;

enum class TDisposition {
    OpenExisting,     // fails when the file does not exist
    CreateAlways,     // creates, or empties an existing file
    CreateNew,        // fails when the file exists
    OpenAlways,       // opens, creating when needed
    TruncateExisting, // opens an existing file and empties it
};

// errno-style code for an open refused because of another handle's share mode
inline constexpr int kSharingViolation = -1000;

class TFile {
public:
    TFile() = default;
    TFile(const TFile&) = delete;
    TFile& operator=(const TFile&) = delete;
    TFile(TFile&& other) noexcept;
    TFile& operator=(TFile&& other) noexcept;
    ~TFile();

    // Opens `path`; on failure the result is invalid and `error` (when given) holds the errno
    // value or kSharingViolation. `extraFlags` are further open(2) flags (O_EXCL for a device).
    static TFile Open(const std::string& path, uint32_t access, uint32_t shareMode,
                      TDisposition disposition, int* error = nullptr, int extraFlags = 0);

    // A second handle on the open file behind `descriptor`, with its access; it shares the
    // file's share announcements and closes on its own. Invalid when the descriptor is not open.
    static TFile Duplicate(int descriptor);

    bool IsValid() const { return Fd >= 0; }
    int Descriptor() const { return Fd; }
    uint32_t Access() const { return AccessMode; }
    uint32_t ShareMode() const { return Share; }
    bool IsBlockDevice() const { return BlockDevice; }

    // Whole transfers at absolute offsets; short only at the end of the file or on an error.
    // Reads need GENERIC_READ and writes GENERIC_WRITE, as the handle was opened.
    int64_t ReadAt(int64_t pos, void* buffer, size_t count) const;
    int64_t WriteAt(int64_t pos, const void* buffer, size_t count) const;

    int64_t Size() const; // -1 on failure
    bool Resize(int64_t size) const;
    // Grows the file to `size` with its blocks allocated, so writes up to there cannot fail for
    // want of room; on failure the file keeps its size and errno tells why.
    bool Reserve(int64_t size) const;
    bool Sync() const;
    // Whether another open description of the file (in this or another process) holds it.
    bool OpenedElsewhere() const;
    void Close();

private:
    int Fd = -1;
    uint32_t AccessMode = 0;
    uint32_t Share = 0;
    bool BlockDevice = false;
};

// A readable message for an error code from TFile::Open.
std::string FileErrorText(int error);

} // namespace octaro
