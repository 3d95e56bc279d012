// INC, DEC, INCEX, NEG, ABS, CLIPMINMAX and the text members of ADD.
#include "Domains.h"
#include "FamilyRegistry.h"
#include "Text.h"

#include <bit>

namespace octaro::script {

namespace {

// Place resolves the element once, so the load and the save hit the same bytes.
template <int Step, uint8_t D>
class TIncDec final : public TFunction {
public:
    TIncDec() : TFunction(fkPlain, 1) {}
    void Execute() override {
        uint8_t* at = Place<D>(Args[0]);
        // The sum is formed in int64_t, so Step cannot overflow the element's type before
        // FromInteger<D> takes the sum.
        Save<D>(at, FromInteger<D>(int64_t(Load<D>(at)) + Step));
    }
};

template <uint8_t A, uint8_t D>
class TIncEx final : public TFunction {
public:
    TIncEx() : TFunction(fkPlain, 2) {}
    void Execute() override {
        const auto a = Get<A>(Args[0]);
        uint8_t* at = Place<D>(Args[1]);
        // A FLOAT32 destination adds in double and narrows through ToFloat; an integer one adds in
        // int64_t.
        if constexpr (D == tcFLOAT32)
            Save<D>(at, ToFloat(double(Load<D>(at)) + double(a)));
        else
            Save<D>(at, FromInteger<D>(int64_t(Load<D>(at)) + int64_t(a)));
    }
};

template <uint8_t D>
class TNeg final : public TFunction {
public:
    TNeg() : TFunction(fkPlain, 1) {}
    void Execute() override {
        // Only the sign bit flips, so 0.0 becomes -0.0 and a NaN keeps its payload, with no
        // arithmetic done.
        if constexpr (D == tcFLOAT32)
            Put<D>(Args[0],
                   std::bit_cast<float>(std::bit_cast<uint32_t>(Get<D>(Args[0])) ^ 0x80000000u));
        else
            Put<D>(Args[0], FromInteger<D>(-int64_t(Get<D>(Args[0]))));
    }
};

template <uint8_t A, uint8_t D>
class TAbs final : public TFunction {
public:
    TAbs() : TFunction(fkPlain, 2) {}
    void Execute() override {
        const auto a = Get<A>(Args[0]);
        if constexpr (D == tcFLOAT32) {
            // CheckNumber runs on the source before fabs is applied to it.
            CheckNumber(a);
            Put<D>(Args[1], std::fabs(a));
        } else {
            Put<D>(Args[1], FromInteger<D>(a < 0 ? -int64_t(a) : int64_t(a)));
        }
    }
};

// Destination is raised to A, then lowered to B, in that order.
template <uint8_t A, uint8_t B, uint8_t D>
class TClipMinMax final : public TFunction {
public:
    TClipMinMax() : TFunction(fkPlain, 3) {}
    void Execute() override {
        const auto a = Get<A>(Args[0]);
        // The destination is read again after the first Put, so the upper bound tests the raised
        // value; with A = 10, B = 5 and a destination of 7, the destination goes to 10 and then to
        // 5.
        if (Compare(a, Get<D>(Args[2])) > 0) Put<D>(Args[2], Store<D>(a));
        const auto b = Get<B>(Args[1]);
        if (Compare(Get<D>(Args[2]), b) > 0) Put<D>(Args[2], Store<D>(b));
    }
};

template <uint8_t A, uint8_t B>
class TStrAdd final : public TFunction {
public:
    TStrAdd() : TFunction(fkPlain, 3) {}
    void Execute() override {
        // built aside first: the destination may be an operand
        std::string text = text::TextOf<A>(Args[0]) + text::TextOf<B>(Args[1]);
        // The move assignment runs only once both texts have been read.
        StringAt<tcSTRING>(Args[2]) = std::move(text);
    }
};

void AddInPlace(TFamilyRegistry& r) {
    // The type codes 0 to 5 each get one INC and one DEC member, keyed by a single digit.
    ForEachIndex<6>([&](auto d) {
        r.Add(kwINC, Digits<d>(), "TInc", &Make<TIncDec<1, d>>);
        r.Add(kwDEC, Digits<d>(), "TDec", &Make<TIncDec<-1, d>>);
    });
    // NEG is registered only for codes 1, 3, 5 and 6.
    r.Add(kwNEG, "1", "TNeg", &Make<TNeg<1>>);
    r.Add(kwNEG, "3", "TNeg", &Make<TNeg<3>>);
    r.Add(kwNEG, "5", "TNeg", &Make<TNeg<5>>);
    r.Add(kwNEG, "6", "TNeg", &Make<TNeg<6>>);
    static constexpr auto incex = MemberTable<49>([](auto i) {
        // i = 7a + d, so i = 20 gives a = 2 and d = 6; pairs outside the test stay as empty
        // entries.
        constexpr uint8_t a = i / 7, d = i % 7;
        if constexpr ((IsIntegerType(a) && (IsIntegerType(d) || d == tcFLOAT32)) ||
                      (a == tcFLOAT32 && d == tcFLOAT32))
            return Member<TIncEx<a, d>, a, d>();
        else
            return TMemberEntry{};
    });
    r.AddTable(kwINCEX, "TIncEx", incex);
    static constexpr auto abs = MemberTable<49>([](auto i) {
        constexpr uint8_t a = i / 7, d = i % 7;
        // ABS accepts an integer source only when it is signed, and a FLOAT32 source only with a
        // FLOAT32 destination.
        if constexpr ((IsSignedType(a) && IsIntegerType(d)) || (a == tcFLOAT32 && d == tcFLOAT32))
            return Member<TAbs<a, d>, a, d>();
        else
            return TMemberEntry{};
    });
    r.AddTable(kwABS, "TAbs", abs);
}

void AddClipAndText(TFamilyRegistry& r) {
    static constexpr auto clips = MemberTable<343>([](auto i) {
        // 343 = 7 × 7 × 7 triples with i = 49a + 7b + d, so i = 100 gives a = 2, b = 0 and d = 2;
        // Rule265 chooses which triples become members.
        constexpr uint8_t a = i / 49, b = i / 7 % 7, d = i % 7;
        if constexpr (Rule265(a, b, d))
            return Member<TClipMinMax<a, b, d>, a, b, d>();
        else
            return TMemberEntry{};
    });
    r.AddTable(kwCLIPMINMAX, "TClipMinMax", clips);
    ForEachIndex<4>([&](auto i) {
        // i from 0 to 3 yields the four CHAR/STRING operand pairs, and each pair is registered
        // under both ADD and STRADD with a STRING destination.
        constexpr uint8_t a = i / 2 ? tcSTRING : tcCHAR, b = i % 2 ? tcSTRING : tcCHAR;
        r.Add(kwADD, Digits<a, b, 8>(), "TStrAdd", &Make<TStrAdd<a, b>>);
        r.Add(kwSTRADD, Digits<a, b, 8>(), "TStrAdd", &Make<TStrAdd<a, b>>);
    });
}

} // namespace

// In-place members register first, then clipping and the text members.
void RegisterInPlaceMoves(TFamilyRegistry& r) {
    AddInPlace(r);
    AddClipAndText(r);
}

} // namespace octaro::script
