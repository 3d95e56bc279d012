// The comparator against the plainest scan that could find the same places: two 1 GiB memory
// documents differing in 1,000 places, compared by the comparator as the widget runs it, against
// memcmp over their memory with a byte loop where a stretch differs. The sides take turns in this
// run.
#include "BenchTiming.h"
#include "DocumentCompare.h"
#include "StateMemoryStream.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <vector>

using namespace octaro;
using namespace octaro::bench;

namespace {

constexpr int64_t kSize = int64_t(1) << 30;
constexpr int kDifferences = 1000;
constexpr int64_t kStretch = 4096;

std::vector<int64_t> MemcmpScan(const uint8_t* a, const uint8_t* b, int64_t size) {
    std::vector<int64_t> found;
    for (int64_t at = 0; at < size; at += kStretch) {
        const int64_t end = std::min(size, at + kStretch);
        if (std::memcmp(a + at, b + at, size_t(end - at)) == 0) continue;
        for (int64_t i = at; i < end; ++i)
            if (a[i] != b[i]) found.push_back(i);
    }
    return found;
}

std::vector<int64_t> Rows(const TCompareResults& results) {
    std::vector<int64_t> rows;
    for (const TCompareResults::TRun& run : results.Runs())
        for (int64_t i = 0; i < run.Length; ++i)
            rows.push_back(run.Offset + i);
    return rows;
}

double CompareVsMemcmp() {
    TStateMemoryStream first, second;
    first.SetSize(kSize);
    second.SetSize(kSize);
    for (int64_t i = 0; i < kSize; ++i)
        first.Memory()[i] = uint8_t(i * 31 + (i >> 12));
    std::memcpy(second.Memory(), first.Memory(), size_t(kSize));
    // spread over the whole document, every tenth one on either side of a block border
    std::set<int64_t> places;
    std::mt19937_64 random(17);
    for (int64_t k = 1; int(places.size()) < kDifferences; ++k)
        places.insert(k % 10 == 0 ? ((k << 20) - (k / 10 & 1)) % kSize
                                  : int64_t(random() % uint64_t(kSize)));
    for (int64_t at : places)
        second.Memory()[at] ^= 0x5A;
    TCompareResults results;
    std::vector<int64_t> expected;
    const double ratio = MedianRatio(
        5,
        [&] {
            results.Clear();
            CompareDocuments(first, second, {0, kSize}, cmDifferent, results);
        },
        [&] { expected = MemcmpScan(first.Memory(), second.Memory(), kSize); });
    Check(expected.size() == size_t(kDifferences), "the baseline finds every difference");
    Check(Rows(results) == expected, "both sides find the same places");
    return ratio;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("compare_1gib_vs_memcmp %.3f\n", CompareVsMemcmp());
    return 0;
}
