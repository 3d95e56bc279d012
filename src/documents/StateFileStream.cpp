#include "StateFileStream.h"

#include <algorithm>
#include <cerrno>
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

void TStateFileStream::OpenHandle(std::string fileName, uint32_t access, uint32_t shareMode,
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

void TStateFileStream::ContinueAs(const std::string& fileName) {
    Reopen(fileName, FAccess, FShareMode);
    FileName = fileName;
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
    int64_t done = WriteAt(FPosition, buffer, size_t(count));
    FPosition += done;
    return int32_t(done);
}

int32_t TStateFileStream::Overwrite(const void* buffer, int32_t count, bool journal) {
    FEditError = 0;
    // a file another program shortened may leave the position past its end: nothing to overwrite
    count = int32_t(std::clamp<int64_t>(count, 0, std::max<int64_t>(GetSize() - FPosition, 0)));
    if (count == 0 || !FHandle.IsValid()) return 0;
    TChangePair change = journal ? PrepareChange(ckOverwrite, buffer, count) : TChangePair{};
    errno = 0;
    int32_t written = Write(buffer, count);
    FEditError = written == count ? 0 : (errno ? errno : EIO);
    CommitChange(std::move(change), written);
    return written;
}

TStateFileStream::TMove TStateFileStream::MoveBytes(int64_t from, int64_t to, int64_t length) {
    TMove move;
    if (length <= 0 || from == to) {
        move.Moved = std::max<int64_t>(length, 0);
        return move;
    }
    std::unique_ptr<uint8_t[]> chunk(new uint8_t[size_t(std::min(length, kShiftChunk))]);
    // moving up starts at the end, moving down at the start
    const bool up = to > from;
    while (move.Moved < length) {
        int64_t n = std::min(kShiftChunk, length - move.Moved);
        int64_t offset = up ? length - move.Moved - n : move.Moved;
        errno = 0;
        if (FHandle.ReadAt(from + offset, chunk.get(), size_t(n)) != n) {
            move.Error = errno ? errno : EIO;
            break;
        }
        if (WriteAt(to + offset, chunk.get(), size_t(n)) != n) {
            move.Error = errno ? errno : EIO;
            // a short write may have reached the chunk's own source when the shift is small
            move.SourceKept = WriteAt(from + offset, chunk.get(), size_t(n)) == n;
            break;
        }
        move.Moved += n;
    }
    return move;
}

bool TStateFileStream::UnmoveBytes(int64_t from, int64_t to, int64_t length, const TMove& move) {
    if (!move.SourceKept) return false;
    // the moved part lies whole at the leading end of the destination
    const int64_t at = to > from ? length - move.Moved : 0;
    return MoveBytes(to + at, from + at, move.Moved).Moved == move.Moved;
}

int32_t TStateFileStream::Refused(int error, bool restored) {
    FEditError = error ? error : EIO;
    if (!restored) FDamaged = true;
    return 0;
}

int32_t TStateFileStream::Insert(const void* buffer, int32_t count, bool journal) {
    FEditError = 0;
    if (count <= 0 || !FHandle.IsValid()) return 0;
    const int64_t pos = FPosition;
    const int64_t size = GetSize();
    // past the end an insert would leave a gap that undoing it could not take away
    if (pos > size) return Refused(EINVAL);
    TChangePair change = journal ? PrepareChange(ckInsert, buffer, count) : TChangePair{};
    // the room comes first: a full disk or a size limit refuses the insert before a byte moves
    if (!FHandle.Reserve(size + count)) return Refused(errno);
    const int64_t tail = size - pos;
    TMove move = MoveBytes(pos, pos + count, tail);
    if (move.Moved == tail) {
        errno = 0;
        if (WriteAt(pos, buffer, size_t(count)) != count) move.Error = errno ? errno : EIO;
    }
    if (move.Moved != tail || move.Error) {
        bool restored = UnmoveBytes(pos, pos + count, tail, move) && FHandle.Resize(size);
        return Refused(move.Error, restored);
    }
    FPosition = pos + count;
    CommitChange(std::move(change), count);
    return count;
}

int32_t TStateFileStream::Delete(int32_t count, bool journal) {
    FEditError = 0;
    const int64_t pos = FPosition;
    const int64_t size = GetSize();
    count = int32_t(std::clamp<int64_t>(count, 0, std::max<int64_t>(size - pos, 0)));
    if (count == 0 || !FHandle.IsValid()) return 0;
    // the deleted bytes are kept until the file is cut, so a failure can put them back
    TChangePair change = journal ? PrepareChange(ckDelete, nullptr, count) : TChangePair{};
    std::unique_ptr<uint8_t[]> own;
    uint8_t* removed = change.Undo ? change.Undo->Data.get() : nullptr;
    if (!removed) {
        own.reset(new uint8_t[size_t(count)]);
        removed = own.get();
    }
    if ((!change.Undo || change.Undo->Count != count) &&
        FHandle.ReadAt(pos, removed, size_t(count)) != count)
        return Refused(errno);
    const int64_t tail = size - pos - count;
    TMove move = MoveBytes(pos + count, pos, tail);
    if (move.Moved == tail && !FHandle.Resize(size - count)) move.Error = errno ? errno : EIO;
    if (move.Moved != tail || move.Error) {
        bool restored = UnmoveBytes(pos + count, pos, tail, move) &&
                        WriteAt(pos, removed, size_t(count)) == count;
        return Refused(move.Error, restored);
    }
    FPosition = size - count; // unlike a memory document: the position ends at the end
    CommitChange(std::move(change), count);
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
