/*
 * Gives every document stream the machinery above its storage: a read-ahead window, offset reads
 * built on ReadBlock, an undo/redo journal, and generic load and save. The journal is two parallel
 * lists: entry i of FUndoList undoes what entry i of FRedoList redoes. New pairs go in at
 * FHistoryIndex, entries from that index on are in force, and the oldest sit at the end. An edit
 * calls PrepareChange before touching storage and CommitChange with the count it really changed.
 * Each journal change rebuilds FChangedPositions, which IsModified reads.
 */
#include "StateStream.h"

#include "PatternSearch.h"
#include "SafeFileWriter.h"
#include "platform/MappedView.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace octaro {

namespace {

constexpr int64_t kCopyChunk = int64_t(4) << 20;
constexpr int64_t kZeroStretch = int64_t(256) << 20;

// Moves `size` bytes a chunk at a time from read(pos, buffer, count) to write(buffer, count);
// a short transfer raises, so a save never reports success with bytes missing.
template <class ReadFn, class WriteFn>
void CopyInChunks(int64_t size, ReadFn read, WriteFn write) {
    // The buffer is never larger than the data, and a read that yields nothing raises instead of
    // looping forever.
    std::vector<uint8_t> chunk(static_cast<size_t>(std::min(size, kCopyChunk)));
    for (int64_t pos = 0; pos < size;) {
        int64_t got = read(pos, chunk.data(), std::min(size - pos, kCopyChunk));
        if (got <= 0) throw EFileStreamError("Stream read error");
        if (write(chunk.data(), int32_t(got)) != got) throw EFileStreamError("Stream write error");
        pos += got;
    }
}

} // namespace

TStateStream::TStateStream() {
    // the window is cut to the stream's size, which is 0 until the descendant opens its storage
    FCache.reset(new uint8_t[1]);
}

// Clearing the history releases every journal record.
TStateStream::~TStateStream() {
    ClearHistory();
}

// --- read-ahead window ---------------------------------------------------------------------------

void TStateStream::SetCacheSize(uint32_t size) {
    // The old window is freed before the new one is allocated, so both never exist at once.
    FCache.reset();
    // Sizes of 2 GiB and more turn negative as int32 and are capped to INT32_MAX, then to the
    // stream's size: a request for 4096 over a 1000-byte stream gives a 1000-byte window. At least
    // one byte is allocated.
    if (int32_t(size) < 0) size = INT32_MAX;
    int64_t streamSize = GetSize();
    if (int64_t(size) > streamSize) size = uint32_t(std::max<int64_t>(streamSize, 0));
    FCache.reset(new uint8_t[std::max<uint32_t>(size, 1)]);
    FCacheSize = size;
    RefreshCache();
}

// Read advances the position, so the position is put back to where the window starts. FCacheFill
// holds what was really read, which is short near the end.
void TStateStream::RefreshCache() {
    FCachePos = GetPos();
    FCacheFill = Read(FCache.get(), int32_t(FCacheSize));
    SetPos(FCachePos);
}

// Not journalled, because asking for the position is no cursor move.
int64_t TStateStream::GetPos() {
    return SeekState(0, soCurrent, false);
}

void TStateStream::SetPos(int64_t pos) {
    SeekState(pos, soBeginning, false);
}

// Read takes int32 counts, so larger requests are split. A short or failed read ends the loop and
// returns the count so far.
int64_t TStateStream::ReadFully(uint8_t* buffer, int64_t count) {
    int64_t done = 0;
    while (done < count) {
        int32_t piece = int32_t(std::min<int64_t>(count - done, INT32_MAX));
        int32_t got = Read(buffer + done, piece);
        if (got <= 0) break;
        done += got;
    }
    return done;
}

// Fallback for storage without offset reads: the caller's position is saved before the read and
// restored after it.
int64_t TStateStream::ReadBlock(int64_t pos, uint8_t* buffer, int64_t count) {
    const int64_t keep = GetPos();
    SetPos(pos);
    const int64_t done = ReadFully(buffer, count);
    SetPos(keep);
    return done;
}

// Negative, out-of-range or empty requests read nothing. A request running past the end is cut at
// the end, and a negative result from ReadBlock becomes 0.
int64_t TStateStream::ReadAt(int64_t pos, void* buffer, int64_t count) {
    const int64_t size = GetSize();
    if (pos < 0 || pos >= size || count <= 0) return 0;
    count = std::min(count, size - pos);
    return std::max<int64_t>(ReadBlock(pos, static_cast<uint8_t*>(buffer), count), 0);
}

