// The arithmetic, comparison and loop members, driven through their factories on a small data
// memory: one row per case, one body.
#include "LibraryBench.h"
#include "library/FamilyRegistry.h"
#include "library/RuntimeFunction.h"

#include <array>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace octaro::script {
namespace {

// Rows use these only as inputs. Every row that feeds a NaN also names a Fault, because the exact
// EXPECT_EQ at the end of the body could never match a NaN Expected.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

using test::TBench;

// One case for one member. Codes holds one digit per argument, each the type code of that
// argument, and its length is the number of arguments the body wires to the bench. When Fault is
// set it is the exact text the run fault must carry, and Expected is then not looked at.
struct TRow {
    const char* Name;
    TKeyword Keyword;
    const char* Codes;
    // Only the first Codes.size() entries are written. Values go through a double, so an integer
    // is stated exactly only up to 2^53.
    std::array<double, 3> In; // argument values before the run (the destination's too)
    // Compared with exact equality. For a FLOAT32 destination it must be the float's own value:
    // mov-uint32-into-float-rounds expects 4294967296 because 4294967295 has no float32 of its own
    // and rounds up.
    double Expected;          // the destination, or Result for tests and loops
    const char* Fault = nullptr;
};

// Each name states the rule its row pins. The ADD rows show that the sum is wrapped at the
// destination's width, not the operands'. For example, 200 + 100 is 300, which a UINT8 keeps as
// 300 - 256 = 44 and a UINT16 keeps whole. Two UINT32s wrap first: 3e9 + 3e9 = 6e9, and 6e9 -
// 4294967296 = 1705032704 reaches the float.
const TRow Rows[] = {
    {"add-uint8-wraps", kwADD, "000", {200, 100, 0}, 44},
    {"add-uint8-into-uint16", kwADD, "002", {200, 100, 0}, 300},
    {"add-sint8-into-uint16", kwADD, "112", {-1, -1, 0}, 65534},
    {"add-uint8-sint8-into-sint32", kwADD, "015", {255, -1, 0}, 254},
    {"add-unsigned-wraps-before-float", kwADD, "446", {3e9, 3e9, 0}, 1705032704.0},
    {"sub-signed-domain", kwSUB, "006", {0, 1, 0}, -1},
    {"sub-unsigned-domain", kwSUB, "446", {0, 1, 0}, 4294967296.0}, // 2^32 - 1 rounded
    {"sub-wide-domain", kwSUB, "456", {0, 1, 0}, -1},
    {"mul-wraps-sint32", kwMUL, "555", {65536, 65536, 0}, 0},
    {"div-wide-domain", kwDIV, "455", {4e9, -2, 0}, -2e9},
    {"div-unsigned", kwDIV, "444", {4e9, 3, 0}, 1333333333},
    {"div-integers-into-float", kwDIV, "006", {1, 2, 0}, 0.5},
    {"div-truncates-toward-zero", kwDIV, "555", {-7, 2, 0}, -3},
    {"mod-sign-of-dividend", kwMOD, "555", {-7, 2, 0}, -1},
    {"mod-into-float", kwMOD, "556", {-7, 2, 0}, -1},
    {"mod-sint8-into-float", kwMOD, "016", {7, -2, 0}, 1},
    {"mod-real-ties-even-down", kwMOD, "666", {5, 2, 0}, 0.5},
    {"mod-real-ties-even-up", kwMOD, "666", {7, 2, 0}, -0.5},
    {"mod-real-quarter", kwMOD, "666", {7.5, 2, 0}, -0.25},
    {"mov-sint16-into-float", kwMOV, "36", {-1, 0, 0}, -1},
    {"mov-uint32-into-float-rounds", kwMOV, "46", {4294967295.0, 0, 0}, 4294967296.0},
    {"mov-sint8-into-uint32", kwMOV, "14", {-1, 0, 0}, 4294967295.0},
    {"mov-keeps-low-byte", kwMOV, "40", {0x1234, 0, 0}, 0x34},
    {"cast-bits-into-float", kwCAST, "46", {1065353216, 0, 0}, 1.0},
    {"clip-low-then-high", kwCLIPMINMAX, "555", {10, 5, 7}, 5},
    {"clip-raises", kwCLIPMINMAX, "555", {10, 20, 3}, 10},
    {"clip-float-bound", kwCLIPMINMAX, "066", {1, 2.5, 9}, 2.5},
    {"inc-wraps", kwINC, "2", {65535}, 0},
    {"dec-wraps-signed", kwDEC, "1", {-128}, 127},
    {"incex-at-destination-width", kwINCEX, "50", {-1, 0, 0}, 255},
    {"neg-most-negative-stays", kwNEG, "3", {-32768}, -32768},
    {"neg-float", kwNEG, "6", {2.5}, -2.5},
    {"abs-sint8-into-uint8", kwABS, "10", {-128, 0, 0}, 128},
    {"abs-sint8-into-sint8", kwABS, "11", {-128, 0, 0}, -128},
    {"abs-sint32-into-uint32", kwABS, "54", {-2147483648.0, 0, 0}, 2147483648.0},
    {"less-mixed-signs", kwISLESS, "10", {-1, 255}, 1},
    {"equ-uint32-sint32", kwISEQU, "45", {4294967295.0, -1}, 0},
    {"equ-same-float", kwISEQU, "66", {0.1, 0.1}, 1},
    {"equ-int-float", kwISEQU, "06", {1, 1.0}, 1},
    {"less-float-uint32-exact", kwISLESS, "64", {3e9, 3000000001.0}, 1},
    {"overequ-float-uint32", kwISOVEREQU, "64", {3e9, 3000000001.0}, 0},
    {"inrange-upper-bound", kwISINRANGE, "555", {10, 20, 20}, 1},
    {"inrange-above", kwISINRANGE, "555", {10, 20, 21}, 0},
    {"notinrange-below", kwISNOTINRANGE, "555", {10, 20, 5}, 1},
    {"notinrange-inside", kwISNOTINRANGE, "555", {10, 20, 15}, 0},
    {"notinrange-empty-range", kwISNOTINRANGE, "555", {20, 10, 15}, 1},
    {"whileless-true", kwWHILELESS, "55", {3, 10}, 1},
    {"if-nonzero", kwIF, "0", {1}, 1},
    {"ifnot-zero", kwIFNOT, "5", {0}, 1},
    {"ifandnot", kwIFANDNOT, "00", {1, 0}, 1},
    {"for-count", kwFOR, "55", {0, 9}, 9},
    {"for-skips", kwFOR, "55", {5, 4}, -1},
    {"for-unsigned-negative", kwFOR, "44", {0, 3e9}, -1294967296.0},
    {"xor-uint8", kwXOR, "000", {255, 15, 0}, 240},
    {"and-sign-extends", kwAND, "122", {-1, 4660, 0}, 4660},
    {"or-sign-extends", kwOR, "014", {1, -2, 0}, 4294967295.0},
    {"shl-out-of-uint8", kwSHL, "000", {1, 8, 0}, 0},
    {"shl-into-uint16", kwSHL, "002", {1, 8, 0}, 256},
    {"shl-count-modulo-32", kwSHL, "444", {1, 33, 0}, 2},
    {"shr-logical", kwSHR, "444", {2147483648.0, 31, 0}, 1},
    {"shr-sint8-extended-first", kwSHR, "111", {-128, 1, 0}, -64},
    {"shr-sint32-zeros-in", kwSHR, "555", {-1, 4, 0}, 268435455},
    {"not-uint8-into-uint32", kwNOT, "04", {0, 0}, 255},
    {"not-sint8-into-uint32", kwNOT, "14", {0, 0}, 4294967295.0},
    {"not-uint16-into-sint32", kwNOT, "25", {0, 0}, 65535},
    {"div-by-zero", kwDIV, "000", {1, 0, 0}, 0, "Division by zero"},
    {"div-real-by-zero", kwDIV, "006", {1, 0, 0}, 0, "Floating point division by zero"},
    {"div-zero-by-zero", kwDIV, "666", {0, 0, 0}, 0, "Invalid floating point operation"},
    {"div-overflow", kwDIV, "555", {-2147483648.0, -1, 0}, 0, "Integer overflow"},
    {"mod-by-zero", kwMOD, "446", {1, 0, 0}, 0, "Division by zero"},
    {"mul-float-overflow", kwMUL, "666", {1e30, 1e30, 0}, 0, "Floating point overflow"},
    {"compare-nan", kwISEQU, "66", {NaN, 1}, 0, "Invalid floating point operation"},
    {"abs-nan", kwABS, "66", {NaN, 0}, 0, "Invalid floating point operation"},
    {"round-ties-even-negative", kwROUND, "65", {-2.5, 0}, -2},
    {"round-wraps-into-uint8", kwROUND, "60", {300, 0}, 44},
    {"trunc-lowest-int64", kwTRUNC, "65", {-0x1p63, 0}, 0},
    {"trunc-beyond-int64", kwTRUNC, "65", {0x1p63, 0}, 0, "Invalid floating point operation"},
    {"round-nan", kwROUND, "64", {NaN, 0}, 0, "Invalid floating point operation"},
    {"floor-negative-half", kwFLOOR, "65", {-2.5, 0}, -3},
    {"ceil-positive-half", kwCEIL, "65", {2.5, 0}, 3},
    {"int-infinity-stays", kwINT, "66", {Inf, 0}, Inf},
    {"frac-infinity", kwFRAC, "66", {Inf, 0}, 0, "Invalid floating point operation"},
    {"sqrt-uint32-unsigned", kwSQRT, "46", {4294967295.0, 0}, 65536},
    {"sqrt-sint8-negative", kwSQRT, "16", {-4, 0}, 0, "Invalid floating point operation"},
    {"sinh-overflow", kwSINH, "66", {100, 0}, 0, "Floating point overflow"},
    {"cosh-infinity-no-overflow", kwCOSH, "66", {-Inf, 0}, Inf},
    {"tan-nan", kwTAN, "66", {NaN, 0}, 0, "Invalid floating point operation"},
    {"log10-negative", kwLOG10, "56", {-1, 0}, 0, "Invalid floating point operation"},
    {"logn-base-one", kwLOGN, "566", {1, 8, 0}, 0, "Floating point division by zero"},
    {"logn-one-base-one", kwLOGN, "566", {1, 1, 0}, 0, "Invalid floating point operation"},
    {"logn-negative-value", kwLOGN, "566", {2, -8, 0}, 0, "Invalid floating point operation"},
    {"power-negative-base-odd", kwPOWER, "566", {-2, 3, 0}, -8},
    {"power-negative-base-fraction",
     kwPOWER,
     "566",
     {-2, 0.5, 0},
     0,
     "Invalid floating point operation"},
    // 16777217 is rounded to 16777216 before squaring
    {"power-base-rounded-first", kwPOWER, "466", {16777217, 2, 0}, 281474976710656.0},
    {"power-underflow-is-zero", kwPOWER, "666", {2, -200, 0}, 0},
    {"power-reciprocal-of-zero", kwPOWER, "566", {0, -1, 0}, 0, "Floating point division by zero"},
    {"power-zero-to-fraction", kwPOWER, "566", {0, 0.5, 0}, 0},
    {"power-reciprocal-overflow", kwPOWER, "666", {1e-30, -2, 0}, 0, "Floating point overflow"},
    {"power-exponent-beyond-int32",
     kwPOWER,
     "566",
     {-1, 3e9, 0},
     0,
     "Invalid floating point operation"},
    {"byterev-sint16-into-uint16", kwBYTEREV, "32", {4660, 0}, 13330},
    {"byterev-sint32-into-uint32", kwBYTEREV, "54", {-2, 0}, 4278190079.0},
    {"byterev-float-pattern", kwBYTEREV, "66", {1, 0}, std::bit_cast<float>(0x0000803Fu)},
};

// One test instance per entry of Rows.
class LibraryMember : public ::testing::TestWithParam<TRow> {};

// Builds the member for the row's codes through the registry and points each argument at its own
// bench slot with the row's value. It runs Execute once, then checks either the fault text or the
// value. Tests and loops report through Result, while plain members report through their last
// argument, the destination.
TEST_P(LibraryMember, ComputesItsStatedResult) {
    const TRow& row = GetParam();
    const std::string_view codes = row.Codes;
    TBench bench(codes);
    TTypeCodes types;
    // Each code is a single character '0'.. '9'. Arguments that are not given default to code 0,
    // which Create receives as part of the key.
    types.A = uint8_t(codes[0] - '0');
    types.B = codes.size() > 1 ? uint8_t(codes[1] - '0') : 0;
    types.C = codes.size() > 2 ? uint8_t(codes[2] - '0') : 0;
    // Create returns null for a combination the family refuses, and the assertion stops before
    // that null is used.
    auto f = TFamilyRegistry::Instance().Create(row.Keyword, types);
    ASSERT_TRUE(f) << "no member " << row.Codes;
    // The destination's value before the run is written too. In-place members such as INC and DEC
    // read it, and their single code is both operand and destination.
    for (size_t i = 0; i < codes.size(); ++i) {
        f->Args[i] = bench.Ref(i);
        bench.Write(i, row.In[i]);
    }
    // action
    std::optional<std::string> fault;
    // Only TRunFault is turned into a fault text. Any other exception leaves the body and fails
    // the test through gtest.
    try {
        f->Execute();
    } catch (const TRunFault& e) {
        fault = e.what();
    }
    // check
    if (row.Fault) {
        // A row that expects a fault checks only the text, and the destination is not read.
        EXPECT_EQ(fault, std::optional<std::string>(row.Fault));
        return;
    }
    // A fault no row expected is reported with its own text.
    ASSERT_FALSE(fault) << *fault;
    // Kind decides where the value lives. For example, ISLESS with codes "10" reports in Result,
    // while ADD "000" leaves its value in slot 2.
    const bool reportsResult = f->Kind != fkPlain;
    const double got = reportsResult ? f->Result : bench.Read(codes.size() - 1);
    EXPECT_EQ(got, row.Expected);
}

// gtest needs test names made only of letters, digits and underscores, so the hyphens are
// replaced. The names must stay unique across Rows, or the instantiation fails.
INSTANTIATE_TEST_SUITE_P(Rows, LibraryMember, ::testing::ValuesIn(Rows), [](const auto& row) {
    std::string name = row.param.Name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

// Codes that are not written are zero through aggregate initialisation, so {6, 4} asks for the
// codes 6, 4, 0.
struct TNameRow {
    TKeyword Keyword;
    TTypeCodes Codes;
    const char* ClassName; // nullptr: refused
};

// The expected name is that of the class serving the request, which need not spell the requested
// codes. CAST on 6,4 gets TCast54 and BYTEREV on 6,6 gets TByteRev44, so several code combinations
// share one class. A null ClassName means Create must refuse.
TEST(LibraryFactories, DeriveClassNamesAndRefuseOtherTypes) {
    const TNameRow rows[] = {
        {kwADD, {0, 4, 6}, "TAdd046"},
        {kwADD, {8, 7, 8}, "TStrAdd878"},
        {kwADD, {6, 0, 5}, nullptr},
        {kwCAST, {6, 4}, "TCast54"},
        {kwCAST, {5, 6}, "TCast46"},
        {kwCAST, {1, 2}, nullptr},
        {kwMOV, {6, 5}, nullptr},
        {kwMOV, {7, 7}, nullptr},
        {kwMOV, {7, 8}, "TMov78"},
        {kwISOVEREQU, {6, 4}, "TOverOrEqu64"},
        {kwISINRANGE, {0, 6, 0}, "TInRange060"},
        {kwISNOTINRANGE, {0, 6, 0}, nullptr},
        {kwWHILENOTINRANGE, {0, 6, 0}, "TWhiNotInRange060"},
        {kwWHILEINRANGE, {5, 5, 5}, "TWhiInRange555"},
        {kwNEG, {0}, nullptr},
        {kwDEBUGBREAK, {0, 1, 0}, nullptr},
        {kwLOG2, {4, 6}, "TLog246"},
        {kwLOG10, {1, 6}, "TLog1016"},
        {kwBYTEREV, {3, 2}, "TByteRev22"},
        {kwBYTEREV, {5, 4}, "TByteRev44"},
        {kwBYTEREV, {6, 6}, "TByteRev44"},
        {kwBYTEREV, {2, 4}, nullptr},
        {kwBYTEREV, {6, 4}, nullptr},
        {kwROUND, {6, 3}, "TRound63"},
        {kwROUND, {5, 3}, nullptr},
        {kwINT, {6, 6}, "TInt66"},
        {kwFRAC, {5, 6}, nullptr},
        {kwSQRT, {6, 0}, nullptr},
        {kwPOWER, {4, 6, 6}, "TPower466"},
        {kwLOGN, {4, 5, 6}, nullptr},
    };
    // Refused rows only check that nothing was made. Accepted rows assert before reading
    // ClassName, so a missing member stops the test instead of dereferencing null.
    for (const TNameRow& row : rows) {
        const auto f = TFamilyRegistry::Instance().Create(row.Keyword, row.Codes);
        if (!row.ClassName) {
            EXPECT_FALSE(f) << FuncRefs[row.Keyword].Name;
            continue;
        }
        ASSERT_TRUE(f) << row.ClassName;
        EXPECT_STREQ(f->ClassName(), row.ClassName);
    }
}

// Pins the registered counts so that a registration that is added or lost shows here. ADD has four
// members more than SUB, which the rows above show include a TStrAdd class.
TEST(LibraryFactories, HaveTheStatedMemberCounts) {
    const auto& r = TFamilyRegistry::Instance();
    EXPECT_EQ(r.MemberCount(kwADD), 265u + 4u);
    EXPECT_EQ(r.MemberCount(kwSUB), 265u);
    EXPECT_EQ(r.MemberCount(kwMOV), 46u);
    EXPECT_EQ(r.MemberCount(kwINCEX), 43u);
    EXPECT_EQ(r.MemberCount(kwABS), 19u);
    EXPECT_EQ(r.MemberCount(kwIFPULLPROB), 43u);
    EXPECT_EQ(r.MemberCount(kwFOR), 36u);
    EXPECT_EQ(r.MemberCount(kwBYTEREV), 9u);
    EXPECT_EQ(r.MemberCount(kwCEIL), 6u);
    EXPECT_EQ(r.MemberCount(kwLOG10), 7u);
}

// The member keeps the last value it saw between Execute calls, so the order of the calls matters.
// A new member starts at 255, so the first run on 255 reports no change. Writing 0 gives 1 once,
// and the next run on the same 0 gives 0 again.
TEST(LibraryMembers, OnVarChangeStartsFromItsSentinel) {
    TBench bench("0");
    auto f = TFamilyRegistry::Instance().Create(kwONVARCHANGE, {0});
    f->Args[0] = bench.Ref(0);
    bench.Write(0, 255);
    f->Execute();
    EXPECT_EQ(f->Result, 0) << "255 is the sentinel: no change";
    bench.Write(0, 0);
    f->Execute();
    EXPECT_EQ(f->Result, 1);
    f->Execute();
    EXPECT_EQ(f->Result, 0);
}

// The member draws from a TRuntime, which must be set through the TRuntimeFunction cast before
// Execute. Its pull is stored in argument 1 and must stay in 1..100 over 200 runs. With pulls in
// that range, a threshold of 1 gives Result 0 on every run and a threshold of 101 gives 1 on every
// run.
TEST(LibraryMembers, PullProbStoresAPullAndHonoursItsBounds) {
    TBench bench("55");
    TRuntime runtime;
    auto f = TFamilyRegistry::Instance().Create(kwIFPULLPROB, {5, 5});
    dynamic_cast<TRuntimeFunction&>(*f).Runtime = &runtime;
    f->Args[0] = bench.Ref(0);
    f->Args[1] = bench.Ref(1);
    // The same member is reused for both thresholds. Only argument 0 is rewritten between them.
    for (const auto& [threshold, expected] : {std::pair{1, 0}, std::pair{101, 1}}) {
        bench.Write(0, threshold);
        for (int i = 0; i < 200; ++i) {
            f->Execute();
            ASSERT_EQ(f->Result, expected);
            ASSERT_GE(bench.Read(1), 1);
            ASSERT_LE(bench.Read(1), 100);
        }
    }
}

// Every keyword of the language links to a class of its own: by its argument types, whatever
// the types (flow and calls), or by a plug-in method's signature. CALLDLLPROC alone never links.
TEST(LibraryMembers, EveryKeywordHasAClass) {
    // A keyword counts as served if any typed member is registered, if it is made with all codes
    // zero (members that take any types), or, for the two plug-in calls, if CreatePlugCall(0)
    // gives a class.
    const TFamilyRegistry& r = TFamilyRegistry::Instance();
    for (int k = 0; k < int(KeywordCount); ++k) {
        // CALLDLLPROC is left out of the loop because it is the one keyword that never links.
        if (k == kwCALLDLLPROC) continue;
        const bool plugCall = k == kwCALLPLGPROC || k == kwCALLHOSTPROC;
        const bool served = r.MemberCount(k) > 0 || r.Create(k, {}) != nullptr ||
                            (plugCall && r.CreatePlugCall(0) != nullptr);
        EXPECT_TRUE(served) << FuncRefs[size_t(k)].Name;
    }
}

// The pulls come from the run's general generator: the same seed gives the same pulls.
TEST(LibraryMembers, PullProbDrawsFromTheRunsGeneralGenerator) {
    // Each call builds a new bench, runtime and member, so nothing but the seed differs between
    // two calls. The 20 pulls are read back from argument 1.
    const auto pulls = [](uint32_t seed) {
        TBench bench("55");
        TRuntime runtime;
        runtime.Generators.Reseed(seed);
        auto f = TFamilyRegistry::Instance().Create(kwIFPULLPROB, {5, 5});
        dynamic_cast<TRuntimeFunction&>(*f).Runtime = &runtime;
        f->Args[0] = bench.Ref(0);
        f->Args[1] = bench.Ref(1);
        std::vector<double> seen;
        for (int i = 0; i < 20; ++i) {
            f->Execute();
            seen.push_back(bench.Read(1));
        }
        return seen;
    };
    // The first check shows the pulls are repeatable for one seed. The second holds for seeds 7
    // and 8 over these 20 pulls.
    EXPECT_EQ(pulls(7), pulls(7));
    EXPECT_NE(pulls(7), pulls(8));
}

} // namespace
} // namespace octaro::script
