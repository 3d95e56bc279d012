/*
 * Table-driven checks of the script text helpers. ReadInteger takes decimal with an optional sign,
 * or hex after x, X, 0x or $, and gives nullopt for anything else. ReadFloat reads a dot decimal.
 * SameText and UpperCase fold ASCII letters only. SplitLines breaks at CR, LF or CRLF, and
 * JoinLines joins with CRLF.
 */
#include "ScriptText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace octaro::script {
namespace {

struct TIntegerCase {
    const char* Text;
    std::optional<int32_t> Value;
};

class IntegerNotation : public ::testing::TestWithParam<TIntegerCase> {};

TEST_P(IntegerNotation, ReadsLikeThePlatformConversion) {
    EXPECT_EQ(ReadInteger(GetParam().Text), GetParam().Value) << GetParam().Text;
}

// Hex text is read as a 32-bit pattern: "$FFFFFFFF" gives -1 and "$80000000" gives INT32_MIN, and
// "-$10" is negated to -16. Decimal "2147483648" is out of range and gives nullopt, and a leading
// space or a trailing letter also fails.
const TIntegerCase IntegerCases[] = {
    {"0", 0},
    {"42", 42},
    {"-5", -5},
    {"+7", 7},
    {"007", 7},
    {"2147483647", INT32_MAX},
    {"-2147483648", INT32_MIN},
    {"2147483648", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"X1", 1},
    {"xff", 255},
    {"xA", 10},
    {"$10", 16},
    {"0x1F", 31},
    {"0X1f", 31},
    {"$FFFFFFFF", -1},
    {"$80000000", INT32_MIN},
    {"-$10", -16},
    {"$100000000", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"", std::nullopt},
    {"-", std::nullopt},
    {"1.5", std::nullopt},
    {"12a", std::nullopt},
    {"Y1", std::nullopt},
    {" 1", std::nullopt},
    {"$G1", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, IntegerNotation, ::testing::ValuesIn(IntegerCases));

struct TFloatCase {
    const char* Text;
    std::optional<float> Value;
};

class DecimalNotation : public ::testing::TestWithParam<TFloatCase> {};

TEST_P(DecimalNotation, ReadsWithADotWhateverTheLocale) {
    EXPECT_EQ(ReadFloat(GetParam().Text), GetParam().Value) << GetParam().Text;
}

// "1e-50" underflows to 0 rather than failing, while "1e39" is beyond float range and gives
// nullopt; a comma, inf, nan and hex are all refused.
const TFloatCase FloatCases[] = {
    {"1.5", 1.5f},         {"2.5", 2.5f},         {"-0.25", -0.25f},       {"+3", 3.0f},
    {".5", 0.5f},          {"5.", 5.0f},          {"2E3", 2000.0f},        {"1e-3", 0.001f},
    {"1.5E+2", 150.0f},    {"0.1", 0.1f},         {"1e-50", 0.0f},         {"1e39", std::nullopt},
    {"E3", std::nullopt},  {"1e", std::nullopt},  {"1.5.2", std::nullopt}, {"1,5", std::nullopt},
    {"inf", std::nullopt}, {"nan", std::nullopt}, {"$10", std::nullopt},   {".", std::nullopt},
    {"", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, DecimalNotation, ::testing::ValuesIn(FloatCases));

TEST(ScriptText, NamesCompareWithoutCaseOnAsciiLettersOnly) {
    EXPECT_TRUE(SameText("Script.Bump", "SCRIPT.BUMP"));
    EXPECT_FALSE(SameText("SCRIPT", "SCRIPTS"));
    // Bytes above 127 are compared as they stand, so these two single bytes count as different
    // text.
    EXPECT_FALSE(SameText("\xe9", "\xc9"));
    EXPECT_EQ(UpperCase("a.b_c\xe9"), "A.B_C\xe9");
}

TEST(ScriptText, LinesSplitAtEveryBreakAndJoinWithCrLf) {
    const auto lines = SplitLines("a\r\nb\nc\rd\r\n\r\ne\n");
    // The CRLF after d followed by another CRLF yields one empty line, and the final LF after e
    // adds no empty last line.
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
    EXPECT_EQ(JoinLines(lines), "a\r\nb\r\nc\r\nd\r\n\r\ne");
    // Empty text gives no lines, not one empty line.
    EXPECT_TRUE(SplitLines("").empty());
}

} // namespace
} // namespace octaro::script
