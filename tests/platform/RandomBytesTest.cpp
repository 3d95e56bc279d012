// Random bytes for generated data: every byte below 255, all 255 values about equally often,
// every length filled to its last byte and not one byte further.
#include "platform/RandomBytes.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace octaro {
namespace {

TEST(RandomBytes, FillsExactlyTheCountWithBytesBelow255) {
    // lengths around the steps the generator takes, a large one, and starts on and off the
    // 16-byte boundaries the stores are made on
    auto is255 = [](uint8_t b) { return b == 0xFF; };
    for (size_t offset : {0, 1, 15})
        for (size_t count : {size_t(0), size_t(1), size_t(7), size_t(8), size_t(9), size_t(15),
                             size_t(16), size_t(4099), size_t(1) << 20}) {
            SCOPED_TRACE(testing::Message() << "offset " << offset << ", count " << count);
            std::vector<uint8_t> buffer(offset + count + 16, 0xFF); // what no filled byte may be
            FillRandomBytes(buffer.data() + offset, count, 12345);
            const auto begin = buffer.begin() + ptrdiff_t(offset), end = begin + ptrdiff_t(count);
            EXPECT_TRUE(std::all_of(buffer.begin(), begin, is255));
            EXPECT_TRUE(std::none_of(begin, end, is255));
            EXPECT_TRUE(std::all_of(end, buffer.end(), is255));
        }
}

TEST(RandomBytes, AllValuesBelow255AreEquallyLikely) {
    const size_t count = size_t(255) * 40000;
    std::vector<uint8_t> buffer(count);
    FillRandomBytes(buffer.data(), count, 987654321);
    std::array<double, 256> seen{};
    for (uint8_t b : buffer)
        ++seen[b];
    EXPECT_EQ(seen[255], 0);
    // chi-square with 254 degrees of freedom: above 360 only once in about 10^5 runs; a byte
    // folded from 256 values onto 255 (one value twice as often) lands in the tens of thousands
    const double expected = double(count) / 255;
    double chi2 = 0;
    for (int v = 0; v < 255; ++v)
        chi2 += (seen[v] - expected) * (seen[v] - expected) / expected;
    EXPECT_LT(chi2, 360.0);
}

TEST(RandomBytes, TheSeedDecidesTheBytes) {
    std::vector<uint8_t> a(4096), b(4096), c(4096);
    FillRandomBytes(a.data(), a.size(), 1);
    FillRandomBytes(b.data(), b.size(), 1);
    FillRandomBytes(c.data(), c.size(), 2);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(ClockSeed(), ClockSeed());
}

} // namespace
} // namespace octaro
