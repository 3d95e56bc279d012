// MOV and CAST; the in-place and text members of the family build in a unit of their own.
#include "Domains.h"
#include "FamilyRegistry.h"

#include <bit>

namespace octaro::script {

namespace {

// The case is picked at compile time: CHAR to STRING makes a one-character string, STRING to CHAR
// takes the first byte, a matching pair copies the value, and any other pair converts through
// Store<D>.
template <uint8_t A, uint8_t D>
class TMov final : public TFunction {
public:
    TMov() : TFunction(fkPlain, 2) {}
    void Execute() override {
        if constexpr (A == tcCHAR && D == tcSTRING) {
            StringAt<D>(Args[1]).assign(1, char(Get<A>(Args[0])));
        } else if constexpr (A == tcSTRING && D == tcCHAR) {
            // an empty string gives the character 0
            const std::string& s = StringAt<A>(Args[0]);
            Put<D>(Args[1], s.empty() ? uint8_t(0) : uint8_t(s[0]));
        } else if constexpr (A == D) {
            Put<D>(Args[1], Get<A>(Args[0]));
        } else {
            Put<D>(Args[1], Store<D>(Get<A>(Args[0])));
        }
    }
};

// a bit copy of the common width
template <uint8_t A, uint8_t D>
class TCast final : public TFunction {
public:
    TCast() : TFunction(fkPlain, 2) {}
    // std::bit_cast compiles only for types of equal size, so AddCasts may list only same-width
    // pairs.
    void Execute() override { Put<D>(Args[1], std::bit_cast<TValue<D>>(Get<A>(Args[0]))); }
};

template <uint8_t A, uint8_t D>
constexpr bool MovMember() {
    // Of the 81 pairs, only those passing this test get a member.
    if (IsIntegerType(A) && (IsIntegerType(D) || D == tcFLOAT32)) return true;
    return (A == tcFLOAT32 && D == tcFLOAT32) || (A == tcSTRING && D == tcSTRING) ||
           (A == tcCHAR && D == tcSTRING) || (A == tcSTRING && D == tcCHAR);
}

void AddMoves(TFamilyRegistry& r) {
    static constexpr auto table = MemberTable<81>([](auto i) {
        // i = 9a + d, so i = 40 gives a = 4 and d = 4; rejected pairs leave an empty entry.
        constexpr uint8_t a = i / 9, d = i % 9;
        if constexpr (MovMember<a, d>())
            return Member<TMov<a, d>, a, d>();
        else
            return TMemberEntry{};
    });
    r.AddTable(kwMOV, "TMov", table);
}

// The factory's accepted pairs and the class that serves each.
template <uint8_t A, uint8_t D, uint8_t ClassA, uint8_t ClassD>
void AddCast(TFamilyRegistry& r) {
    // The key comes from A and D, but the name from ClassA and ClassD; AddCast<6, 4, 5, 4> is
    // keyed "64" yet named with the digits of 5 and 4.
    r.Add(kwCAST, Digits<A, D>().View(), "TCast", Digits<ClassA, ClassD>().View(),
          &Make<TCast<A, D>>);
}

void AddCasts(TFamilyRegistry& r) {
    AddCast<1, 0, 1, 0>(r);
    AddCast<0, 1, 0, 1>(r);
    AddCast<3, 2, 3, 2>(r);
    AddCast<2, 3, 2, 3>(r);
    AddCast<5, 4, 5, 4>(r);
    // The source digit 6 borrows the class name of 5.
    AddCast<6, 4, 5, 4>(r);
    AddCast<4, 5, 4, 5>(r);
    AddCast<6, 5, 4, 5>(r);
    AddCast<4, 6, 4, 6>(r);
    AddCast<5, 6, 4, 6>(r);
}

} // namespace

// Plain moves first, then casts, then the in-place and text members.
void RegisterMoves(TFamilyRegistry& r) {
    AddMoves(r);
    AddCasts(r);
    RegisterInPlaceMoves(r);
}

} // namespace octaro::script
