/*
 * Keeps the whole document in one TMemoryBlock with its own position, so reads and edits are
 * memcpy and memmove inside that block. Positions are clamped into [0, size] rather than refused.
 * Edits hand the journal its records through PrepareChange before memory changes and CommitChange
 * after. Loading goes through LoadAll, which fills a fresh block of zeros piece by piece, skips
 * the holes a source reports and lets OnLoadProgress cancel. Saving copies out in pieces of at
 * most 1 GiB, so each count fits an int32.
 */
#include "StateMemoryStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace octaro {

// A negative size is ignored, and shrinking pulls the position back to the new end.
void TStateMemoryStream::SetSize(int64_t newSize) {
    if (newSize < 0 || newSize == GetSize()) return;
    FMemory.Resize(size_t(newSize));
    FPosition = std::min(FPosition, newSize);
}

void TStateMemoryStream::SetPos(int64_t pos) {
    FPosition = std::clamp<int64_t>(pos, 0, GetSize());
}

// Unlike the file stream, a seek before the start or past the end is clamped, never refused: at
// size 10, a seek of -4 from the start lands on 0 and a seek of 15 lands on 10. The journal
// records the position reached.
int64_t TStateMemoryStream::SeekState(int64_t offset, uint16_t origin, bool journal) {
    const int64_t old = FPosition;
    int64_t base = origin == soCurrent ? FPosition : origin == soEnd ? GetSize() : 0;
    FPosition = std::clamp<int64_t>(base + offset, 0, GetSize());
    if (journal) RecordChange(ckCursor, &old, FPosition);
    return FPosition;
}

// Reads only what lies between the position and the end.
int32_t TStateMemoryStream::Read(void* buffer, int32_t count) {
    count = int32_t(std::clamp<int64_t>(count, 0, Left()));
    std::memcpy(buffer, FMemory.Data() + FPosition, size_t(count));
    FPosition += count;
    return count;
}

// Reads at an explicit offset without moving the position, which PrepareChange relies on when it
// keeps the old bytes.
int64_t TStateMemoryStream::ReadBlock(int64_t pos, uint8_t* buffer, int64_t count) {
    if (pos < 0 || pos >= GetSize()) return 0;
    count = std::min(count, GetSize() - pos);
    std::memcpy(buffer, FMemory.Data() + pos, size_t(count));
    return count;
}

// Unlike Overwrite, a plain write past the end grows the block, and nothing is journalled.
int32_t TStateMemoryStream::Write(const void* buffer, int32_t count) {
    if (count <= 0) return 0;
    if (FPosition + count > GetSize()) FMemory.Resize(size_t(FPosition + count));
    std::memcpy(FMemory.Data() + FPosition, buffer, size_t(count));
    FPosition += count;
    return count;
}

// Never grows the document: at size 10 and position 8, a request for 5 bytes writes 2. The undo
// record copies the old bytes before memcpy replaces them.
int32_t TStateMemoryStream::Overwrite(const void* buffer, int32_t count, bool journal) {
    count = int32_t(std::clamp<int64_t>(count, 0, Left()));
    if (count == 0) return 0;
    TChangePair change = journal ? PrepareChange(ckOverwrite, buffer, count) : TChangePair{};
    std::memcpy(FMemory.Data() + FPosition, buffer, size_t(count));
    FPosition += count;
    CommitChange(std::move(change), count);
    return count;
}

int32_t TStateMemoryStream::Insert(const void* buffer, int32_t count, bool journal) {
    if (count <= 0) return 0;
    TChangePair change = journal ? PrepareChange(ckInsert, buffer, count) : TChangePair{};
    // The tail length is taken before the block grows.
    const size_t tail = size_t(Left());
    // the tail moves once: growing first keeps the copy inside one allocation; when memory runs
    // out the block stays as it was and nothing is journalled
    FMemory.Resize(FMemory.Size() + size_t(count));
    // The pointer is taken only after Resize, which may move the block.
    uint8_t* at = FMemory.Data() + FPosition;
    std::memmove(at + count, at, tail);
    std::memcpy(at, buffer, size_t(count));
    FPosition += count;
    CommitChange(std::move(change), count);
    return count;
}

int32_t TStateMemoryStream::Delete(int32_t count, bool journal) {
    count = int32_t(std::clamp<int64_t>(count, 0, Left()));
    if (count == 0) return 0;
    // The undo record reads the doomed bytes now, before the memmove below covers them.
    TChangePair change = journal ? PrepareChange(ckDelete, nullptr, count) : TChangePair{};
    uint8_t* at = FMemory.Data() + FPosition;
    // The tail slides down over the deleted range, and the position stays where the deletion
    // began.
    std::memmove(at, at + count, size_t(Left() - count));
    FMemory.Resize(FMemory.Size() - size_t(count));
    CommitChange(std::move(change), count);
    return count;
}

// the watcher of a load hears of it this often
constexpr int64_t kLoadPiece = int64_t(32) << 20;

