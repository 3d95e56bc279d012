// The checksum and random-number members: their names and type codes, the alternative generator's
// seeding, and the ranges the draws land in.
#include "LibraryBench.h"
#include "ScriptFixtures.h"
#include "library/FamilyRegistry.h"
#include "library/RuntimeFunction.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace octaro::script::test {
namespace {

// Treats every type code up to tcSINT32 as an integer, so the integer codes must come first in the
// code order. There are six such codes: 2·6·2 gives the 24 CRC32 members, and 1·6·2 gives the 12
// MD5 members.
bool IsInteger(int t) {
    return t <= tcSINT32;
}

// numeric operands and destination, the destination FLOAT32 whenever an operand is
bool Rule265Accepts(int a, int b, int d) {
    // A triple is counted only if all three codes are numeric; among the numeric codes only
    // FLOAT32 is not an integer. The count is n² + (n-1)³ for n numeric codes, and seven numeric
    // codes give 49 + 216 = 265.
    const bool numeric = a <= tcFLOAT32 && b <= tcFLOAT32 && d <= tcFLOAT32;
    return numeric && (d == tcFLOAT32 || (a != tcFLOAT32 && b != tcFLOAT32));
}

// Every keyword's members over all codes 0..8: the class name it derives, or none.
struct TMemberRow {
    TKeyword Keyword;
    const char* Family;
    bool (*Accepts)(int a, int b, int d);
    // How many of the 9³ = 729 code triples the family must accept.
    size_t Count;
};

const TMemberRow MemberRows[] = {
    {kwCRC32, "TCrc32_",
     [](int a, int b, int d) {
         return (a == tcUINT32 || a == tcSINT32) && IsInteger(b) &&
                (d == tcUINT32 || d == tcSINT32);
     },
     24},
    {kwMD5, "TMD5_",
     [](int a, int b, int d) {
         return a == tcSINT32 && IsInteger(b) && (d == tcSINT32 || d == tcSTRING);
     },
     12},
    {kwRND, "TRnd", Rule265Accepts, 265},
    {kwRNDALT, "TRndAlt", Rule265Accepts, 265},
};

// Tries every triple of codes 0..8 for each keyword. Rejected triples must yield no member.
// Accepted ones must yield a plain TRuntimeFunction named with the family prefix plus the three
// codes as digits; for example, kwMD5 with (5, 0, 8) gives "TMD5_508".
TEST(ChecksumRandomFactories, DeriveEveryMemberAndRefuseTheRest) {
    const auto& r = TFamilyRegistry::Instance();
    for (const TMemberRow& row : MemberRows) {
        size_t found = 0;
        for (uint8_t a = 0; a <= tcSTRING; ++a)
            for (uint8_t b = 0; b <= tcSTRING; ++b)
                for (uint8_t d = 0; d <= tcSTRING; ++d) {
                    const auto f = r.Create(row.Keyword, {a, b, d});
                    const std::string name =
                        row.Family + std::string{char('0' + a), char('0' + b), char('0' + d)};
                    if (!row.Accepts(a, b, d)) {
                        EXPECT_FALSE(f) << name;
                        continue;
                    }
                    ++found;
                    ASSERT_TRUE(f) << name;
                    EXPECT_EQ(f->ClassName(), name);
                    EXPECT_EQ(f->Kind, fkPlain) << name;
                    EXPECT_NE(dynamic_cast<TRuntimeFunction*>(f.get()), nullptr) << name;
                }
        // The count checks the predicate itself, so a row whose Accepts drifts from the intended
        // rule fails here even when the factory and the predicate agree.
        EXPECT_EQ(found, row.Count) << row.Family;
    }
}

TEST(RandomGenerators, AlternativeSeedingGivesTheMersenneTwisterDraws) {
    // reference draws of MT19937 from the state the 69069 seeding lays out
    const struct {
        uint32_t Seed;
        std::vector<uint32_t> Draws;
    } rows[] = {
        {4357, {2867219139u, 1585203162u, 3113124129u, 2953900839u, 2463794868u}},
        {0, {477480905u, 3667282373u, 2229421029u, 2807835183u, 2861012660u}},
    };
    for (const auto& row : rows) {
        TGenerators g;
        // The draws that follow SeedAlternative must equal the reference values in order; seed 0
        // is covered as an edge case.
        g.SeedAlternative(row.Seed);
        std::vector<uint32_t> draws;
        for (size_t i = 0; i < row.Draws.size(); ++i)
            draws.push_back(g.Alternative());
        EXPECT_EQ(draws, row.Draws) << "seed " << row.Seed;
    }
}

// A member on a bench whose generators are seeded, so the runs repeat.
struct TDrawRow {
    const char* Name;
    TKeyword Keyword;
    const char* Codes;
    double A, B;
    double Lowest, Highest; // both reached over the draws
    // Marks rows whose Highest is an open bound: it is checked with < rather than <=, and it is
    // not required to be reached.
    bool HighestExcluded = false;
};

// The rows show how the arguments work: arg 0 is the lowest value, arg 1 the width, and arg 2 the
// result. For example, (0, 6) draws 0..5, (1, 2) as reals draws in [1, 3), width 0 gives A itself,
// and width -3 gives -2..0.
const TDrawRow DrawRows[] = {
    {"rnd-die", kwRND, "000", 0, 6, 0, 5},
    {"rndalt-die", kwRNDALT, "000", 0, 6, 0, 5},
    {"rnd-one-value", kwRND, "555", 10, 1, 10, 10},
    {"rnd-zero-width", kwRND, "055", 7, 0, 7, 7},
    {"rnd-negative-width", kwRND, "555", 0, -3, -2, 0},
    {"rnd-real", kwRND, "666", 1, 2, 1, 3, true},
    {"rndalt-real", kwRNDALT, "666", 1, 2, 1, 3, true},
    {"rnd-wide-domain", kwRND, "546", -5, 4000000000.0, -5, 4000000000.0},
};

TEST(RandomMembers, DrawsStayInTheirRange) {
    for (const TDrawRow& row : DrawRows) {
        // The bench is built from the code string; its slots Ref(0..2) become the member's
        // arguments, and the result is read back from slot 2.
        TBench bench(row.Codes);
        const auto codes = [&](size_t i) { return uint8_t(row.Codes[i] - '0'); };
        auto f = TFamilyRegistry::Instance().Create(row.Keyword, {codes(0), codes(1), codes(2)});
        ASSERT_TRUE(f) << row.Name;
        TRuntime runtime;
        // A fixed reseed makes the 2000 draws the same on every run, so the exact-end checks below
        // cannot fail at random.
        runtime.Generators.Reseed(12345);
        dynamic_cast<TRuntimeFunction&>(*f).Runtime = &runtime;
        for (size_t i = 0; i < 3; ++i)
            f->Args[i] = bench.Ref(i);
        bench.Write(0, row.A);
        bench.Write(1, row.B);
        // Low and high start at the opposite ends of the range, so the first draw sets both.
        double low = row.Highest, high = row.Lowest;
        for (int i = 0; i < 2000; ++i) {
            f->Execute();
            low = std::min(low, bench.Read(2));
            high = std::max(high, bench.Read(2));
        }
        EXPECT_GE(low, row.Lowest) << row.Name;
        if (row.HighestExcluded) {
            EXPECT_LT(high, row.Highest) << row.Name;
        } else {
            EXPECT_LE(high, row.Highest) << row.Name;
            // a wide range is not covered to its ends by a few draws
            if (row.Highest - row.Lowest < 10) {
                EXPECT_EQ(high, row.Highest) << row.Name;
                EXPECT_EQ(low, row.Lowest) << row.Name;
            }
        }
    }
}

TEST(RandomMembers, EveryCompileReseedsBothGenerators) {
    // Each call builds a fresh engine and compiles and runs the same script. Differing results
    // across the two calls show that Compile reseeds both generators, rather than starting from a
    // fixed state. Over 0..2e9, equal draws by chance are unlikely.
    const auto draws = [] {
        TQuillet engine;
        EXPECT_TRUE(engine.Compile(MainObject(
            {"VAR SINT32 R, S;"}, {"Rnd(0, 2000000000, R)", "RndAlt(0, 2000000000, S)"})));
        EXPECT_TRUE(engine.RunMain());
        const auto& pool = engine.ScriptLayer();
        return std::pair{engine.IntegerItem(pool.FindData("SCRIPT.R")),
                         engine.IntegerItem(pool.FindData("SCRIPT.S"))};
    };
    const auto first = draws();
    const auto second = draws();
    EXPECT_NE(first.first, second.first);
    EXPECT_NE(first.second, second.second);
}

} // namespace
} // namespace octaro::script::test
