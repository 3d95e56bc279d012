// The float-to-integer conversions and INT, FRAC; the other real families register from units of
// their own.
#include "Real.h"

namespace octaro::script {

namespace real {

namespace {

template <class Op>
void AddToInteger(TFamilyRegistry& r, int keyword, const char* family) {
    static constexpr auto table = MemberTable<6>([](auto i) {
        constexpr uint8_t d = i;
        return Member<TToInteger<Op, d>, tcFLOAT32, d>();
    });
    r.AddTable(keyword, family, table);
}

constexpr auto IntegerPart = [](TExtended a) { return std::trunc(a); };
// an infinity less itself is not a number
constexpr auto Fraction = [](TExtended a) { return a - std::trunc(a); };

} // namespace

void RegisterRounding(TFamilyRegistry& r) {
    AddToInteger<TOpRound>(r, kwROUND, "TRound");
    AddToInteger<TOpTrunc>(r, kwTRUNC, "TTrunc");
    AddToInteger<TOpFloor>(r, kwFLOOR, "TFloor");
    AddToInteger<TOpCeil>(r, kwCEIL, "TCeil");
    // FLOAT32 into FLOAT32 only
    using TIntegerPart = TRealFunction<decltype(IntegerPart), tcFLOAT32>;
    using TFraction = TRealFunction<decltype(Fraction), tcFLOAT32>;
    r.Add(kwINT, Digits<tcFLOAT32, tcFLOAT32>(), "TInt", &Make<TIntegerPart>);
    r.Add(kwFRAC, Digits<tcFLOAT32, tcFLOAT32>(), "TFrac", &Make<TFraction>);
}

} // namespace real

void RegisterReal(TFamilyRegistry& r) {
    real::RegisterRounding(r);
    real::RegisterFunctions(r);
    real::RegisterPowers(r);
    real::RegisterByteRev(r);
}

} // namespace octaro::script
