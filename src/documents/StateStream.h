// A document's byte stream with its change journal, undo/redo, change markup and pattern search.
#pragma once

#include "ChangeMarkup.h"
#include "Stream.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace octaro {

enum TChangeKind : uint8_t {
    ckOverwrite = 0,
    ckInsert = 1,
    ckDelete = 2,
    ckCursor = 3,
};

struct TChangeRecord {
    TChangeKind Kind = ckCursor;
    int64_t Position = 0;
    int32_t Count = 0;               // 0 for cursor records
    std::unique_ptr<uint8_t[]> Data; // overwrite and insert records only
};

// One side of the journal; index 0 is the newest record.
class TSafeFileWriter;

class TChangeList {
public:
    int Count() const { return int(FItems.size()); }
    const TChangeRecord& operator[](int i) const { return *FItems[size_t(i)]; }
    TChangeRecord& operator[](int i) { return *FItems[size_t(i)]; }

private:
    friend class TStateStream;
    std::deque<std::unique_ptr<TChangeRecord>> FItems;
};

// The journal pair of one edit: made before the edit (it keeps the bytes the edit replaces) and
// entered once the edit has happened.
struct TChangePair {
    std::unique_ptr<TChangeRecord> Undo;
    std::unique_ptr<TChangeRecord> Redo;
};

struct TStateStreamInfos {
    int64_t Size = 0;
    std::string FileName;
    std::string Description;
    bool Flag = false; // DirectWrite, or ReadOnly for volumes
    bool Modified = false;
};

// What saving a document means for its kind.
enum TSaveMeaning : uint8_t {
    smWrittenInPlace = 0, // every edit is on the storage already: there is nothing to save
    smWritesFile = 1,     // the bytes live apart from their file until a save writes them
};

// Called during long searches with the bytes scanned and the bytes to scan; false cancels.
using TSearchProgress = std::function<bool(int64_t done, int64_t total)>;

class TStateStream : public TStream {
public:
    TStateStream();
    ~TStateStream() override;
    TStateStream(const TStateStream&) = delete;
    TStateStream& operator=(const TStateStream&) = delete;

    int64_t Seek(int64_t offset, uint16_t origin) override {
        return SeekState(offset, origin, false);
    }

    virtual void SetCacheSize(uint32_t size);
    virtual void RefreshCache();
    virtual int64_t GetPos();
    virtual void SetPos(int64_t pos);
    // False when the storage refused the change (a full disk, no memory left).
    virtual bool ApplyChange(const TChangeRecord& record, bool journal);
    // For ckCursor, `count` carries the position reached.
    virtual void RecordChange(TChangeKind kind, const void* data, int64_t count);
    virtual bool IsModified();
    virtual void LoadFromStateStream(TStateStream& source);
    virtual void LoadFromStream(TStream& source);
    virtual void SaveToStateStream(TStateStream& dest);
    virtual void SaveToStream(TStream& dest);
    virtual void SaveToFile(const std::string& fileName);
    virtual void LoadFromFile(const std::string& fileName);
    virtual int64_t SeekState(int64_t offset, uint16_t origin, bool journal) = 0;
    virtual int32_t Overwrite(const void* buffer, int32_t count, bool journal) = 0;
    virtual int32_t Insert(const void* buffer, int32_t count, bool journal) = 0;
    virtual int32_t Delete(int32_t count, bool journal) = 0;
    virtual int64_t FindForward(const void* pattern, int32_t count, bool maskEnabled,
                                uint8_t maskByte, int32_t range);
    virtual int64_t FindBackward(const void* pattern, int32_t count, bool maskEnabled,
                                 uint8_t maskByte, int32_t range);
    // False when there was nothing to do or the storage refused; the journal then stays put.
    virtual bool Undo();
    virtual bool Redo();
    virtual void GetInfos(TStateStreamInfos& infos) = 0;
    // The errno value of the last edit the storage refused (a full disk, a size limit, a
    // read-only handle), 0 when the last edit went through. A refused edit changed nothing.
    virtual int EditError() const { return 0; }
    // Set when a refused edit could not put the storage back as it was.
    virtual bool Damaged() const { return false; }

