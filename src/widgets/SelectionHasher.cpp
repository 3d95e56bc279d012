#include "SelectionHasher.h"

#include <QMetaObject>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace octaro {

namespace {

constexpr int kSlots = 8; // blocks read ahead of the slower worker
enum TLane { lnMd5, lnCrc, lnCount };

} // namespace

// One hash: a ring of blocks the UI thread fills and both workers read in turn. A slot is filled
// again only when both workers are past it.
class THashJob {
public:
    THashJob(TSelectionHasher& owner, uint64_t generation, TSelectionHasher::TReader reader,
             int64_t pos, int64_t count)
        : FOwner(owner), FGeneration(generation), FReader(std::move(reader)), FPos(pos),
          FLeft(count) {
        for (auto& slot : FSlots)
            slot.resize(size_t(TSelectionHasher::kBlock));
        for (int lane = 0; lane < lnCount; ++lane)
            FWorkers[lane] = std::thread([this, lane] { Run(TLane(lane)); });
    }
    ~THashJob() { Stop(); }

    // Fills the free slots; false when the reader found its document gone.
    bool Feed() {
        std::unique_lock lock(FMutex);
        FFeedPosted = false;
        while (!FInputEnd && FProduced - std::min(FConsumed[0], FConsumed[1]) < kSlots) {
            const int64_t slot = FProduced % kSlots;
            lock.unlock(); // the workers never touch a free slot
            const int64_t want = std::min(FLeft, TSelectionHasher::kBlock);
            const int64_t got = FReader(FPos, FSlots[slot].data(), want);
            lock.lock();
            if (got < 0) return false;
            FSizes[slot] = got;
            FPos += got;
            FLeft -= got;
            FInputEnd = FLeft == 0 || got < want;
            ++FProduced;
            FChanged.notify_all();
        }
        return true;
    }

    void Stop() {
        {
            std::lock_guard lock(FMutex);
            FStopped = true;
        }
        FChanged.notify_all();
        for (std::thread& worker : FWorkers)
            if (worker.joinable()) worker.join();
    }

    TChecksumTexts Texts() { return FSums.Texts(); }

private:
    void Run(TLane lane) {
        for (int64_t block = 0;; ++block) {
            int64_t slot, size;
            {
                std::unique_lock lock(FMutex);
                FChanged.wait(lock, [&] { return FStopped || block < FProduced || FInputEnd; });
                if (FStopped || block >= FProduced) break;
                slot = block % kSlots;
                size = FSizes[slot];
            }
            Hash(lane, FSlots[slot].data(), size_t(size));
            std::lock_guard lock(FMutex);
            FConsumed[lane] = block + 1;
            // the slower worker frees the slot: the UI thread may fill it
            if (FConsumed[1 - lane] > block && !FFeedPosted && !FInputEnd) {
                FFeedPosted = true;
                Post(&TSelectionHasher::Feed);
            }
        }
        std::lock_guard lock(FMutex);
        if (!FStopped && ++FFinishedLanes == lnCount) Post(&TSelectionHasher::Collect);
    }

    void Hash(TLane lane, const uint8_t* bytes, size_t size) {
        if (lane == lnMd5) {
            FSums.Md5.Update(bytes, size);
        } else {
            FSums.Crc16.Update(bytes, size);
            FSums.Crc32.Update(bytes, size);
        }
    }

    // Runs on the UI thread; a hasher that has moved on to another job ignores it.
    void Post(void (TSelectionHasher::*step)(uint64_t)) {
        TSelectionHasher* owner = &FOwner;
        QMetaObject::invokeMethod(
            owner, [owner, step, generation = FGeneration] { (owner->*step)(generation); },
            Qt::QueuedConnection);
    }

    TSelectionHasher& FOwner;
    const uint64_t FGeneration;
    TSelectionHasher::TReader FReader;
    int64_t FPos, FLeft;
    std::vector<uint8_t> FSlots[kSlots];
    int64_t FSizes[kSlots] = {};
    TChecksums FSums; // each lane updates only its own
    std::mutex FMutex;
    std::condition_variable FChanged;
    int64_t FProduced = 0;           // blocks filled so far
    int64_t FConsumed[lnCount] = {}; // blocks each worker has hashed
    bool FInputEnd = false;          // the last block is filled
    bool FStopped = false;
    bool FFeedPosted = false;
    int FFinishedLanes = 0;
    std::thread FWorkers[lnCount];
};

TSelectionHasher::TSelectionHasher(QObject* parent) : QObject(parent) {}

TSelectionHasher::~TSelectionHasher() {
    Cancel();
}

void TSelectionHasher::Start(TReader reader, int64_t pos, int64_t count) {
    Cancel();
    if (count <= kBlock) {
        // a block is hashed faster than the workers start
        std::vector<uint8_t> bytes(size_t(std::max<int64_t>(count, 0)));
        const int64_t got = reader(pos, bytes.data(), count);
        if (got < 0) {
            emit Abandoned();
            return;
        }
        TChecksums sums;
        sums.Update(bytes.data(), size_t(got));
        emit Finished(sums.Texts());
        return;
    }
    FJob = std::make_unique<THashJob>(*this, FGeneration, std::move(reader), pos, count);
    Feed(FGeneration);
}

void TSelectionHasher::Cancel() {
    ++FGeneration;
    FJob.reset(); // stops and joins the workers
}

void TSelectionHasher::Feed(uint64_t generation) {
    if (generation != FGeneration || !FJob) return;
    if (!FJob->Feed()) {
        Cancel();
        emit Abandoned();
    }
}

void TSelectionHasher::Collect(uint64_t generation) {
    if (generation != FGeneration || !FJob) return;
    FJob->Stop();
    const TChecksumTexts texts = FJob->Texts();
    FJob.reset();
    ++FGeneration;
    emit Finished(texts);
}

} // namespace octaro
