// The numeric relations and range tests, shared by the tests (kind 1) and the conditional loops
// (kind 3); the run loop tells them apart by Kind alone.
#pragma once

#include "Domains.h"
#include "FamilyRegistry.h"

namespace octaro::script {

struct TRelEqu {
    Q2_INLINE static bool Holds(int c) { return c == 0; }
};
struct TRelNotEqu {
    Q2_INLINE static bool Holds(int c) { return c != 0; }
};
struct TRelLess {
    Q2_INLINE static bool Holds(int c) { return c < 0; }
};
struct TRelOver {
    Q2_INLINE static bool Holds(int c) { return c > 0; }
};
struct TRelLessOrEqu {
    Q2_INLINE static bool Holds(int c) { return c <= 0; }
};
struct TRelOverOrEqu {
    Q2_INLINE static bool Holds(int c) { return c >= 0; }
};

template <class Rel, uint8_t K, uint8_t A, uint8_t B>
class TRelation final : public TFunction {
public:
    TRelation() : TFunction(K, 2) {}
    void Execute() override { Result = Rel::Holds(Compare(Get<A>(Args[0]), Get<B>(Args[1]))); }
};

// Min <= A <= Max; the second comparison only when the first holds.
template <bool Outside, uint8_t K, uint8_t Mn, uint8_t Mx, uint8_t A>
class TRange final : public TFunction {
public:
    TRange() : TFunction(K, 3) {}
    void Execute() override {
        const auto a = Get<A>(Args[2]);
        const bool inside = Compare(Get<Mn>(Args[0]), a) <= 0 && Compare(a, Get<Mx>(Args[1])) <= 0;
        Result = inside != Outside;
    }
};

// Every numeric pair (the FLOAT32-UINT32 pair included).
template <class Rel, uint8_t Kind>
void AddRelation(TFamilyRegistry& r, int keyword, const char* family) {
    static constexpr auto table = MemberTable<49>([](auto i) {
        constexpr uint8_t a = i / 7, b = i % 7;
        return Member<TRelation<Rel, Kind, a, b>, a, b>();
    });
    r.AddTable(keyword, family, table);
}

template <bool Outside, uint8_t Kind>
void AddRange(TFamilyRegistry& r, int keyword, const char* family) {
    // the UINT8, FLOAT32, UINT8 member serves every range but the ISNOTINRANGE test
    static constexpr bool With060 = !Outside || Kind != fkTest;
    static constexpr auto table = MemberTable<343>([](auto i) {
        constexpr uint8_t mn = i / 49, mx = i / 7 % 7, a = i % 7;
        if constexpr (Rule265(mn, mx, a) || (mn == 0 && mx == 6 && a == 0 && With060))
            return Member<TRange<Outside, Kind, mn, mx, a>, mn, mx, a>();
        else
            return TMemberEntry{};
    });
    r.AddTable(keyword, family, table);
}

// The keywords and family names of the six relations (EQU, NOTEQU, LESS, OVER, LESSEQU, OVEREQU)
// and of the two range tests (INRANGE, NOTINRANGE), in that order.
struct TComparisonNames {
    int Keywords[8];
    const char* Families[8];
};

inline constexpr TComparisonNames kTestComparisons{
    {kwISEQU, kwISNOTEQU, kwISLESS, kwISOVER, kwISLESSEQU, kwISOVEREQU, kwISINRANGE,
     kwISNOTINRANGE},
    {"TEqu", "TNotEqu", "TLess", "TOver", "TLessOrEqu", "TOverOrEqu", "TInRange", "TNotInRange"}};
inline constexpr TComparisonNames kLoopComparisons{
    {kwWHILEEQU, kwWHILENOTEQU, kwWHILELESS, kwWHILEOVER, kwWHILELESSEQU, kwWHILEOVEREQU,
     kwWHILEINRANGE, kwWHILENOTINRANGE},
    {"TWhileEqu", "TWhileNotEqu", "TWhileLess", "TWhileOver", "TWhileLessOrEqu", "TWhileOverOrEqu",
     "TWhiInRange", "TWhiNotInRange"}};

// The tests and the conditional loops compare alike; only their kind differs. The relations and
// the ranges are built in units of their own, so that the library compiles in parallel.
template <uint8_t Kind>
void AddRelations(TFamilyRegistry& r, const TComparisonNames& n) {
    AddRelation<TRelEqu, Kind>(r, n.Keywords[0], n.Families[0]);
    AddRelation<TRelNotEqu, Kind>(r, n.Keywords[1], n.Families[1]);
    AddRelation<TRelLess, Kind>(r, n.Keywords[2], n.Families[2]);
    AddRelation<TRelOver, Kind>(r, n.Keywords[3], n.Families[3]);
    AddRelation<TRelLessOrEqu, Kind>(r, n.Keywords[4], n.Families[4]);
    AddRelation<TRelOverOrEqu, Kind>(r, n.Keywords[5], n.Families[5]);
}

template <uint8_t Kind>
void AddRanges(TFamilyRegistry& r, const TComparisonNames& n) {
    AddRange<false, Kind>(r, n.Keywords[6], n.Families[6]);
    AddRange<true, Kind>(r, n.Keywords[7], n.Families[7]);
}

void RegisterTestRelations(TFamilyRegistry& r);
void RegisterTestRanges(TFamilyRegistry& r);
void RegisterLoopRelations(TFamilyRegistry& r);
void RegisterLoopRanges(TFamilyRegistry& r);

} // namespace octaro::script
