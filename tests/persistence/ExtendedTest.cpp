// The 80-bit float against hand-worked bytes and, where the host has it, the x87 type itself.
#include "Extended.h"

#include <QByteArray>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace octaro {
namespace {

TExtended FromHex(const char* hex) {
    // Expects exactly ten bytes. Copying at most ten keeps a malformed row inside result, and the
    // size mismatch is reported with the row.
    const QByteArray bytes = QByteArray::fromHex(hex);
    TExtended result{};
    EXPECT_EQ(bytes.size(), 10) << hex;
    std::memcpy(result.data(), bytes.constData(), std::min<size_t>(10, size_t(bytes.size())));
    return result;
}

QByteArray ToHex(const TExtended& bytes) {
    // Upper-case hex with spaces, so a mismatch shows byte by byte.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), 10).toHex(' ').toUpper();
}

uint64_t Bits(double value) {
    // Comparing bit patterns tells 0.0 from -0.0 and makes a NaN equal to itself, which == on
    // doubles does not.
    return std::bit_cast<uint64_t>(value);
}

struct TEncodeRow {
    const char* Name;
    double Value;
    const char* Bytes;
};

TEST(Extended80, EncodesDoublesExactlyAndBack) {
    // Ten little-endian bytes: eight of significand, including its explicit integer bit, then two
    // of sign and biased exponent.
    const TEncodeRow rows[] = {
        {"two-hundred-ten", 210.0, "00 00 00 00 00 00 00 D2 06 40"},
        {"zero", 0.0, "00 00 00 00 00 00 00 00 00 00"},
        {"negative-zero", -0.0, "00 00 00 00 00 00 00 00 00 80"},
        {"one", 1.0, "00 00 00 00 00 00 00 80 FF 3F"},
        {"negative-fraction", -2.5, "00 00 00 00 00 00 00 A0 00 C0"},
        {"one-tenth", 0.1, "00 D0 CC CC CC CC CC CC FB 3F"},
        {"smallest-subnormal", std::numeric_limits<double>::denorm_min(),
         "00 00 00 00 00 00 00 80 CD 3B"},
        {"largest-subnormal", DBL_MIN - std::numeric_limits<double>::denorm_min(),
         "00 F0 FF FF FF FF FF FF 00 3C"},
        {"smallest-normal", DBL_MIN, "00 00 00 00 00 00 00 80 01 3C"},
        {"largest-double", DBL_MAX, "00 F8 FF FF FF FF FF FF FE 43"},
        {"infinity", HUGE_VAL, "00 00 00 00 00 00 00 80 FF 7F"},
        {"negative-infinity", -HUGE_VAL, "00 00 00 00 00 00 00 80 FF FF"},
        {"quiet-nan", std::numeric_limits<double>::quiet_NaN(), "00 00 00 00 00 00 00 C0 FF 7F"},
    };
    for (const TEncodeRow& row : rows) {
        // Each value must encode to its bytes and decode back to identical bits.
        const TExtended encoded = ExtendedFromDouble(row.Value);
        EXPECT_EQ(ToHex(encoded), ToHex(FromHex(row.Bytes))) << row.Name;
        EXPECT_EQ(Bits(DoubleFromExtended(encoded)), Bits(row.Value)) << row.Name;
    }
}

TEST(Extended80, SignalingNanKeepsItsPayload) {
    // An all-ones exponent with the quiet bit clear and payload 0x123 makes a signaling NaN, which
    // must come back unquieted.
    const double signaling = std::bit_cast<double>(uint64_t(0x7FF0000000000123));
    EXPECT_EQ(Bits(DoubleFromExtended(ExtendedFromDouble(signaling))), Bits(signaling));
}

struct TDecodeRow {
    const char* Name;
    const char* Bytes;
    double Expected;
};

// Values a double cannot hold exactly: rounding to nearest even, overflow and underflow.
TEST(Extended80, RoundsWhatADoubleCannotHold) {
    const double one = 1.0;
    const double tiny = std::numeric_limits<double>::denorm_min();
    // An extended significand has 64 bits and a double's has 53, so the 11 bits below the double's
    // last place decide the rounding. Above half rounds up, and exactly half rounds to the even
    // neighbour.
    const TDecodeRow rows[] = {
        {"half-unit-above-one-ties-down", "00 04 00 00 00 00 00 80 FF 3F", one},
        {"above-half-unit-rounds-up", "01 04 00 00 00 00 00 80 FF 3F", std::nextafter(one, 2.0)},
        {"odd-last-bit-ties-up", "00 0C 00 00 00 00 00 80 FF 3F", one + 2 * DBL_EPSILON},
        {"rounding-carries-into-exponent", "FF FF FF FF FF FF FF FF FF 3F", 2.0},
        {"largest-rounds-to-infinity", "FF FF FF FF FF FF FF FF FE 43", HUGE_VAL},
        {"far-too-large", "00 00 00 00 00 00 00 80 00 7E", HUGE_VAL},
        {"far-too-large-negative", "00 00 00 00 00 00 00 80 00 FE", -HUGE_VAL},
        {"half-smallest-subnormal-ties-to-zero", "00 00 00 00 00 00 00 80 CC 3B", 0.0},
        {"above-half-smallest-subnormal", "00 00 00 00 00 00 00 C0 CC 3B", tiny},
        {"subnormal-rounding-to-smallest-normal", "FF FF FF FF FF FF FF FF 00 3C", DBL_MIN},
        {"far-too-small-negative", "00 00 00 00 00 00 00 80 01 80", -0.0},
        {"extended-subnormal", "01 00 00 00 00 00 00 00 00 00", 0.0},
        {"unnormal-read-by-value", "00 00 00 00 00 00 00 40 FF 3F", 0.5},
    };
    for (const TDecodeRow& row : rows)
        EXPECT_EQ(Bits(DoubleFromExtended(FromHex(row.Bytes))), Bits(row.Expected)) << row.Name;
}

TEST(Extended80, NonCanonicalInfinitiesAndNansAreNan) {
    // Bytes whose exponent is all ones but whose explicit integer bit is clear, or whose payload
    // lies only in bits a double lacks, must decode to a NaN.
    for (const char* bytes : {"00 00 00 00 00 00 00 00 FF 7F",  // pseudo-infinity
                              "01 00 00 00 00 00 00 80 FF 7F",  // payload below a double's
                              "00 00 00 00 00 00 00 40 FF FF"}) // pseudo-NaN
        EXPECT_TRUE(std::isnan(DoubleFromExtended(FromHex(bytes)))) << bytes;
}

constexpr bool HostHasX87Extended =
    std::numeric_limits<long double>::digits == 64 && LDBL_MAX_EXP == 16384;

TExtended HostEncoding(double value) {
    const long double wide = value;
    TExtended bytes{};
    // Only the low ten bytes of the long double hold the value; the padding after them is not
    // copied.
    std::memcpy(bytes.data(), &wide, bytes.size());
    return bytes;
}

TEST(Extended80, AgreesWithTheHostsExtendedType) {
    if (!HostHasX87Extended) GTEST_SKIP() << "no x87 extended type on this host";
    std::mt19937_64 rng(2024);
    for (int i = 0; i < 200000; ++i) {
        // Random bit patterns cover normals, subnormals, zeros and infinities of both signs.
        const double value = std::bit_cast<double>(rng());
        if (std::isnan(value)) continue; // the FPU quiets signaling NaNs
        ASSERT_EQ(ToHex(ExtendedFromDouble(value)), ToHex(HostEncoding(value))) << value;
    }
    // canonical extended values around the double's range, where rounding and underflow happen
    std::uniform_int_distribution<int> exponent(16383 - 1100, 16383 + 1100);
    for (int i = 0; i < 200000; ++i) {
        // Setting bit 63 makes the integer bit explicit, so every value is canonical.
        const uint64_t significand = rng() | (uint64_t(1) << 63);
        // Odd rounds set the sign bit.
        const int top = exponent(rng) | (i % 2 ? 0x8000 : 0);
        long double wide;
        unsigned char raw[sizeof(long double)] = {};
        std::memcpy(raw, &significand, 8);
        raw[8] = uint8_t(top);
        raw[9] = uint8_t(top >> 8);
        std::memcpy(&wide, raw, sizeof wide);
        TExtended bytes;
        std::memcpy(bytes.data(), raw, 10);
        // The host's own long double to double conversion is the reference. ASSERT stops at the
        // first mismatch instead of flooding the log.
        ASSERT_EQ(Bits(DoubleFromExtended(bytes)), Bits(double(wide))) << ToHex(bytes).data();
    }
}

} // namespace
} // namespace octaro
