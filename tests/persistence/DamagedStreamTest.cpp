// Cut and mutated streams: every one either reads or raises EReadError, nothing else.
#include "ComponentReader.h"
#include "ComponentSamples.h"
#include "ComponentWriter.h"
#include "FilerErrors.h"

#include <gtest/gtest.h>
#include <random>

namespace octaro::test {
namespace {

using namespace fixtures;

TEST(DamagedStreams, EveryTruncationRaises) {
    for (const TSample& sample : Samples()) {
        ASSERT_TRUE(sample.Read(sample.Stream)) << sample.Name;
        for (qsizetype length = 0; length < sample.Stream.size(); ++length)
            EXPECT_FALSE(sample.Read(sample.Stream.left(length)))
                << sample.Name << " cut to " << length << " bytes";
    }
}

// Bytes set to random values or to the edges of a length field; a reader that trusts a length
// or recurses without bound fails here (run under AddressSanitizer too).
TEST(DamagedStreams, RandomMutationsReadOrRaise) {
    std::mt19937 rng(1234);
    const uint8_t edges[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF, 0x0E, 0x13};
    for (const TSample& sample : Samples()) {
        int raised = 0;
        constexpr int Rounds = 4000;
        for (int round = 0; round < Rounds; ++round) {
            QByteArray damaged = sample.Stream;
            const int changes = 1 + int(rng() % 4);
            for (int i = 0; i < changes; ++i) {
                const auto at = qsizetype(rng() % uint32_t(damaged.size()));
                damaged[at] = char(round % 2 ? edges[rng() % std::size(edges)] : uint8_t(rng()));
            }
            if (round % 5 == 0) damaged.insert(qsizetype(rng() % uint32_t(damaged.size())), 'x');
            if (!sample.Read(damaged)) ++raised;
        }
        // most damage is noticed; a mutation inside a text or number may read fine
        EXPECT_GT(raised, Rounds / 4) << sample.Name;
    }
}

} // namespace
} // namespace octaro::test
