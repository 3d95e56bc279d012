// ADD, SUB, MUL, DIV and MOD: one template over the operand and destination types, one operation
// struct per keyword. Each keyword's members are built in a unit of their own, so that the
// library compiles in parallel.
#pragma once

#include "Domains.h"
#include "FamilyRegistry.h"

namespace octaro::script::arith {

template <class Op, uint8_t A, uint8_t B, uint8_t D>
class TArith final : public TFunction {
public:
    TArith() : TFunction(fkPlain, 3) {}
    void Execute() override {
        using Dm = TDomainOf<A, B>;
        Put<D>(Args[2], Op::template Apply<Dm, D>(Dm(Get<A>(Args[0])), Dm(Get<B>(Args[1]))));
    }
};

// the 32-bit signed domain wraps: computed on the unsigned pattern
template <class Dm>
using TWrap = std::conditional_t<std::is_same_v<Dm, int32_t>, uint32_t, Dm>;

struct TOpAdd {
    template <class Dm, uint8_t D>
    Q2_INLINE static TValue<D> Apply(Dm a, Dm b) {
        return Store<D>(Dm(TWrap<Dm>(a) + TWrap<Dm>(b)));
    }
};

struct TOpSub {
    template <class Dm, uint8_t D>
    Q2_INLINE static TValue<D> Apply(Dm a, Dm b) {
        return Store<D>(Dm(TWrap<Dm>(a) - TWrap<Dm>(b)));
    }
};

struct TOpMul {
    template <class Dm, uint8_t D>
    Q2_INLINE static TValue<D> Apply(Dm a, Dm b) {
        return Store<D>(Dm(TWrap<Dm>(a) * TWrap<Dm>(b)));
    }
};

Q2_INLINE double RealDivide(double a, double b) {
    CheckNumber(a);
    CheckNumber(b);
    if (b == 0) [[unlikely]]
        ThrowFault(a == 0 ? "Invalid floating point operation" : "Floating point division by zero");
    return a / b;
}

template <class Dm>
Q2_INLINE void CheckIntegerDivisor(Dm a, Dm b) {
    if (b == 0) [[unlikely]]
        ThrowFault("Division by zero");
    if constexpr (std::is_same_v<Dm, int32_t>) {
        if (a == INT32_MIN && b == -1) [[unlikely]]
            ThrowFault("Integer overflow");
    }
}

struct TOpDiv {
    template <class Dm, uint8_t D>
    Q2_INLINE static TValue<D> Apply(Dm a, Dm b) {
        if constexpr (D == tcFLOAT32) {
            return ToFloat(RealDivide(double(a), double(b)));
        } else {
            CheckIntegerDivisor(a, b);
            return Store<D>(Dm(a / b));
        }
    }
};

struct TOpMod {
    template <class Dm, uint8_t D>
    Q2_INLINE static TValue<D> Apply(Dm a, Dm b) {
        if constexpr (std::is_floating_point_v<Dm>) {
            // the distance of the quotient from its nearest integer, ties to even
            const float q = ToFloat(RealDivide(a, b));
            return ToFloat(double(q) - std::nearbyint(double(q)));
        } else {
            CheckIntegerDivisor(a, b);
            return Store<D>(Dm(a % b));
        }
    }
};

// Every member of a family under the 265-member rule: F<a, b, d> for each suffix.
template <template <uint8_t, uint8_t, uint8_t> class F>
void Add265(TFamilyRegistry& r, int keyword, const char* family) {
    static constexpr auto table = MemberTable<343>([](auto i) {
        constexpr uint8_t a = i / 49, b = i / 7 % 7, d = i % 7;
        if constexpr (Rule265(a, b, d))
            return Member<F<a, b, d>, a, b, d>();
        else
            return TMemberEntry{};
    });
    r.AddTable(keyword, family, table);
}

template <class Op>
struct TArithOf {
    template <uint8_t A, uint8_t B, uint8_t D>
    using T = TArith<Op, A, B, D>;
};

template <class Op>
void AddFamily(TFamilyRegistry& r, int keyword, const char* family) {
    Add265<TArithOf<Op>::template T>(r, keyword, family);
}

void RegisterAddSub(TFamilyRegistry& r);
void RegisterMul(TFamilyRegistry& r);
void RegisterDivMod(TFamilyRegistry& r);

} // namespace octaro::script::arith
