// A document whose bytes live in one block of memory; the file on disk changes only on save.
#pragma once

#include "MemoryBlock.h"
#include "StateStream.h"

#include <functional>

namespace octaro {

class TStateMemoryStream : public TStateStream {
public:
    TStateMemoryStream() = default;

    int64_t GetSize() override { return int64_t(FMemory.Size()); }
    void SetSize(int64_t newSize) override;
    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    void SetPos(int64_t pos) override;
    void LoadFromStream(TStream& source) override;
    void LoadFromFile(const std::string& fileName) override;
    void SaveToStateStream(TStateStream& dest) override;
    void SaveToStream(TStream& dest) override;
    int64_t SeekState(int64_t offset, uint16_t origin, bool journal) override;
    int32_t Overwrite(const void* buffer, int32_t count, bool journal) override;
    int32_t Insert(const void* buffer, int32_t count, bool journal) override;
    int32_t Delete(int32_t count, bool journal) override;
    void GetInfos(TStateStreamInfos& infos) override;
    TSaveMeaning SaveMeaning() const override { return smWritesFile; }
    uint8_t ScriptStreamType() const override { return 1; }

    uint8_t* Memory() { return FMemory.Data(); }
    bool KnownZeroAt(int64_t pos, int64_t count) const { return KnownZero(pos, count); }

    // Told how much of a load is done; false stops it: the memory goes back and ELoadCancelled
    // is raised.
    std::function<bool(int64_t done, int64_t total)> OnLoadProgress;
    int64_t Position() const { return FPosition; }

protected:
    int64_t ReadBlock(int64_t pos, uint8_t* buffer, int64_t count) override;
    const uint8_t* ViewInPlace(int64_t pos, int64_t count) override {
        return pos >= 0 && count >= 0 && pos + count <= GetSize() ? FMemory.Data() + pos : nullptr;
    }
    int64_t SearchChunk() const override { return int64_t(64) << 20; }
    bool KnownZero(int64_t pos, int64_t count) const override {
        return pos >= 0 && count > 0 && FMemory.Untouched(size_t(pos), size_t(count));
    }

private:
    int64_t Left() const { return int64_t(FMemory.Size()) - FPosition; }
    // Fills a new block of zeros from `read(offset, buffer, count)`, which returns the bytes
    // read, where `nextData(offset)` says the source holds data: {start, end} from the offset on.
    template <class DataFn, class ReadFn>
    void LoadAll(int64_t size, DataFn nextData, ReadFn read);
    // Tells the watcher; raises ELoadCancelled, the block given up, when it says stop.
    int64_t Loaded(int64_t done, int64_t size);

    TMemoryBlock FMemory;
    int64_t FPosition = 0;
};

} // namespace octaro
