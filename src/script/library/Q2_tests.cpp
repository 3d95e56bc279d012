// The IS..., IF..., ON... and IFPULLPROB tests.
#include "Comparisons.h"
#include "RuntimeFunction.h"

#include <random>

namespace octaro::script {

namespace {

// the first character of a string, or nothing for an empty one (which equals no character)
template <uint8_t T>
int FirstChar(const TArgRef& a) {
    // A CHAR gives its code. A string gives its first byte read unsigned, 0 to 255, or -1 when
    // empty.
    if constexpr (T == tcCHAR) {
        return Get<T>(a);
    } else {
        const std::string& s = StringAt<T>(a);
        return s.empty() ? -1 : uint8_t(s[0]);
    }
}

template <bool Not, uint8_t A, uint8_t B>
class TTextEqu final : public TFunction {
public:
    TTextEqu() : TFunction(fkTest, 2) {}
    void Execute() override {
        bool equal;
        if constexpr (A == tcSTRING && B == tcSTRING)
            equal = StringAt<A>(Args[0]) == StringAt<B>(Args[1]);
        else
            equal = FirstChar<A>(Args[0]) == FirstChar<B>(Args[1]) && FirstChar<A>(Args[0]) >= 0;
        // Not inverts the outcome for ISNOTEQU.
        Result = equal != Not;
    }
};

// Truth operands count as true when non-zero, whatever their width.
template <uint8_t A, bool Not>
class TIf final : public TFunction {
public:
    TIf() : TFunction(fkTest, 1) {}
    // Any width of operand is compared against zero in its own type.
    void Execute() override { Result = (Get<A>(Args[0]) != 0) != Not; }
};

enum TLogic { lgAnd, lgAndNot, lgOr };

template <TLogic Op, uint8_t A, uint8_t B>
class TIfLogic final : public TFunction {
public:
    TIfLogic() : TFunction(fkTest, 2) {}
    void Execute() override {
        // Or and And evaluate the second operand only when needed; AndNot is true when the first
        // is non-zero and the second is zero.
        const bool a = Get<A>(Args[0]) != 0;
        if constexpr (Op == lgOr)
            Result = a || Get<B>(Args[1]) != 0;
        else if constexpr (Op == lgAnd)
            Result = a && Get<B>(Args[1]) != 0;
        else
            Result = a && Get<B>(Args[1]) == 0;
    }
};

// The starting LastValue is -1.0 for FLOAT32, 255 read in the type for 8-bit codes, and all ones
// in the type's width otherwise. A first value equal to it therefore counts as no change.
template <uint8_t A>
constexpr TValue<A> Sentinel() {
    if constexpr (A == tcFLOAT32)
        return -1.0f;
    else if constexpr (A <= tcSINT8)
        return TValue<A>(uint8_t(255));
    else
        return TValue<A>(~std::make_unsigned_t<TValue<A>>(0));
}

// Remembers the last value it saw for as long as the compiled object lives.
template <uint8_t A, bool Same>
class TOnChange final : public TFunction {
public:
    TOnChange() : TFunction(fkTest, 1) {}
    void Execute() override {
        const TValue<A> a = Get<A>(Args[0]);
        // LastValue moves only on a change, so a value repeated any number of times reports a
        // change once.
        const bool changed = Compare(a, LastValue) != 0;
        if (changed) LastValue = a;
        // Same inverts the result, so ONSAMEVAR is true exactly when ONVARCHANGE would be false.
        Result = changed != Same;
    }
    TValue<A> LastValue = Sentinel<A>();
};

// Pulls from the run's general generator, which RND shares and every reset reseeds.
template <uint8_t A, uint8_t B>
class TPullProb final : public TRuntimeFunction {
public:
    TPullProb() : TRuntimeFunction(fkTest, 2) {}
    void Execute() override {
        // Drawing here advances the state RND also draws from, so pulls and RND values interleave.
        auto& random = Runtime->Generators.General;
        if constexpr (B == tcFLOAT32 && A == tcFLOAT32) {
            // x lies in [0, 1), so the pull is in (0, 100].
            const double x = std::uniform_real_distribution<double>(0, 1)(random);
            Put<B>(Args[1], float(100 - 100 * x));
        } else {
            // The pull is an integer from 1 to 100: a draw of 0 gives 100, a draw of 99 gives 1.
            const int32_t p = 100 - std::uniform_int_distribution<int32_t>(0, 99)(random);
            Put<B>(Args[1], Store<B>(p));
        }
        // The pull is re-read from the destination after conversion and is true when below the
        // first operand. With 30, pulls 1 to 29 pass, 29 of 100.
        Result = Compare(Get<B>(Args[1]), Get<A>(Args[0])) < 0;
    }
};

void AddTextEquality(TFamilyRegistry& r) {
    // The four pairs of CHAR and STRING operands.
    ForEachIndex<4>([&](auto i) {
        constexpr uint8_t a = i / 2 ? tcSTRING : tcCHAR, b = i % 2 ? tcSTRING : tcCHAR;
        r.Add(kwISEQU, Digits<a, b>(), "TEqu", &Make<TTextEqu<false, a, b>>);
        r.Add(kwISNOTEQU, Digits<a, b>(), "TNotEqu", &Make<TTextEqu<true, a, b>>);
    });
}

template <TLogic Op>
void AddLogic(TFamilyRegistry& r, int keyword, const char* family) {
    // 36 members, one per pair of the six truth operand types.
    static constexpr auto table = MemberTable<36>([](auto i) {
        constexpr uint8_t a = i / 6, b = i % 6;
        return Member<TIfLogic<Op, a, b>, a, b>();
    });
    r.AddTable(keyword, family, table);
}

void AddTruthTests(TFamilyRegistry& r) {
    ForEachIndex<6>([&](auto a) {
        r.Add(kwIF, Digits<a>(), "TIf", &Make<TIf<a, false>>);
        r.Add(kwIFNOT, Digits<a>(), "TIfNot", &Make<TIf<a, true>>);
    });
    AddLogic<lgAnd>(r, kwIFAND, "TIfAnd");
    AddLogic<lgAndNot>(r, kwIFANDNOT, "TIfAndNot");
    AddLogic<lgOr>(r, kwIFOR, "TIfOr");
    // Seven operand types, one more than the truth tests.
    ForEachIndex<7>([&](auto a) {
        r.Add(kwONVARCHANGE, Digits<a>(), "TOnVarChange", &Make<TOnChange<a, false>>);
        r.Add(kwONSAMEVAR, Digits<a>(), "TOnSameVar", &Make<TOnChange<a, true>>);
    });
    // i / 7 gives first-operand types 0 to 5 only, so type 6 as the first operand is registered by
    // itself below, with 6 as the second.
    static constexpr auto pulls = MemberTable<42>([](auto i) {
        constexpr uint8_t a = i / 7, b = i % 7;
        return Member<TPullProb<a, b>, a, b>();
    });
    r.AddTable(kwIFPULLPROB, "TPullProb", pulls);
    r.Add(kwIFPULLPROB, "66", "TPullProb", &Make<TPullProb<6, 6>>);
}

} // namespace

void RegisterTests(TFamilyRegistry& r) {
    RegisterTestRelations(r);
    RegisterTestRanges(r);
    AddTextEquality(r);
    AddTruthTests(r);
}

} // namespace octaro::script
