// A document edited in place: every read goes to the file and every edit is written at once.
#pragma once

#include "StateStream.h"
#include "platform/MappedView.h"

namespace octaro {

class TStateFileStream : public TStateStream {
public:
    // Without a file; CreateNew or Reopen opens one.
    TStateFileStream() = default;
    // Opens an existing file for reading and writing, shared for reading and writing.
    explicit TStateFileStream(const std::string& fileName);

    void Reopen(const std::string& fileName, uint32_t access, uint32_t shareMode);
    void CreateNew(const std::string& fileName, uint32_t shareMode);

    int64_t GetSize() override;
    void SetSize(int64_t newSize) override;
    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t SeekState(int64_t offset, uint16_t origin, bool journal) override;
    int32_t Overwrite(const void* buffer, int32_t count, bool journal) override;
    int32_t Insert(const void* buffer, int32_t count, bool journal) override;
    int32_t Delete(int32_t count, bool journal) override;
    void GetInfos(TStateStreamInfos& infos) override;
    // Editing goes on in the new file, with its share mode and access: the journal starts anew.
    void ContinueAs(const std::string& fileName) override;

    // Whether a file is open (the handle is valid).
    bool IsOpen() const { return FHandle.IsValid(); }
    const TFile& Handle() const { return FHandle; }
    const std::string& OpenedPath() const { return FOpenedPath; }
    uint32_t ShareMode() const { return FShareMode; }
    uint32_t Access() const { return FAccess; }
    // The errno value (or kSharingViolation) of the last failed open, 0 after a success.
    int OpenError() const { return FOpenError; }
    int32_t ScriptStreamHandle() const override { return FHandle.Descriptor(); }
    int EditError() const override { return FEditError; }
    bool Damaged() const override { return FDamaged; }

protected:
    int64_t ReadBlock(int64_t pos, uint8_t* buffer, int64_t count) override;
    // Searches scan the file's pages where they lie in the page cache, without copying them.
    const uint8_t* ViewInPlace(int64_t pos, int64_t count) override;
    int64_t SearchChunk() const override { return int64_t(64) << 20; }
    // Every write of the edits goes through here (a test stands a failing disk in for it).
    virtual int64_t WriteAt(int64_t pos, const void* buffer, size_t count) {
        return FHandle.WriteAt(pos, buffer, count);
    }

private:
    // Takes the name by value: callers may pass OpenedPath(), which the open clears.
    void OpenHandle(std::string fileName, uint32_t access, uint32_t shareMode,
                    TDisposition disposition);
    struct TMove {
        int64_t Moved = 0;      // counted from the leading end
        int Error = 0;          // errno of the failed read or write
        bool SourceKept = true; // a chunk whose write failed was put back at its source
    };
    // Moves `length` bytes from `from` to `to` a bounded chunk at a time, the leading end first so
    // no byte is overwritten before it has moved; stops at the first failed read or write.
    TMove MoveBytes(int64_t from, int64_t to, int64_t length);
    // Puts back the bytes of a MoveBytes(from, to, length) that stopped part of the way.
    bool UnmoveBytes(int64_t from, int64_t to, int64_t length, const TMove& move);
    // Records a refused edit; the result is what the edit returns.
    int32_t Refused(int error, bool restored = true);

    TFile FHandle;
    TMappedView FView;
    std::string FOpenedPath;
    uint32_t FShareMode = FILE_SHARE_READ | FILE_SHARE_WRITE;
    uint32_t FAccess = GENERIC_READ | GENERIC_WRITE;
    int FOpenError = 0;
    int FEditError = 0;
    bool FDamaged = false;
    int64_t FPosition = 0;
};

} // namespace octaro
