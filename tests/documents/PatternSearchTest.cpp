/*
 * Checks TPatternMatcher's FindFirst and FindLast, for plain and masked patterns, against fixed
 * expectations and against NaiveFirst and NaiveLast, which try every start position in turn. Most
 * tests go through First and Last, which build a new matcher for each call from a TPattern. The
 * fixture is parameterised by EKernel: SetUp forces the kernel and skips the test if it is
 * refused, and TearDown puts back Auto and a default TKmpTuning. Those two settings are global, so
 * without TearDown a test that forces a kernel or tuning would carry it into the next test. Random
 * inputs come from mt19937 with fixed seeds, so any failure repeats exactly.
 */
#include "PatternSearch.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace octaro {
namespace {

using pattern_search_detail::EKernel;
using pattern_search_detail::TKmpTuning;
using TBytes = std::vector<uint8_t>;

// MaskByte acts as a wildcard only while MaskEnabled is true; with the mask off it is an ordinary
// literal byte.
struct TPattern {
    TBytes Bytes;
    bool MaskEnabled = false;
    uint8_t MaskByte = 0;
};

// The reference check for one start position s; callers keep s + size within data. With the mask
// on, a pattern byte equal to MaskByte matches any data byte, so 41 FF 43 with mask FF matches 41
// 20 43.
bool MatchesAt(const TPattern& p, const TBytes& data, size_t s) {
    if (!p.MaskEnabled) return std::memcmp(p.Bytes.data(), data.data() + s, p.Bytes.size()) == 0;
    for (size_t i = 0; i < p.Bytes.size(); ++i) {
        if (p.Bytes[i] != p.MaskByte && p.Bytes[i] != data[s + i]) return false;
    }
    return true;
}

// An empty pattern, or one longer than the data, gives -1 before the loop, which is what the
// matcher is expected to return too.
int64_t NaiveFirst(const TPattern& p, const TBytes& data) {
    const size_t m = p.Bytes.size();
    if (m == 0 || m > data.size()) return -1;
    for (size_t s = 0; s + m <= data.size(); ++s) {
        if (MatchesAt(p, data, s)) return static_cast<int64_t>(s);
    }
    return -1;
}

// Starting at size - m + 1 and testing `s-- > 0` makes the first candidate size - m and stops
// after s = 0 without wrapping the unsigned index: for 10 bytes and m = 3 it tries 7 down to 0.
int64_t NaiveLast(const TPattern& p, const TBytes& data) {
    const size_t m = p.Bytes.size();
    if (m == 0 || m > data.size()) return -1;
    for (size_t s = data.size() - m + 1; s-- > 0;) {
        if (MatchesAt(p, data, s)) return static_cast<int64_t>(s);
    }
    return -1;
}

// Prints at most `limit` bytes and adds " ..." after that, which keeps failure messages short on
// megabyte buffers.
std::string Hex(const TBytes& bytes, size_t limit = 64) {
    std::ostringstream out;
    out << std::hex;
    for (size_t i = 0; i < bytes.size() && i < limit; ++i)
        out << (i ? " " : "") << static_cast<int>(bytes[i]);
    if (bytes.size() > limit) out << " ...";
    return out.str();
}

std::string Describe(const TPattern& p, const TBytes& data) {
    std::ostringstream out;
    out << "pattern [" << Hex(p.Bytes) << "] mask " << (p.MaskEnabled ? "on " : "off ")
        << static_cast<int>(p.MaskByte) << ", data " << data.size() << " bytes [" << Hex(data)
        << "]";
    return out.str();
}

// Passes the pattern's bytes, length and mask settings straight to the constructor; Last does the
// same and calls FindLast instead.
int64_t First(const TPattern& p, const TBytes& data) {
    TPatternMatcher matcher(p.Bytes.data(), p.Bytes.size(), p.MaskEnabled, p.MaskByte);
    return matcher.FindFirst(data.data(), data.size());
}

int64_t Last(const TPattern& p, const TBytes& data) {
    TPatternMatcher matcher(p.Bytes.data(), p.Bytes.size(), p.MaskEnabled, p.MaskByte);
    return matcher.FindLast(data.data(), data.size());
}

// Compares both directions, and each failure message names the direction and prints the pattern
// and the data.
void ExpectLikeNaive(const TPattern& p, const TBytes& data) {
    EXPECT_EQ(First(p, data), NaiveFirst(p, data)) << "FindFirst, " << Describe(p, data);
    EXPECT_EQ(Last(p, data), NaiveLast(p, data)) << "FindLast, " << Describe(p, data);
}

// Every test runs once per kernel the machine has.
class PatternSearchTest : public ::testing::TestWithParam<EKernel> {
protected:
    // ForceKernel returns false when the kernel cannot be used on this machine, and the test is
    // then skipped instead of failing.
    void SetUp() override {
        if (!pattern_search_detail::ForceKernel(GetParam())) GTEST_SKIP() << "kernel unavailable";
    }
    // Resets both global settings, so a kernel or tuning forced by one test never reaches the
    // next.
    void TearDown() override {
        pattern_search_detail::ForceKernel(EKernel::Auto);
        pattern_search_detail::SetKmpTuning({});
    }
};

// Each buffer has only one possible start, 0, so First and Last must agree. With mask FF the
// middle byte matches anything, literal FF included; with the mask off, or with mask 00, the FF
// must appear literally.
TEST_P(PatternSearchTest, MaskByteIsAWildcardOnlyWhenEnabled) {
    const TBytes abc{0x41, 0x42, 0x43};
    const TBytes aSpaceC{0x41, 0x20, 0x43};
    const TBytes abd{0x41, 0x42, 0x44};
    const TBytes literal{0x41, 0xFF, 0x43};
    const TPattern masked{{0x41, 0xFF, 0x43}, true, 0xFF};
    const TPattern unmasked{{0x41, 0xFF, 0x43}, false, 0xFF};
    const TPattern otherMask{{0x41, 0xFF, 0x43}, true, 0x00};
    // The cases hold references to the named patterns and buffers, which live until the end of the
    // test.
    struct TCase {
        const TPattern& Pattern;
        const TBytes& Data;
        int64_t Expected;
    };
    const TCase cases[] = {
        {masked, abc, 0},    {masked, aSpaceC, 0},   {masked, abd, -1},    {masked, literal, 0},
        {unmasked, abc, -1}, {unmasked, literal, 0}, {otherMask, abc, -1}, {otherMask, literal, 0},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(First(c.Pattern, c.Data), c.Expected) << Describe(c.Pattern, c.Data);
        EXPECT_EQ(Last(c.Pattern, c.Data), c.Expected) << Describe(c.Pattern, c.Data);
    }
}

// A unique pattern planted at the very start and at the very end of buffers of every length
// around the vector widths, so each tail path sees a match on its first and last position.
TEST_P(PatternSearchTest, MatchAtFirstAndLastPosition) {
    // A fixed seed makes the planted patterns the same on every run.
    std::mt19937 rng(7);
    for (const size_t count : {2u, 3u, 5u, 17u, 40u}) {
        for (size_t len = count; len <= count + 140; ++len) {
            TBytes data(len, 0x10);
            TPattern p;
            // Pattern bytes lie in 0x80..0xFF and never equal the 0x10 filler, so any shifted
            // start overlaps filler and fails. The planted copy is therefore the only match; when
            // len == count, the start and end plantings are the same position.
            for (size_t i = 0; i < count; ++i)
                p.Bytes.push_back(static_cast<uint8_t>(0x80 + rng() % 0x80));
            std::copy(p.Bytes.begin(), p.Bytes.end(), data.begin());
            EXPECT_EQ(First(p, data), 0) << Describe(p, data);
            EXPECT_EQ(Last(p, data), 0) << Describe(p, data);
            // Refilling first removes the copy at the start, so the only match is the one planted
            // at the end.
            std::fill(data.begin(), data.end(), 0x10);
            std::copy(p.Bytes.begin(), p.Bytes.end(), data.end() - count);
            // For example, count 5 and len 20 place the match at 15.
            const int64_t atEnd = static_cast<int64_t>(len - count);
            EXPECT_EQ(First(p, data), atEnd) << Describe(p, data);
            EXPECT_EQ(Last(p, data), atEnd) << Describe(p, data);
        }
    }
}

// Runs of one byte must not turn every position into a candidate.
TEST_P(PatternSearchTest, ZeroRunsAgainstNearlyZeroPatterns) {
    // Each pattern agrees with all-zero data except where it has a 01, which rules out every
    // position in the plain zero run. The second pattern puts a wildcard where the zero run would
    // otherwise give a match.
    const TPattern patterns[] = {
        {{0x00, 0x00, 0x00, 0x01}, false, 0},
        {{0x00, 0xFF, 0x00, 0x01}, true, 0xFF},
        {{0x01, 0x00, 0x00, 0x00, 0x01}, false, 0},
    };
    // 1 << 20 is 1048576 bytes, so the match planted at len / 3 sits at 349525.
    const size_t len = 1 << 20;
    for (const TPattern& p : patterns) {
        TBytes data(len, 0);
        EXPECT_EQ(First(p, data), -1);
        EXPECT_EQ(Last(p, data), -1);
        std::copy(p.Bytes.begin(), p.Bytes.end(), data.begin() + len / 3);
        EXPECT_EQ(First(p, data), static_cast<int64_t>(len / 3));
        EXPECT_EQ(Last(p, data), static_cast<int64_t>(len / 3));
        // The second copy at the end leaves First on the earlier match at 349525 and moves Last to
        // len - size: 1048572 for the four-byte patterns and 1048571 for the five-byte one.
        std::copy(p.Bytes.begin(), p.Bytes.end(), data.end() - p.Bytes.size());
        EXPECT_EQ(First(p, data), static_cast<int64_t>(len / 3));
        EXPECT_EQ(Last(p, data), static_cast<int64_t>(len - p.Bytes.size()));
    }
}

// A pattern made only of wildcards matches at every start where it fits: 4 bytes in 10 gives first
// 0 and last 6, 10 bytes fits only at 0, and 0 or 11 bytes gives -1.
TEST_P(PatternSearchTest, WildcardOnlyAndEmptyPatterns) {
    const TBytes data(10, 0x55);
    struct TCase {
        size_t Count;
        int64_t ExpectedFirst;
        int64_t ExpectedLast;
    };
    const TCase cases[] = {{0, -1, -1}, {1, 0, 9}, {4, 0, 6}, {10, 0, 0}, {11, -1, -1}};
    for (const TCase& c : cases) {
        const TPattern p{TBytes(c.Count, 0xEE), true, 0xEE};
        EXPECT_EQ(First(p, data), c.ExpectedFirst) << c.Count;
        EXPECT_EQ(Last(p, data), c.ExpectedLast) << c.Count;
    }
    // An empty pattern on empty data is a miss, not a match at 0.
    const TPattern empty{{}, false, 0};
    EXPECT_EQ(First(empty, {}), -1);
    EXPECT_EQ(Last(empty, {}), -1);
}

// The vector is overwritten and shrink_to_fit may release its buffer after construction, yet the
// test expects 1 2 3 to be found at 1 and Count() to report 3.
TEST_P(PatternSearchTest, KeepsItsOwnCopyOfThePattern) {
    TBytes pattern{1, 2, 3};
    const TPatternMatcher matcher(pattern.data(), pattern.size(), false, 0);
    pattern.assign({7, 7, 7});
    pattern.shrink_to_fit();
    const TBytes data{0, 1, 2, 3, 0};
    EXPECT_EQ(matcher.Count(), 3u);
    EXPECT_EQ(matcher.FindFirst(data.data(), data.size()), 1);
    EXPECT_EQ(matcher.FindLast(data.data(), data.size()), 1);
}

// Data of one repeated motif where a long pattern agrees for hundreds of bytes at almost every
// position before it fails: the case where checking candidates one by one goes quadratic.
TEST_P(PatternSearchTest, LongNearMissesInPeriodicData) {
    // half = 131072, so the data is 262144 bytes alternating 0 1.
    const size_t half = 1 << 17;
    TBytes motif;
    for (int i = 0; i < 500; ++i) {
        motif.push_back(0);
        motif.push_back(1);
    }
    // The pattern is 500 copies of 0 1 followed by 0 0, 1002 bytes in all. At each even start it
    // agrees for 1001 bytes and fails only on its last byte, where the data holds 1; at each odd
    // start it fails on the first byte.
    TPattern p{motif, false, 0};
    p.Bytes.push_back(0);
    p.Bytes.push_back(0);
    TBytes data;
    for (size_t i = 0; i < half; ++i) {
        data.push_back(0);
        data.push_back(1);
    }
    EXPECT_EQ(First(p, data), -1);
    EXPECT_EQ(Last(p, data), -1);
    // A 1 turned into 0 right after 500 motifs completes a match, here and near the end.
    data[100001] = 0;
    data[2 * half - 1001] = 0;
    // The change at odd index 100001 completes the match whose last byte lands there: 100001 -
    // 1001 = 99000. The change at 2 * half - 1001 = 261143 completes one at 260142.
    EXPECT_EQ(First(p, data), 100001 - 1001);
    EXPECT_EQ(Last(p, data), static_cast<int64_t>(2 * half - 1001 - 1001));
}

// A candidate that fails late next to a match, and a match right where KMP may hand back to
// the vector scan: with the eager tuning these land on the hand-over points of both directions.
TEST_P(PatternSearchTest, MatchesNextToHandOverPoints) {
    // The same values as the "eager KMP" entry of kTunings; TearDown puts the default back.
    pattern_search_detail::SetKmpTuning({.MinCount = 1, .WorkSlack = 0, .MinStretch = 1});
    const uint8_t x = 0x00, y = 0x01, z = 0x02;
    for (const size_t m : {3u, 9u, 17u, 40u}) {
        // For m = 3: runThenY is 00 00 01, runThenYY is 00 00 01 01, runThenZ is 00 00 01 02, and
        // shortRun is 00 01 01.
        TBytes runThenY(m - 1, x);
        runThenY.push_back(y);
        TBytes runThenYY = runThenY;
        runThenYY.push_back(y);
        TBytes runThenZ = runThenY;
        runThenZ.push_back(z);
        TBytes shortRun(m - 2, x);
        shortRun.push_back(y);
        shortRun.push_back(y);
        const TBytes patterns[] = {runThenY, shortRun};
        // Near misses at the start or the end of z filler, and the pattern planted anywhere.
        for (const TBytes& frame : {runThenY, runThenYY, runThenZ}) {
            for (const bool atEnd : {false, true}) {
                for (const TBytes& bytes : patterns) {
                    // Every start from 0 to 7m - 1 gets a planted copy, which may overlap and
                    // overwrite the frame; at == 7m plants nothing, so only the frame can match.
                    for (size_t at = 0; at <= 7 * m; ++at) {
                        // Fresh z filler on each pass, so earlier plantings do not carry over.
                        TBytes data(8 * m, z);
                        std::copy(frame.begin(), frame.end(),
                                  atEnd ? data.end() - frame.size() : data.begin());
                        if (at < 7 * m) std::copy(bytes.begin(), bytes.end(), data.begin() + at);
                        ExpectLikeNaive({bytes, false, 0}, data);
                        // Returns after the first disagreement instead of repeating failures
                        // across thousands of inputs.
                        if (HasFailure()) return;
                    }
                }
            }
        }
    }
}

// Random inputs against the naive search.
struct TRandomCase {
    const char* Name;
    // 2, 3 or 4 in most cases, which keeps accidental partial matches frequent; 256 allows every
    // byte value.
    unsigned Alphabet; // data bytes are 0 .. Alphabet-1
    bool Periodic;     // data repeats a short motif with rare changes
    // Both ranges are inclusive. A MinLen of 0 allows empty data, and a MaxCount above the buffer
    // length allows patterns longer than the data.
    size_t MinLen, MaxLen;
    size_t MinCount, MaxCount;
    bool AllowMask;
    int Rounds;
};

constexpr TRandomCase kRandomCases[] = {
    {"binary", 2, false, 0, 300, 1, 40, true, 3000},
    {"four symbols", 4, false, 0, 300, 1, 40, true, 3000},
    {"all bytes", 256, false, 0, 300, 1, 40, true, 2000},
    {"binary, long buffers", 2, false, 1000, 6000, 1, 40, true, 300},
    {"all bytes, long buffers and patterns", 256, false, 1000, 6000, 1, 600, true, 300},
    {"periodic, masked", 3, true, 100, 4000, 1, 120, true, 400},
    {"periodic, long unmasked patterns", 3, true, 2000, 60000, 17, 500, false, 80},
};

// The length is drawn uniformly from [MinLen, MaxLen]. Periodic data repeats a motif of 1 to 8
// bytes, and each byte is replaced by a random one about once every changeEvery bytes, with
// changeEvery between 50 and 2049.
TBytes RandomData(const TRandomCase& c, std::mt19937& rng) {
    const size_t len = c.MinLen + rng() % (c.MaxLen - c.MinLen + 1);
    TBytes data(len);
    if (!c.Periodic) {
        for (uint8_t& b : data)
            b = static_cast<uint8_t>(rng() % c.Alphabet);
        return data;
    }
    TBytes motif(1 + rng() % 8);
    for (uint8_t& b : motif)
        b = static_cast<uint8_t>(rng() % c.Alphabet);
    const unsigned changeEvery = 50 + rng() % 2000;
    for (size_t i = 0; i < len; ++i) {
        data[i] = rng() % changeEvery ? motif[i % motif.size()]
                                      : static_cast<uint8_t>(rng() % c.Alphabet);
    }
    return data;
}

// When the pattern fits, three times in four it is copied from the data so that it occurs at least
// once; otherwise its bytes are random. Half the patterns, where masks are allowed, then get a
// mask, chosen by one of three methods.
TPattern RandomPattern(const TRandomCase& c, const TBytes& data, std::mt19937& rng) {
    const size_t count = c.MinCount + rng() % (c.MaxCount - c.MinCount + 1);
    TPattern p;
    if (count <= data.size() && rng() % 4 != 0) {
        const size_t at = rng() % (data.size() - count + 1);
        p.Bytes.assign(data.begin() + at, data.begin() + at + count);
        // XOR with 1 or 2 always changes the byte; for small alphabets the result can be a value
        // the data never holds (1 ^ 2 = 3 with alphabet 2).
        if (rng() % 3 == 0) p.Bytes[rng() % count] ^= 1 + rng() % 2; // a likely near miss
    } else {
        for (size_t i = 0; i < count; ++i)
            p.Bytes.push_back(static_cast<uint8_t>(rng() % c.Alphabet));
    }
    if (!c.AllowMask || rng() % 2) return p;
    p.MaskEnabled = true;
    switch (rng() % 4) {
    case 0: // a byte value the data may hold, so some data bytes equal the wildcard
        p.MaskByte = static_cast<uint8_t>(rng() % c.Alphabet);
        break;
    case 1: // wildcards only
        p.MaskByte = 0xEE;
        std::fill(p.Bytes.begin(), p.Bytes.end(), p.MaskByte);
        break;
    default: // scattered wildcards
        // Wildcard values 0xF0..0xFF lie outside the 2-, 3- and 4-symbol alphabets, so there the
        // wildcard never equals a data byte.
        p.MaskByte = static_cast<uint8_t>(0xF0 + rng() % 16);
        for (uint8_t& b : p.Bytes) {
            if (rng() % 4 == 0) b = p.MaskByte;
        }
        break;
    }
    return p;
}

// The eager tuning hands over between the vector scan and KMP at nearly every failed check, so
// the random inputs put matches right at the hand-over points.
struct TTuningCase {
    const char* Name;
    TKmpTuning Tuning;
};

// The default entry is the same value TearDown restores.
constexpr TTuningCase kTunings[] = {
    {"default tuning", {}},
    {"eager KMP", {.MinCount = 1, .WorkSlack = 0, .MinStretch = 1}},
};

TEST_P(PatternSearchTest, AgreesWithNaiveSearchOnRandomInputs) {
    for (const TTuningCase& t : kTunings) {
        pattern_search_detail::SetKmpTuning(t.Tuning);
        for (const TRandomCase& c : kRandomCases) {
            SCOPED_TRACE(std::string(t.Name) + ", " + c.Name);
            // Reseeding for each case gives every case the same inputs under both tunings, and the
            // loop stops at that case's first failure.
            std::mt19937 rng(12345);
            for (int round = 0; round < c.Rounds && !HasFailure(); ++round) {
                const TBytes data = RandomData(c, rng);
                ExpectLikeNaive(RandomPattern(c, data, rng), data);
            }
        }
    }
}

// Gives each instantiation a readable suffix; "Unknown" covers a value outside the four
// enumerators.
std::string KernelName(const ::testing::TestParamInfo<EKernel>& info) {
    switch (info.param) {
    case EKernel::Auto:
        return "Auto";
    case EKernel::Avx2:
        return "Avx2";
    case EKernel::Sse2:
        return "Sse2";
    case EKernel::Portable:
        return "Portable";
    }
    return "Unknown";
}

// All four kernels are listed, and those the machine lacks are skipped by SetUp.
INSTANTIATE_TEST_SUITE_P(Kernels, PatternSearchTest,
                         ::testing::Values(EKernel::Auto, EKernel::Avx2, EKernel::Sse2,
                                           EKernel::Portable),
                         KernelName);

} // namespace
} // namespace octaro