// --- journal -------------------------------------------------------------------------------------

std::unique_ptr<TChangeRecord> TStateStream::MakeRecord(TChangeKind kind, int64_t pos,
                                                        int32_t count) {
    auto record = std::make_unique<TChangeRecord>();
    record->Kind = kind;
    record->Position = pos;
    record->Count = count;
    return record;
}

// Both records carry the current position. An overwrite's undo holds the bytes now in the stream,
// and its redo holds the new bytes. An insert is undone by a bare delete of count bytes, and a
// delete by inserting the bytes now in the stream. A negative count or ckCursor gives an empty
// pair, which CommitChange ignores.
TChangePair TStateStream::PrepareChange(TChangeKind kind, const void* data, int32_t count) {
    const int64_t pos = GetPos();
    TChangePair change;
    if (count < 0) return change;
    auto withCopy = [&](TChangeKind k) {
        auto record = MakeRecord(k, pos, count);
        // At least one byte is allocated, so a zero count still gets a buffer.
        record->Data.reset(new uint8_t[size_t(std::max(count, 1))]);
        std::memcpy(record->Data.get(), data, size_t(count));
        return record;
    };
    auto withStreamBytes = [&](TChangeKind k) {
        auto record = MakeRecord(k, pos, count);
        record->Data.reset(new uint8_t[size_t(std::max(count, 1))]);
        int64_t got = ReadBlock(pos, record->Data.get(), count);
        // Near the end the stream may hold fewer bytes than asked, and the record keeps only
        // those.
        record->Count = int32_t(std::max<int64_t>(got, 0));
        return record;
    };
    switch (kind) {
    case ckOverwrite:
        change.Undo = withStreamBytes(ckOverwrite);
        change.Redo = withCopy(ckOverwrite);
        break;
    case ckInsert:
        change.Undo = MakeRecord(ckDelete, pos, count);
        change.Redo = withCopy(ckInsert);
        break;
    case ckDelete:
        change.Undo = withStreamBytes(ckInsert);
        change.Redo = MakeRecord(ckDelete, pos, count);
        break;
    case ckCursor:
        break;
    }
    // ReadBlock may have moved the position, and the edit that follows must start at pos.
    SetPos(pos);
    return change;
}

void TStateStream::CommitChange(TChangePair change, int32_t done) {
    if (!change.Undo || done <= 0) return;
    // a short edit journals only the bytes it changed
    done = std::min({done, change.Undo->Count, change.Redo->Count});
    change.Undo->Count = done;
    change.Redo->Count = done;
    InsertPair(std::move(change.Undo), std::move(change.Redo));
    UpdateChangeMarkup();
}

void TStateStream::RecordChange(TChangeKind kind, const void* data, int64_t count) {
    if (kind != ckCursor) {
        // Counts beyond int32 are not journalled at all; any other change is assumed done in full.
        if (count <= 0 || count > INT32_MAX) return;
        CommitChange(PrepareChange(kind, data, int32_t(count)), int32_t(count));
        return;
    }
    // a run of cursor moves inside the threshold collapses into one record
    const int64_t reached = count;
    if (FUndoList.Count() > 0) {
        TChangeRecord& current = FUndoList[FHistoryIndex];
        // Example: when the record at the index is a cursor at 100, a move to 100 + GroupThresh
        // only updates it, while a move one byte farther adds a new pair.
        if (current.Kind == ckCursor && current.Position - GroupThresh <= reached &&
            reached <= current.Position + GroupThresh) {
            current.Position = reached;
            return;
        }
    }
    InsertPair(MakeRecord(ckCursor, reached, 0), MakeRecord(ckCursor, reached, 0));
    UpdateChangeMarkup();
}

void TStateStream::InsertPair(std::unique_ptr<TChangeRecord> undo,
                              std::unique_ptr<TChangeRecord> redo) {
    // The pair goes in at the history index, so undone pairs before it stay in both lists.
    FUndoList.FItems.insert(FUndoList.FItems.begin() + FHistoryIndex, std::move(undo));
    FRedoList.FItems.insert(FRedoList.FItems.begin() + FHistoryIndex, std::move(redo));
    // The oldest pairs, at the end, drop out until the limit holds.
    while (FUndoList.Count() > FHistoryLimit) {
        FUndoList.FItems.pop_back();
        FRedoList.FItems.pop_back();
    }
    SetHistoryIndex(FHistoryIndex);
}

