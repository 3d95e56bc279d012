// AND, OR, XOR, NOT, SHL and SHR: operands extended to 32 bits by their own signedness, the low
// bits stored at the destination's width. Each keyword's members are built in a unit of their
// own, so that the library compiles in parallel.
#pragma once

#include "Domains.h"
#include "FamilyRegistry.h"

namespace octaro::script::bits {

template <uint8_t T>
Q2_INLINE uint32_t Bits(const TArgRef& a) {
    return uint32_t(int64_t(Get<T>(a)));
}

struct TBitAnd {
    Q2_INLINE static uint32_t Apply(uint32_t a, uint32_t b) { return a & b; }
};
struct TBitOr {
    Q2_INLINE static uint32_t Apply(uint32_t a, uint32_t b) { return a | b; }
};
struct TBitXor {
    Q2_INLINE static uint32_t Apply(uint32_t a, uint32_t b) { return a ^ b; }
};
// counts are taken modulo 32
struct TBitShl {
    Q2_INLINE static uint32_t Apply(uint32_t a, uint32_t b) { return a << (b & 31); }
};
struct TBitShr {
    Q2_INLINE static uint32_t Apply(uint32_t a, uint32_t b) { return a >> (b & 31); }
};

template <class Op, uint8_t A, uint8_t B, uint8_t D>
class TBits final : public TFunction {
public:
    TBits() : TFunction(fkPlain, 3) {}
    void Execute() override {
        Put<D>(Args[2], FromInteger<D>(Op::Apply(Bits<A>(Args[0]), Bits<B>(Args[1]))));
    }
};

// the complement within A's own type, then stored like MOV
template <uint8_t A, uint8_t D>
class TNot final : public TFunction {
public:
    TNot() : TFunction(fkPlain, 2) {}
    void Execute() override {
        const TValue<A> a = Get<A>(Args[0]);
        Put<D>(Args[1], FromInteger<D>(int64_t(TValue<A>(~a))));
    }
};

template <class Op>
void AddFamily(TFamilyRegistry& r, int keyword, const char* family) {
    static constexpr auto table = MemberTable<216>([](auto i) {
        constexpr uint8_t a = i / 36, b = i / 6 % 6, d = i % 6;
        return Member<TBits<Op, a, b, d>, a, b, d>();
    });
    r.AddTable(keyword, family, table);
}

void RegisterAndOrNot(TFamilyRegistry& r);
void RegisterXor(TFamilyRegistry& r);
void RegisterShifts(TFamilyRegistry& r);

} // namespace octaro::script::bits
