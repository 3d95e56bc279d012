#include "StateFileStream.h"

#include <algorithm>
#include <memory>

namespace octaro {

namespace {

// Bounded so that inserting into a file larger than memory works.
constexpr int64_t kShiftChunk = int64_t(1) << 20;

} // namespace

TStateFileStream::TStateFileStream(const std::string& fileName) {
    OpenHandle(fileName, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
               TDisposition::OpenExisting);
    DirectWrite = false;
}

void TStateFileStream::OpenHandle(const std::string& fileName, uint32_t access, uint32_t shareMode,
                                  TDisposition disposition) {
    FHandle.Close();
    FOpenedPath.clear();
    FPosition = 0;
    FAccess = access;
    FShareMode = shareMode;
    FHandle = TFile::Open(fileName, access, shareMode, disposition, &FOpenError);
    if (FHandle.IsValid()) FOpenedPath = fileName;
}

void TStateFileStream::Reopen(const std::string& fileName, uint32_t access, uint32_t shareMode) {
    FHandle.Close();
    ClearHistory();
    OpenHandle(fileName, access, shareMode, TDisposition::OpenExisting);
    DirectWrite = (access & GENERIC_WRITE) != 0;
}

void TStateFileStream::CreateNew(const std::string& fileName, uint32_t shareMode) {
    FHandle.Close();
    ClearHistory();
    OpenHandle(fileName, GENERIC_READ | GENERIC_WRITE, shareMode, TDisposition::CreateAlways);
    DirectWrite = false;
}

int64_t TStateFileStream::GetSize() {
    return std::max<int64_t>(FHandle.Size(), 0);
}

void TStateFileStream::SetSize(int64_t newSize) {
    if (newSize != GetSize()) FHandle.Resize(newSize);
}

int64_t TStateFileStream::SeekState(int64_t offset, uint16_t origin, bool journal) {
    if (!FHandle.IsValid()) return -1;
    const int64_t old = FPosition;
    int64_t base = origin == soCurrent ? FPosition : origin == soEnd ? GetSize() : 0;
    // like a file pointer: may stand beyond the end, never before the start
    if (base + offset < 0) return -1;
    FPosition = base + offset;
    if (journal) RecordChange(ckCursor, &old, FPosition);
    return FPosition;
}

int32_t TStateFileStream::Read(void* buffer, int32_t count) {
    if (count <= 0) return 0;
    int64_t done = FHandle.ReadAt(FPosition, buffer, size_t(count));
    FPosition += done;
    return int32_t(done);
}

int64_t TStateFileStream::ReadBlock(int64_t pos, uint8_t* buffer, int64_t count) {
    return FHandle.ReadAt(pos, buffer, size_t(std::max<int64_t>(count, 0)));
}

const uint8_t* TStateFileStream::ViewInPlace(int64_t pos, int64_t count) {
    return FView.Map(FHandle, pos, size_t(count)) ? FView.Data() : nullptr;
}

int32_t TStateFileStream::Write(const void* buffer, int32_t count) {
    if (count <= 0) return 0;
    int64_t done = FHandle.WriteAt(FPosition, buffer, size_t(count));
    FPosition += done;
    return int32_t(done);
}

int32_t TStateFileStream::Overwrite(const void* buffer, int32_t count, bool journal) {
    count = int32_t(std::clamp<int64_t>(count, 0, GetSize() - FPosition));
    if (journal) RecordChange(ckOverwrite, buffer, count);
    return Write(buffer, count);
}

bool TStateFileStream::ShiftTail(int64_t from, int64_t to, int64_t size) {
    const int64_t length = size - from;
    if (length <= 0 || from == to) return true;
    std::unique_ptr<uint8_t[]> chunk(new uint8_t[size_t(std::min(length, kShiftChunk))]);
    // moving up starts at the end, moving down at the start, so no byte is overwritten early
    const bool up = to > from;
    for (int64_t done = 0; done < length;) {
        int64_t n = std::min(kShiftChunk, length - done);
        int64_t offset = up ? length - done - n : done;
        if (FHandle.ReadAt(from + offset, chunk.get(), size_t(n)) != n) return false;
        if (FHandle.WriteAt(to + offset, chunk.get(), size_t(n)) != n) return false;
        done += n;
    }
    return true;
}

int32_t TStateFileStream::Insert(const void* buffer, int32_t count, bool journal) {
    if (count <= 0 || !FHandle.IsValid()) return 0;
    if (journal) RecordChange(ckInsert, buffer, count);
    const int64_t pos = FPosition;
    if (!ShiftTail(pos, pos + count, GetSize())) return 0;
    int64_t written = FHandle.WriteAt(pos, buffer, size_t(count));
    FPosition = pos + written;
    return int32_t(written);
}

int32_t TStateFileStream::Delete(int32_t count, bool journal) {
    const int64_t pos = FPosition;
    const int64_t size = GetSize();
    count = int32_t(std::clamp<int64_t>(count, 0, size - pos));
    if (count == 0 || !FHandle.IsValid()) return 0;
    if (journal) RecordChange(ckDelete, nullptr, count);
    if (!ShiftTail(pos + count, pos, size) || !FHandle.Resize(size - count)) return 0;
    FPosition = size - count; // unlike a memory document: the position ends at the end
    return count;
}

void TStateFileStream::GetInfos(TStateStreamInfos& infos) {
    infos.Size = GetSize();
    infos.FileName = FileName;
    infos.Description = "file directly read/written from disk";
    infos.Flag = DirectWrite;
    infos.Modified = IsModified();
}

} // namespace octaro
