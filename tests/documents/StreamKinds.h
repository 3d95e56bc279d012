// The stream kinds the contract suites run on; each makes a stream holding given bytes.
#pragma once

#include "StreamFixtures.h"

#include <gtest/gtest.h>

namespace octaro::test {

// Volumes in these tests use tiny clusters so that windows change often.
inline constexpr uint32_t kTestCluster = 64;

struct TMemoryKind {
    static std::unique_ptr<TStateStream> Make(const TBytes& bytes, TTempDir&) {
        auto stream = std::make_unique<TStateMemoryStream>();
        stream->Write(bytes.data(), int32_t(bytes.size()));
        stream->SetPos(0);
        return stream;
    }
};

struct TFileKind {
    static std::unique_ptr<TStateStream> Make(const TBytes& bytes, TTempDir& dir) {
        std::string path = dir.File("document-" + std::to_string(++Serial));
        WriteFileBytes(path, bytes);
        auto stream = std::make_unique<TStateFileStream>(path);
        EXPECT_TRUE(stream->IsOpen());
        return stream;
    }
    static inline int Serial = 0;
};

// `bytes` must be a whole number of clusters.
struct TDiskImageKind {
    static std::unique_ptr<TStateStream> Make(const TBytes& bytes, TTempDir& dir) {
        std::string path = dir.File("volume-" + std::to_string(++Serial));
        WriteFileBytes(path, bytes);
        return std::make_unique<TStateDiskStream>(path, false, kTestCluster);
    }
    static inline int Serial = 0;
};

} // namespace octaro::test
