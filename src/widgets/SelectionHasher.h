// The interpreter's checksums of a selection, off the UI thread: the UI thread reads the selection
// a block at a time between its events, two workers hash the blocks (MD5 on one, both CRCs on the
// other), and a newer start drops an older hash.
#pragma once

#include "Checksums.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

namespace octaro {

class THashJob;

class TSelectionHasher : public QObject {
    Q_OBJECT

public:
    // Reads up to `count` bytes at `pos`; the bytes read, or a negative count when the document
    // it reads is gone. Called on the UI thread only.
    using TReader = std::function<int64_t(int64_t pos, uint8_t* buffer, int64_t count)>;
    // The bytes read and hashed at a time.
    static constexpr int64_t kBlock = int64_t(1) << 19;

    explicit TSelectionHasher(QObject* parent = nullptr);
    ~TSelectionHasher() override;

    // Hashes `count` bytes from `pos`. A selection of one block is hashed at once and reported
    // before the call returns; a larger one reports when its last block is hashed.
    void Start(TReader reader, int64_t pos, int64_t count);
    // Drops the running hash: it reports nothing.
    void Cancel();
    bool Running() const { return FJob != nullptr; }

signals:
    void Finished(const TChecksumTexts& texts);
    // The reader found its document gone: nothing is reported.
    void Abandoned();

private:
    friend class THashJob; // posts these two back to the UI thread
    void Feed(uint64_t generation);
    void Collect(uint64_t generation);

    std::unique_ptr<THashJob> FJob;
    uint64_t FGeneration = 0; // of the running job: reports of older ones are dropped
};

} // namespace octaro
