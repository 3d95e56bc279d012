// The members of the memory and pointer families: the type codes each keyword takes, the class
// name each member gets, and which of them re-target the item of their last argument.
#include "library/FamilyRegistry.h"
#include "library/RuntimeFunction.h"

#include <gtest/gtest.h>
#include <string>

namespace octaro::script {
namespace {

// Relies on the type codes being ordered with the integer types first, up to SINT32.
bool Integer(int t) {
    return t <= tcSINT32;
}
// Everything below STRING, which includes FLOAT32 and CHAR.
bool Numeric(int t) {
    return t < tcSTRING;
}
// Only the two 32-bit integer types are accepted where an address is stored.
bool Address(int t) {
    return t == tcUINT32 || t == tcSINT32;
}
// the width a class name tells: 8-bit, 16-bit, 32-bit (FLOAT32 too), CHAR
char Width(int t) {
    // For example, UINT16 gives '2', FLOAT32 gives '4' because it lies above SINT16, and CHAR
    // keeps its own '7'.
    return t == tcCHAR ? '7' : t <= tcSINT8 ? '0' : t <= tcSINT16 ? '2' : '4';
}
std::string Digits(int a, int b) {
    return {char('0' + a), char('0' + b)};
}

// Suffix builds the expected class-name suffix from the requested codes. Retargets states whether
// the made member must be a TRetargetFunction.
struct TMemberRow {
    TKeyword Keyword;
    const char* Family;
    // the class-name suffix for the codes of the arguments, empty for a refused combination
    std::string (*Suffix)(int a, int b, int c);
    bool Retargets;
};

// Two-argument keywords get c as 0. For example, GETMEM with a = 2 and d = SINT32 expects
// TGetMem25, while any other numeric d gives the 4 in its place.
const TMemberRow Rows[] = {
    {kwGETMEM, "TGetMem",
     [](int a, int d, int) {
         return Integer(a) && Numeric(d) ? Digits(a, d == tcSINT32 ? 5 : 4) : "";
     },
     true},
    {kwFREEMEM, "TFreeMem",
     [](int a, int d, int) {
         return Integer(a) && Numeric(d) ? Digits(a, d == tcSINT32 ? 5 : 4) : "";
     },
     true},
    {kwREALLOCMEM, "TReallocMem",
     [](int a, int d, int) { return Integer(a) && Numeric(d) ? Digits(a, 4) : ""; }, true},
    {kwFILLMEM, "TFillMem",
     [](int a, int b, int d) {
         // The first argument must be UINT8 and the last SINT32. The middle code is kept as given,
         // so b = 3 gives TFillMem035.
         return a == tcUINT8 && Integer(b) && d == tcSINT32 ? "0" + Digits(b, 5) : "";
     },
     false},
    {kwCOPYMEM, "TCopyMem",
     [](int a, int b, int d) {
         return a == tcSINT32 && Integer(b) && d == tcSINT32 ? "5" + Digits(b, 5) : "";
     },
     false},
    {kwASSIGNPT, "TAssignPt",
     [](int a, int p, int) {
         // Two STRINGs share the "40" member. Numeric pairs are named by the first argument's
         // width alone, so a CHAR first gives "70" whatever p is.
         if (a == tcSTRING && p == tcSTRING) return std::string("40");
         return Numeric(a) && Numeric(p) ? std::string{Width(a), '0'} : "";
     },
     true},
    {kwMOVPT, "TMovPt",
     [](int s, int p, int) { return Integer(s) && Numeric(p) ? Digits(s, 0) : ""; }, true},
    {kwSETPTADDR, "TSetPtAddr", [](int a, int, int) { return Address(a) ? Digits(a, 0) : ""; },
     true},
    // a STRING's address is that of its characters, with the 32-bit members
    {kwGETVARADDR, "TGetVarAddr",
     [](int a, int d, int) {
         // A STRING argument takes the 32-bit width digit '4', and the destination's own code
         // follows.
         return Address(d) ? std::string{a == tcSTRING ? '4' : Width(a), char('0' + d)} : "";
     },
     false},
    {kwGETVARSZ, "TGetVarSz",
     [](int a, int d, int) {
         return Numeric(a) && Integer(d) ? std::string{Width(a), '0'} : "";
     },
     false},
    {kwSTRADDR, "TGetStrAddr",
     [](int a, int d, int) { return a == tcSTRING && Address(d) ? Digits(a, d) : ""; }, false},
};

// Tries every code from 0 to STRING for the first two arguments, and for the third only when the
// keyword takes three: 81 or 729 combinations. An accepted combination must be plain, carry the
// expected name and retarget as its row says. A refused one must give null.
TEST(MemoryPointerFactories, DeriveEveryMemberAndRefuseTheRest) {
    const auto& r = TFamilyRegistry::Instance();
    for (const TMemberRow& row : Rows) {
        // For two-argument keywords this bound keeps c at 0, and the codes shown in a failure then
        // have two digits.
        const int third = FuncRefs[row.Keyword].ArgCount == 3 ? tcSTRING : 0;
        for (uint8_t a = 0; a <= tcSTRING; ++a)
            for (uint8_t b = 0; b <= tcSTRING; ++b)
                for (uint8_t c = 0; c <= third; ++c) {
                    const auto f = r.Create(row.Keyword, {a, b, c});
                    const std::string suffix = row.Suffix(a, b, c);
                    const std::string codes =
                        Digits(a, b) + (third ? std::string(1, char('0' + c)) : "");
                    if (suffix.empty()) {
                        EXPECT_FALSE(f) << row.Family << " " << codes;
                        continue;
                    }
                    ASSERT_TRUE(f) << row.Family << " " << codes;
                    EXPECT_EQ(f->ClassName(), row.Family + suffix) << codes;
                    EXPECT_EQ(f->Kind, fkPlain) << codes;
                    EXPECT_EQ(dynamic_cast<TRetargetFunction*>(f.get()) != nullptr, row.Retargets)
                        << row.Family << suffix;
                }
    }
}

// Reaches must be true only when the item's address and the Size bytes after it lie within the
// bounds given to Retarget. An empty item at offset 8 reaches, because 8 + 0 ends at the block's
// end. Offset 5 with size 4 ends at 9 and does not reach.
TEST(MemoryPointerReach, AnItemReachesOnlyBytesInsideItsBlock) {
    uint8_t block[8] = {};
    const struct {
        const char* Name;
        intptr_t Offset; // of the item's address from the block's start
        size_t Size;
        bool Reaches;
    } cases[] = {
        {"whole-block", 0, 8, true},         {"last-four", 4, 4, true},
        {"empty-at-end", 8, 0, true},        {"one-past-end", 5, 4, false},
        {"start-past-end", 9, 0, false},     {"two-before-start", -2, 4, false},
        {"far-before-start", -16, 4, false},
    };
    for (const auto& c : cases) {
        TData d;
        // The address is built through integer arithmetic, so offsets before the array or past its
        // end can be stated. The last two arguments bound the block.
        d.Retarget(reinterpret_cast<uint8_t*>(uintptr_t(block) + uintptr_t(c.Offset)), block,
                   block + sizeof block);
        EXPECT_EQ(Reaches(d, c.Size), c.Reaches) << c.Name;
    }
    // After Detach the item has no target, and it must reach nothing, not even one byte.
    TData lost;
    lost.Detach();
    EXPECT_FALSE(Reaches(lost, 1)) << "an item without target";
}

} // namespace
} // namespace octaro::script
