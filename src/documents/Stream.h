// The plain byte stream every document and file stream derives from.
#pragma once

#include "platform/File.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace octaro {

// Seek origins
inline constexpr uint16_t soBeginning = 0;
inline constexpr uint16_t soCurrent = 1;
inline constexpr uint16_t soEnd = 2;

class TStream {
public:
    virtual ~TStream() = default;

    virtual int64_t GetSize() = 0;
    virtual void SetSize(int64_t newSize) = 0;
    // Count bytes at the position; the result is the number moved, and the position advances.
    virtual int32_t Read(void* buffer, int32_t count) = 0;
    virtual int32_t Write(const void* buffer, int32_t count) = 0;
    virtual int64_t Seek(int64_t offset, uint16_t origin) = 0;
};

// A file that cannot be created or opened as a stream.
class EFileStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A load stopped by its watcher.
class ELoadCancelled : public EFileStreamError {
public:
    using EFileStreamError::EFileStreamError;
};

// A plain stream over a file; raises EFileStreamError when the file cannot be opened.
class TFileStream : public TStream {
public:
    TFileStream(const std::string& fileName, uint32_t access, uint32_t shareMode,
                TDisposition disposition);
    explicit TFileStream(TFile&& file) : FFile(std::move(file)) {}

    int64_t GetSize() override;
    void SetSize(int64_t newSize) override;
    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, uint16_t origin) override;

    const TFile& File() const { return FFile; }

private:
    TFile FFile;
    int64_t FPosition = 0;
};

} // namespace octaro