// Replays one record. Returns false when the storage changed fewer bytes than the record holds.
bool TStateStream::ApplyChange(const TChangeRecord& record, bool journal) {
    bool done = true;
    switch (record.Kind) {
    case ckOverwrite:
        SetPos(record.Position);
        done = Overwrite(record.Data.get(), record.Count, journal) == record.Count;
        break;
    // inserting and deleting leave the position at the end of the stream
    case ckInsert:
        SetPos(record.Position);
        // A stream that cannot put its position at the record's offset fails here rather than
        // inserting elsewhere.
        done = GetPos() == record.Position &&
               Insert(record.Data.get(), record.Count, journal) == record.Count;
        SetPos(GetSize());
        break;
    case ckDelete:
        SetPos(record.Position);
        done = Delete(record.Count, journal) == record.Count;
        SetPos(GetSize());
        break;
    case ckCursor:
        SetPos(record.Position);
        break;
    }
    UpdateChangeMarkup();
    return done;
}

bool TStateStream::Undo() {
    if (!CanUndo()) return false;
    // A failed replay leaves the index where it was, so the record stays in force.
    if (!ApplyChange(FUndoList[FHistoryIndex], false)) return false;
    SetHistoryIndex(FHistoryIndex + 1);
    // the undone change is no longer in force: its bytes lose their tint now
    UpdateChangeMarkup();
    return true;
}

bool TStateStream::Redo() {
    if (!CanRedo()) return false;
    // The pair just before the index is the most recently undone one.
    if (!ApplyChange(FRedoList[FHistoryIndex - 1], false)) return false;
    SetHistoryIndex(FHistoryIndex - 1);
    UpdateChangeMarkup();
    return true;
}

void TStateStream::ClearHistory() {
    FUndoList.FItems.clear();
    FRedoList.FItems.clear();
    FHistoryIndex = 0;
    UpdateChangeMarkup();
}

void TStateStream::SetHistoryIndex(int index) {
    // The index stays within both the limit and the last entry, and is 0 for an empty journal.
    index = std::min(index, FHistoryLimit);
    index = std::min(index, FUndoList.Count() - 1);
    FHistoryIndex = std::max(index, 0);
}

void TStateStream::SetHistoryLimit(int limit) {
    // A negative limit means no history, and the oldest entries go first.
    FHistoryLimit = std::max(limit, 0);
    while (FUndoList.Count() > FHistoryLimit) {
        FUndoList.FItems.pop_back();
        FRedoList.FItems.pop_back();
    }
    SetHistoryIndex(FHistoryIndex);
    UpdateChangeMarkup();
}

void TStateStream::DeleteChange(int index) {
    if (index < 0 || index >= FUndoList.Count()) return;
    FUndoList.FItems.erase(FUndoList.FItems.begin() + index);
    FRedoList.FItems.erase(FRedoList.FItems.begin() + index);
    // Removing an entry before the index shifts the index down, so it keeps pointing at the same
    // record.
    if (index < FHistoryIndex) --FHistoryIndex;
    SetHistoryIndex(FHistoryIndex);
    UpdateChangeMarkup();
}

void TStateStream::UpdateChangeMarkup() {
    FChangedPositions.Clear();
    // Only entries in force, from the index to the oldest, mark bytes as changed; cursor records
    // mark none.
    for (int i = FUndoList.Count() - 1; i >= FHistoryIndex; --i) {
        const TChangeRecord& record = FUndoList[i];
        if (record.Kind != ckCursor) FChangedPositions.Add(record.Position, record.Count);
    }
    FChangedPositions.Rebuild();
}

bool TStateStream::IsModified() {
    // the markup is rebuilt after every change to the journal, so it is current here
    return !FChangedPositions.Empty() && !DirectWrite;
}

// --- loading and saving --------------------------------------------------------------------------