    // --- what each kind of document means to the commands ---
    virtual TSaveMeaning SaveMeaning() const { return smWrittenInPlace; }
    // Whether the bytes can be saved to another file ("save as", "save a copy").
    virtual bool CanSaveCopy() const { return true; }
    // Goes on as the file `fileName`, which SaveToFile has just written.
    virtual void ContinueAs(const std::string& fileName) { FileName = fileName; }
    // The SCRIPT.STREAMTYPE code a script sees: 0 for a document written in place, 1 for one
    // held in memory.
    virtual uint8_t ScriptStreamType() const { return 0; }
    // The SCRIPT.ID_STREAMHANDLE a script sees: a file written in place shows its open file; no
    // address of ours reaches a script, so the others show 0.
    virtual int32_t ScriptStreamHandle() const { return 0; }
    // Writes the edits the storage has not taken yet; false while some are still unwritten.
    virtual bool Flush() { return true; }
    // Gives up the edits Flush could not write: no later write-back tries them again.
    virtual void DiscardUnwritten() {}

    // Reads up to `count` bytes at `pos` and leaves the position where it is; the result is the
    // bytes read, 0 outside the stream. Not const: the plain read moves and restores the
    // position, and a volume may load its window.
    int64_t ReadAt(int64_t pos, void* buffer, int64_t count);

    void ClearHistory();
    void SetHistoryIndex(int index);
    void SetHistoryLimit(int limit);
    void DeleteChange(int index);
    void UpdateChangeMarkup();
    bool IsChanged(int64_t pos) const { return FChangedPositions.Contains(pos); }

    const TChangeList& UndoList() const { return FUndoList; }
    const TChangeList& RedoList() const { return FRedoList; }
    int HistoryIndex() const { return FHistoryIndex; }
    int HistoryLimit() const { return FHistoryLimit; }
    bool CanUndo() const { return FHistoryIndex + 1 < FUndoList.Count(); }
    bool CanRedo() const { return FHistoryIndex > 0; }
    const TChangedPositions& ChangedPositions() const { return FChangedPositions; }
    uint32_t CacheSize() const { return FCacheSize; }
    int64_t CachePos() const { return FCachePos; }
    int32_t CacheFill() const { return FCacheFill; }
    const uint8_t* Cache() const { return FCache.get(); }

    bool DirectWrite = false;
    std::string FileName;
    uint16_t GroupThresh = 32;
    TSearchProgress OnSearchProgress; // optional

protected:
    // Reads `count` bytes at `pos`; the result is the bytes read. The position stays where it
    // was: the default positions the stream, reads, and puts the position back.
    virtual int64_t ReadBlock(int64_t pos, uint8_t* buffer, int64_t count);
    // The bytes [pos, pos + count) in place (memory, or a mapped view valid until the next call),
    // or nullptr to have the search read them with ReadBlock.
    virtual const uint8_t* ViewInPlace(int64_t pos, int64_t count) { return nullptr; }
    // True when the bytes are zero for sure without reading them (memory never touched).
    virtual bool KnownZero(int64_t pos, int64_t count) const { return false; }
    void SaveKeepingHoles(TSafeFileWriter& writer);
    // How many bytes the search takes at a time: large for views, cache-sized for reads.
    virtual int64_t SearchChunk() const { return int64_t(1) << 20; }
    // Reads Count bytes at the position, in pieces a 32-bit Read can carry.
    int64_t ReadFully(uint8_t* buffer, int64_t count);
    // The journal pair of an edit of `count` bytes at the position, before the edit is made.
    TChangePair PrepareChange(TChangeKind kind, const void* data, int32_t count);
    // Enters a prepared pair for the `done` bytes the edit changed; none, no row.
    void CommitChange(TChangePair change, int32_t done);

    std::unique_ptr<uint8_t[]> FCache;
    uint32_t FCacheSize = 0;
    int64_t FCachePos = 0;
    int32_t FCacheFill = 0;

private:
    struct TScanBuffer {
        std::unique_ptr<uint8_t[]> Bytes;
        int64_t Size = 0;
    };
    template <class ScanFn>
    int64_t ScanBlock(int64_t pos, int64_t& count, TScanBuffer& scratch, ScanFn scan);
    void InsertPair(std::unique_ptr<TChangeRecord> undo, std::unique_ptr<TChangeRecord> redo);
    std::unique_ptr<TChangeRecord> MakeRecord(TChangeKind kind, int64_t pos, int32_t count);

    TChangeList FUndoList;
    TChangeList FRedoList;
    int FHistoryIndex = 0;
    int FHistoryLimit = 2048;
    TChangedPositions FChangedPositions;
};

} // namespace octaro
