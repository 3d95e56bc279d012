// ASSIGNPT, MOVPT, SETPTADDR, GETVARADDR, GETVARSZ and STRADDR: items re-targeted, and the
// script addresses of elements and of a string's characters.
#include "Memory.h"

namespace octaro::script {

namespace memory {
namespace {

template <uint8_t A, uint8_t P>
class TAssignPt final : public TRetargetFunction {
public:
    TAssignPt() : TRetargetFunction(fkPlain, 2) {}
    void Execute() override { Bind(*Args[1].Data, Args[0], ElementBytes(A)); }
};

template <uint8_t S, uint8_t P>
class TMovPt final : public TRetargetFunction {
public:
    TMovPt() : TRetargetFunction(fkPlain, 2) {}
    void Execute() override {
        // checked where the item is next reached, like any other place it points at
        TData& d = *Args[1].Data;
        d.Address =
            reinterpret_cast<uint8_t*>(uintptr_t(d.Address) + uintptr_t(intptr_t(Get<S>(Args[0]))));
    }
};

template <uint8_t A, uint8_t P>
class TSetPtAddr final : public TRetargetFunction {
public:
    TSetPtAddr() : TRetargetFunction(fkPlain, 2) {}
    void Execute() override { Runtime->AimAt(*Args[1].Data, uint32_t(Get<A>(Args[0]))); }
};

// A STRING's address is that of its characters.
template <uint8_t A>
Q2_INLINE uint32_t AddressOf(TRuntime& runtime, const TArgRef& a) {
    if constexpr (A == tcSTRING) {
        return runtime.AddressOfString(StringAt<A>(a));
    } else {
        return runtime.ScriptAddress(*a.Data, Element(a, ElementBytes(A)));
    }
}

template <uint8_t A, uint8_t D>
class TGetVarAddr final : public TRuntimeFunction {
public:
    TGetVarAddr() : TRuntimeFunction(fkPlain, 2) {}
    void Execute() override { Put<D>(Args[1], TValue<D>(AddressOf<A>(*Runtime, Args[0]))); }
};

template <uint8_t D>
class TGetStrAddr final : public TRuntimeFunction {
public:
    TGetStrAddr() : TRuntimeFunction(fkPlain, 2) {}
    void Execute() override { Put<D>(Args[1], TValue<D>(AddressOf<tcSTRING>(*Runtime, Args[0]))); }
};

template <uint8_t A, uint8_t D>
class TGetVarSz final : public TFunction {
public:
    TGetVarSz() : TFunction(fkPlain, 2) {}
    void Execute() override { Put<D>(Args[1], TValue<D>(ElementBytes(A))); }
};

} // namespace
} // namespace memory

void RegisterPointers(TFamilyRegistry& r) {
    using namespace memory;
    // any numeric item onto any numeric pointer, and STRING onto STRING
    static constexpr auto assign = MemberTable<65>([](auto i) {
        constexpr uint8_t a = i < 64 ? i / 8 : tcSTRING, p = i < 64 ? i % 8 : tcSTRING;
        return Named<TAssignPt<a, p>, a, p, WidthDigit(a), 0>();
    });
    r.AddTable(kwASSIGNPT, "TAssignPt", assign);
    static constexpr auto move = MemberTable<48>([](auto i) {
        constexpr uint8_t s = i / 8, p = i % 8;
        return Named<TMovPt<s, p>, s, p, s, 0>();
    });
    r.AddTable(kwMOVPT, "TMovPt", move);
    static constexpr auto aim = MemberTable<18>([](auto i) {
        constexpr uint8_t a = tcUINT32 + i / 9, p = i % 9;
        return Named<TSetPtAddr<a, p>, a, p, a, 0>();
    });
    r.AddTable(kwSETPTADDR, "TSetPtAddr", aim);
    // a UINT32 or SINT32 destination
    static constexpr auto address = MemberTable<18>([](auto i) {
        constexpr uint8_t a = i / 2, d = tcUINT32 + i % 2;
        return Named<TGetVarAddr<a, d>, a, d, WidthDigit(a), d>();
    });
    r.AddTable(kwGETVARADDR, "TGetVarAddr", address);
    static constexpr auto text = MemberTable<2>([](auto i) {
        constexpr uint8_t d = tcUINT32 + i;
        return Member<TGetStrAddr<d>, tcSTRING, d>();
    });
    r.AddTable(kwSTRADDR, "TGetStrAddr", text);
    // any integer destination; a STRING has no size of its own
    static constexpr auto size = MemberTable<48>([](auto i) {
        constexpr uint8_t a = i / 6, d = i % 6;
        return Named<TGetVarSz<a, d>, a, d, WidthDigit(a), 0>();
    });
    r.AddTable(kwGETVARSZ, "TGetVarSz", size);
}

} // namespace octaro::script