// Example with size 100 MiB, where nextData(0) gives {40 MiB, 60 MiB}: the hole loop reports 32
// and 40 MiB, the reads fill 40 to 60 MiB, and then nextData(60 MiB) is asked for the next run. A
// failed read keeps the bytes read so far, leaves the position at their end and raises.
template <class DataFn, class ReadFn>
void TStateMemoryStream::LoadAll(int64_t size, DataFn nextData, ReadFn read) {
    // read straight into a block of zeros: no second copy of a large file, and the file's holes
    // cost neither reading nor memory
    FMemory.Renew(size_t(size));
    for (int64_t done = 0; done < size;) {
        const auto [from, to] = nextData(done);
        const int64_t start = std::min(from, size);
        while (done < start) // a hole: told of as it passes
            done = Loaded(std::min(start, done + kLoadPiece), size);
        int64_t end = std::min(to, size);
        if (end <= done) end = size; // a source that tells nothing more is read on
        while (done < end) {
            int64_t got = read(done, FMemory.Data() + done, std::min(end - done, kLoadPiece));
            if (got <= 0) {
                FMemory.Resize(size_t(done));
                FPosition = done;
                throw EFileStreamError("Stream read error");
            }
            done = Loaded(done + got, size);
        }
    }
    FPosition = size;
}

// Returns done unchanged, so callers advance with it; a cancel empties the block before raising.
int64_t TStateMemoryStream::Loaded(int64_t done, int64_t size) {
    if (OnLoadProgress && !OnLoadProgress(done, size)) {
        FMemory.Resize(0);
        FPosition = 0;
        throw ELoadCancelled("Load cancelled");
    }
    return done;
}

void TStateMemoryStream::LoadFromStream(TStream& source) {
    source.Seek(0, soBeginning);
    const int64_t size = source.GetSize();
    // Every byte of a plain stream counts as data. The read offset is ignored because the source
    // is read in order from its start.
    LoadAll(
        size, [size](int64_t pos) { return std::pair(pos, size); },
        [&source](int64_t, uint8_t* buffer, int64_t count) {
            return int64_t(source.Read(buffer, int32_t(std::min<int64_t>(count, 1 << 30))));
        });
}

void TStateMemoryStream::LoadFromFile(const std::string& fileName) {
    TFileStream file(fileName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     TDisposition::OpenExisting);
    const TFile& handle = file.File();
    const int64_t size = handle.Size();
    // where the file has data, from pos on; a file system that cannot tell has data everywhere,
    // and data that went away meanwhile is a read error at the end
    const auto nextData = [&handle, size](int64_t pos) {
        // SEEK_DATA finds the next data at or after pos; ENXIO means none is left, so the rest of
        // the file is hole.
        const off_t data = lseek(handle.Descriptor(), pos, SEEK_DATA);
        if (data < 0 && errno == ENXIO) return std::pair(size, size); // holes to the end
        if (data < 0) return std::pair(pos, size);
        // The run of data ends at the next hole, or at the file's end when the hole cannot be
        // found.
        const off_t hole = lseek(handle.Descriptor(), data, SEEK_HOLE);
        return std::pair(int64_t(data), hole < 0 ? size : int64_t(hole));
    };
    LoadAll(size, nextData, [&handle](int64_t pos, uint8_t* buffer, int64_t count) {
        return handle.ReadAt(pos, buffer, size_t(std::min<int64_t>(count, 1 << 30)));
    });
    // shortened meanwhile: its last bytes were taken for a hole
    if (handle.Size() < size) throw EFileStreamError("Stream read error");
}

void TStateMemoryStream::SaveToStream(TStream& dest) {
    const int64_t size = GetSize();
    for (int64_t done = 0; done < size;) {
        // Pieces of at most 1 GiB keep each count within int32, and a short write raises.
        int32_t piece = int32_t(std::min<int64_t>(size - done, 1 << 30));
        if (dest.Write(FMemory.Data() + done, piece) != piece)
            throw EFileStreamError("Stream write error");
        done += piece;
    }
}

void TStateMemoryStream::SaveToStateStream(TStateStream& dest) {
    const int64_t size = GetSize();
    for (int64_t done = 0; done < size;) {
        int32_t piece = int32_t(std::min<int64_t>(size - done, 1 << 30));
        // Each piece is inserted unjournalled at the destination's position, one after another.
        if (dest.Insert(FMemory.Data() + done, piece, false) != piece)
            throw EFileStreamError("Stream write error");
        done += piece;
    }
}

void TStateMemoryStream::GetInfos(TStateStreamInfos& infos) {
    struct stat st {};
    infos.Size = GetSize();
    infos.FileName = FileName;
    // The description depends on whether the named file exists on disk at the moment of asking.
    infos.Description = !FileName.empty() && stat(FileName.c_str(), &st) == 0
                            ? "file loaded in memory"
                            : "memory data";
    infos.Flag = DirectWrite;
    infos.Modified = IsModified();
}

} // namespace octaro
