// The comparison of two documents: the reported positions as runs for a table of ranges, modes,
// sizes and differences (block borders included), through memory and file documents alike.
#include "DocumentCompare.h"

#include "StateFileStream.h"
#include "StateMemoryStream.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace octaro;

namespace {

// One mebibyte. The cases put differences on both sides of 4096 and of MiB, and the progress test
// expects its first report at MiB.
constexpr int64_t MiB = int64_t(1) << 20;

using TRuns = std::vector<std::pair<int64_t, int64_t>>; // (offset, length)

// Flattens the runs of the results into (offset, length) pairs so gtest can compare them with the
// table.
TRuns RunsOf(const TCompareResults& results) {
    TRuns runs;
    for (const TCompareResults::TRun& run : results.Runs())
        runs.emplace_back(run.Offset, run.Length);
    return runs;
}

// Byte i is i * 7 + (i >> 8) cut to 8 bits. The second term keeps the pattern from repeating every
// 256 bytes: byte 0 is 0x00, but byte 256 is 1792 + 1, which gives 0x01.
std::vector<uint8_t> Pattern(int64_t size) {
    std::vector<uint8_t> bytes{};
    bytes.resize(size_t(size));
    for (int64_t i = 0; i < size; ++i)
        bytes[size_t(i)] = uint8_t(i * 7 + (i >> 8));
    return bytes;
}

// Sizes the memory stream before copying, so Memory() has room for every byte.
std::unique_ptr<TStateStream> MemoryDocument(const std::vector<uint8_t>& bytes) {
    auto stream = std::make_unique<TStateMemoryStream>();
    stream->SetSize(int64_t(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), stream->Memory());
    return stream;
}

// A document on disk: read through its file, not where it lies in memory.
class TFileDocument {
public:
    // mkstemp replaces the XXXXXX with a unique name and creates the file. The bytes are written
    // and the descriptor closed before the stream opens the path.
    explicit TFileDocument(const std::vector<uint8_t>& bytes) {
        char name[] = "/tmp/octaro-compare-XXXXXX";
        const int fd = mkstemp(name);
        FPath = name;
        EXPECT_EQ(write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
        close(fd);
        Stream = std::make_unique<TStateFileStream>(FPath);
    }
    // Releases the stream before the file is removed.
    ~TFileDocument() {
        Stream.reset();
        unlink(FPath.c_str());
    }
    std::unique_ptr<TStateStream> Stream;

private:
    std::string FPath;
};

struct TCompareCase {
    const char* Name;
    int64_t Size1, Size2;
    std::vector<int64_t> Differences; // positions where the second document differs
    TCompareRange Range;
    TCompareMode Mode;
    TRuns Expected;
    int64_t Reached; // where both documents are left
};

// Ranges are {start, stop}, with stop exclusive. The comparison ends at the shorter document:
// past-the-shorter-end reaches 10, so the change at 20 is missed. A stop before the start reaches
// the start. Runs are cut to the range: changes 10 to 19 within 12 to 18 give {12, 6}. In equal
// mode the runs lie between changes: a change at 2 in a 12-byte overlap gives {0, 2} and {3, 9}.
const TCompareCase kCases[] = {
    {"identical-different-none", 20, 20, {}, {0, 20}, cmDifferent, {}, 20},
    {"identical-equal-20-rows", 30, 30, {}, {5, 25}, cmEqual, {{5, 20}}, 25},
    {"tail-of-one-byte", 17, 17, {16}, {0, 17}, cmDifferent, {{16, 1}}, 17},
    {"tail-after-start", 40, 40, {3, 20}, {4, 21}, cmDifferent, {{20, 1}}, 21},
    {"start-equals-stop", 20, 20, {8}, {8, 8}, cmDifferent, {}, 8},
    {"stop-before-start", 20, 20, {5}, {10, 4}, cmDifferent, {}, 10},
    {"past-the-shorter-end", 10, 30, {5, 20}, {0, 30}, cmDifferent, {{5, 1}}, 10},
    {"past-the-first-end", 30, 12, {2}, {0, 100}, cmEqual, {{0, 2}, {3, 9}}, 12},
    {"range-cuts-a-run",
     64,
     64,
     {10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
     {12, 18},
     cmDifferent,
     {{12, 6}},
     18},
    {"whole-word-different",
     24,
     24,
     {8, 9, 10, 11, 12, 13, 14, 15},
     {0, 24},
     cmDifferent,
     {{8, 8}},
     24},
    {"equal-around-differences",
     40,
     40,
     {3, 8, 9, 10, 11, 12, 13, 14, 15, 33},
     {0, 40},
     cmEqual,
     {{0, 3}, {4, 4}, {16, 17}, {34, 6}},
     40},
    {"equal-every-other-byte",
     12,
     12,
     {0, 2, 4, 6, 8, 10},
     {0, 12},
     cmEqual,
     {{1, 1}, {3, 1}, {5, 1}, {7, 1}, {9, 1}, {11, 1}},
     12},
    {"stretch-and-block-borders",
     3 * MiB,
     3 * MiB,
     {4095, 4096, MiB - 1, MiB, 2 * MiB + 3},
     {0, 3 * MiB},
     cmDifferent,
     {{4095, 2}, {MiB - 1, 2}, {2 * MiB + 3, 1}},
     3 * MiB},
    {"equal-across-a-block-border",
     2 * MiB + 5,
     2 * MiB + 5,
     {MiB + 1},
     {MiB - 2, MiB + 4},
     cmEqual,
     {{MiB - 2, 3}, {MiB + 2, 2}},
     MiB + 4},
    {"tail-beyond-the-last-block",
     MiB + 3,
     MiB + 3,
     {MiB + 2},
     {0, MiB + 3},
     cmDifferent,
     {{MiB + 2, 1}},
     MiB + 3},
};

// Says which documents are read from files: neither, the first, or both.
enum TKinds { kMemoryMemory, kFileMemory, kFileFile };

class CompareDocumentsTest : public ::testing::TestWithParam<TKinds> {};

// Every case runs for each kind. Both memory and file documents are built each time, and the
// parameter picks which pair is compared.
TEST_P(CompareDocumentsTest, ReportsTheRunsOfTheTable) {
    for (const TCompareCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        // action
        std::vector<uint8_t> first = Pattern(c.Size1);
        std::vector<uint8_t> second = Pattern(c.Size2);
        // XOR with 0xA5 changes every byte value, so each listed byte differs.
        for (int64_t at : c.Differences)
            second[size_t(at)] ^= 0xA5;
        TFileDocument file1(first), file2(second);
        std::unique_ptr<TStateStream> memory1 = MemoryDocument(first);
        std::unique_ptr<TStateStream> memory2 = MemoryDocument(second);
        // The first document is in memory only for kMemoryMemory, and the second is a file only
        // for kFileFile.
        TStateStream& a = GetParam() == kMemoryMemory ? *memory1 : *file1.Stream;
        TStateStream& b = GetParam() == kFileFile ? *file2.Stream : *memory2;
        TCompareResults results;
        const int64_t reached = CompareDocuments(a, b, c.Range, c.Mode, results);
        // check
        EXPECT_EQ(RunsOf(results), c.Expected);
        EXPECT_EQ(reached, c.Reached);
        // Both streams must be left at the position the comparison returned.
        EXPECT_EQ(a.GetPos(), c.Reached);
        EXPECT_EQ(b.GetPos(), c.Reached);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CompareDocumentsTest,
                         ::testing::Values(kMemoryMemory, kFileMemory, kFileFile));

// The callback returns false at its first call, which stops the comparison. Only the change at 10
// is kept, the change at MiB + 10 is never reached, and the single report is (MiB, 3 MiB).
TEST(CompareDocuments, AStopAtAProgressReportKeepsWhatWasFound) {
    std::vector<uint8_t> bytes = Pattern(3 * MiB);
    std::unique_ptr<TStateStream> first = MemoryDocument(bytes);
    // Changed after the first document was copied, so only the second document has these changes.
    bytes[10] ^= 1;
    bytes[size_t(MiB + 10)] ^= 1;
    std::unique_ptr<TStateStream> second = MemoryDocument(bytes);
    std::vector<std::pair<int64_t, int64_t>> reports;
    TCompareResults results;
    // action
    const int64_t reached = CompareDocuments(*first, *second, {0, 3 * MiB}, cmDifferent, results,
                                             [&](int64_t done, int64_t total) {
                                                 reports.emplace_back(done, total);
                                                 return false;
                                             });
    // check
    EXPECT_EQ(RunsOf(results), (TRuns{{10, 1}}));
    EXPECT_EQ(reached, MiB);
    EXPECT_EQ(first->GetPos(), MiB);
    EXPECT_EQ(reports, (std::vector<std::pair<int64_t, int64_t>>{{MiB, 3 * MiB}}));
}

// Add joins a run that starts where the previous one ends, so (5, 1) and (6, 2) become (5, 3).
// Count sums the lengths, 3 + 2 + 1 = 6. OffsetOf walks the runs, so row 3 is the first byte of
// {100, 2}.
TEST(CompareResults, RowsFollowTheRunsInPositionOrder) {
    TCompareResults results;
    results.Add(5, 1);
    results.Add(6, 2); // continues the run before it
    results.Add(100, 2);
    results.Add(4 * (int64_t(1) << 30), 1);
    EXPECT_EQ(RunsOf(results), (TRuns{{5, 3}, {100, 2}, {4 * (int64_t(1) << 30), 1}}));
    EXPECT_EQ(results.Count(), 6);
    const int64_t expected[] = {5, 6, 7, 100, 101, 4 * (int64_t(1) << 30)};
    for (int64_t row = 0; row < 6; ++row)
        EXPECT_EQ(results.OffsetOf(row), expected[row]) << "row " << row;
}

} // namespace
