// The stream kinds the contract suites run on; each makes a stream holding given bytes.
#pragma once

#include "StreamFixtures.h"

#include <gtest/gtest.h>

namespace octaro::test {

// Volumes in these tests use tiny clusters so that windows change often.
inline constexpr uint32_t kTestCluster = 64;

// A stream whose search takes `kSmallScan` bytes at a time, so that small data crosses many scan
// blocks.
inline constexpr int64_t kSmallScan = 16;
template <class Stream>
class TSmallScan : public Stream {
public:
    using Stream::Stream;

protected:
    int64_t SearchChunk() const override { return kSmallScan; }
};

struct TMemoryKind {
    using Stream = TStateMemoryStream;
    template <class S = Stream>
    static std::unique_ptr<TStateStream> Make(const TBytes& bytes, TTempDir&) {
        auto stream = std::make_unique<S>();
        stream->Write(bytes.data(), int32_t(bytes.size()));
        stream->SetPos(0);
        return stream;
    }
};

struct TFileKind {
    using Stream = TStateFileStream;
    template <class S = Stream>
    static std::unique_ptr<TStateStream> Make(const TBytes& bytes, TTempDir& dir) {
        std::string path = dir.File("document-" + std::to_string(++Serial));
        WriteFileBytes(path, bytes);
        auto stream = std::make_unique<S>(path);
        EXPECT_TRUE(stream->IsOpen());
        return stream;
    }
    static inline int Serial = 0;
};

// `bytes` must be a whole number of clusters.
struct TDiskImageKind {
    using Stream = TStateDiskStream;
    template <class S = Stream>
    static std::unique_ptr<TStateStream> Make(const TBytes& bytes, TTempDir& dir) {
        std::string path = dir.File("volume-" + std::to_string(++Serial));
        WriteFileBytes(path, bytes);
        return std::make_unique<S>(path, false, kTestCluster);
    }
    static inline int Serial = 0;
};

} // namespace octaro::test