void TStateStream::LoadFromStream(TStream& source) {
    // The stream is emptied, then each chunk is inserted unjournalled at the growing position, so
    // chunks land in order. The read offset is ignored because the source is read sequentially
    // from its start.
    SetSize(0);
    SetPos(0);
    source.Seek(0, soBeginning);
    CopyInChunks(
        source.GetSize(),
        [&](int64_t, uint8_t* b, int64_t n) { return source.Read(b, int32_t(n)); },
        [&](const uint8_t* b, int32_t n) { return Insert(b, n, false); });
}

void TStateStream::LoadFromStateStream(TStateStream& source) {
    SetSize(0);
    SetPos(0);
    source.SeekState(0, soBeginning, false);
    // The source is read through its ReadBlock at explicit offsets, so its position does not
    // affect the copy.
    CopyInChunks(
        source.GetSize(),
        [&](int64_t p, uint8_t* b, int64_t n) { return source.ReadBlock(p, b, n); },
        [&](const uint8_t* b, int32_t n) { return Insert(b, n, false); });
}

void TStateStream::SaveToStream(TStream& dest) {
    SeekState(0, soBeginning, false);
    // Bytes are taken by offset through ReadBlock, so the copy does not depend on this stream's
    // position.
    CopyInChunks(
        GetSize(), [&](int64_t p, uint8_t* b, int64_t n) { return ReadBlock(p, b, n); },
        [&](const uint8_t* b, int32_t n) { return dest.Write(b, n); });
}

void TStateStream::SaveToStateStream(TStateStream& dest) {
    SeekState(0, soBeginning, false);
    CopyInChunks(
        GetSize(), [&](int64_t p, uint8_t* b, int64_t n) { return ReadBlock(p, b, n); },
        [&](const uint8_t* b, int32_t n) { return dest.Insert(b, n, false); });
}

void TStateStream::LoadFromFile(const std::string& fileName) {
    // The file is shared for reading and writing while it loads.
    TFileStream file(fileName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     TDisposition::OpenExisting);
    LoadFromStream(file);
}

// Over a file with holes (a disk image) the runs of zeros stay holes, so that the saved file
// takes no more room than the old one.
void TStateStream::SaveKeepingHoles(TSafeFileWriter& writer) {
    // Example: an image of 1 GiB starting with 600 MiB of zeros gets two 256 MiB holes. The third
    // 256 MiB stretch holds data, so 4 MiB holes follow up to 600 MiB, with the large stretch
    // tried again after each one. The first chunk with data clears afterHole.
    const int64_t size = GetSize();
    std::vector<uint8_t> chunk;
    // a large stretch is tried after a hole only: asking for one costs as much as it is long
    bool afterHole = true;
    for (int64_t pos = 0; pos < size;) {
        const int64_t stretch = std::min(size - pos, kZeroStretch);
        if (afterHole && KnownZero(pos, stretch)) {
            writer.Hole(pos, stretch);
            pos += stretch;
            continue;
        }
        const int64_t n = std::min(size - pos, kCopyChunk);
        afterHole = KnownZero(pos, n);
        if (afterHole) {
            writer.Hole(pos, n);
            pos += n;
            continue;
        }
        // A mapped view of a file another program shortened meanwhile raises a bus error: the
        // bytes are then read, and a short read fails the save.
        int error = 0;
        // The view is used when the storage offers one. Without one, or when the guarded write
        // faults, the bytes are read into chunk and written from there.
        const uint8_t* view = ViewInPlace(pos, n);
        if (!view || !RunGuardedAgainstBusErrors(
                         [&] { error = writer.TryWriteKeepingHoles(pos, view, n); })) {
            chunk.resize(size_t(n));
            if (ReadBlock(pos, chunk.data(), n) != n) throw EFileStreamError("Stream read error");
            error = writer.TryWriteKeepingHoles(pos, chunk.data(), n);
        }
        // The writer raises the write error.
        if (error) writer.RaiseWriteError(error);
        pos += n;
    }
    writer.EndAt(size);
}

void TStateStream::SaveToFile(const std::string& fileName) {
    // the old file stays whole until the new content is complete on disk
    TSafeFileWriter writer(fileName);
    try {
        // Writers that keep holes get the hole-aware path, and others get a plain stream copy.
        if (writer.KeepsHoles())
            SaveKeepingHoles(writer);
        else
            SaveToStream(writer.Stream());
        writer.Commit();
    } catch (const EFileStreamError&) {
        // The new content is given up, and the error goes on to the caller.
        writer.Abandon();
        throw;
    }
}

} // namespace octaro
