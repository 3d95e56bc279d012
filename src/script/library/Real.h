// The float-to-integer conversions, the real functions, LOGN and POWER: operands taken at extended
// precision (the 80-bit format of x86-64's long double), results rounded once to FLOAT32. Also the
// byte reversal, which reads its operand as a bit pattern. Each group registers from its own unit.
#pragma once

#include "Domains.h"
#include "FamilyRegistry.h"

#include <cmath>
#include <cstdint>

namespace octaro::script::real {

using TExtended = long double;

inline constexpr const char* InvalidOperation = "Invalid floating point operation";
inline constexpr const char* ZeroDivide = "Floating point division by zero";
inline constexpr const char* Overflow = "Floating point overflow";

// An operand at extended precision: integers at their typed values, exactly.
template <uint8_t T>
Q2_INLINE TExtended Operand(const TArgRef& a) {
    const TExtended v = Get<T>(a);
    if (v != v) [[unlikely]]
        ThrowFault(InvalidOperation);
    return v;
}

// A function's value rounded once to FLOAT32: not a number is the invalid operation, an infinity
// reached from finite operands the overflow.
Q2_INLINE float RealResult(TExtended r, bool finiteOperands) {
    if (r != r) [[unlikely]]
        ThrowFault(InvalidOperation);
    const float f = float(r);
    if (std::isinf(f) && finiteOperands) [[unlikely]]
        ThrowFault(Overflow);
    return f;
}

// --- float to integer ----------------------------------------------------------------------------

// A whole value as a 64-bit integer; beyond that range (or an infinity) is the invalid operation.
Q2_INLINE int64_t ToInt64(TExtended whole) {
    if (!(whole >= -0x1p63L && whole < 0x1p63L)) [[unlikely]]
        ThrowFault(InvalidOperation);
    return int64_t(whole);
}

struct TOpRound {
    // the default rounding mode: nearest, ties to even
    Q2_INLINE static int64_t Apply(TExtended a) { return ToInt64(std::nearbyint(a)); }
};
struct TOpTrunc {
    Q2_INLINE static int64_t Apply(TExtended a) { return ToInt64(std::trunc(a)); }
};
// FLOOR and CEIL adjust the truncation cut to 32 bits by the sign of the fraction
struct TOpFloor {
    Q2_INLINE static int64_t Apply(TExtended a) {
        const TExtended whole = std::trunc(a);
        return int32_t(uint32_t(ToInt64(whole)) - (a - whole < 0 ? 1u : 0u));
    }
};
struct TOpCeil {
    Q2_INLINE static int64_t Apply(TExtended a) {
        const TExtended whole = std::trunc(a);
        return int32_t(uint32_t(ToInt64(whole)) + (a - whole > 0 ? 1u : 0u));
    }
};

template <class Op, uint8_t D>
class TToInteger final : public TFunction {
public:
    TToInteger() : TFunction(fkPlain, 2) {}
    void Execute() override {
        Put<D>(Args[1], FromInteger<D>(Op::Apply(Operand<tcFLOAT32>(Args[0]))));
    }
};

// --- functions of one value ----------------------------------------------------------------------

// A logarithm's argument: a negative value is the invalid operation, zero the zero divide.
Q2_INLINE TExtended LogArgument(TExtended a) {
    if (a < 0) [[unlikely]]
        ThrowFault(InvalidOperation);
    if (a == 0) [[unlikely]]
        ThrowFault(ZeroDivide);
    return a;
}

template <class Op, uint8_t A>
class TRealFunction final : public TFunction {
public:
    TRealFunction() : TFunction(fkPlain, 2) {}
    void Execute() override {
        const TExtended a = Operand<A>(Args[0]);
        Put<tcFLOAT32>(Args[1], RealResult(Op{}(a), std::isfinite(a)));
    }
};

// The members `A`6 for every numeric A, computing `Op`, a function object without state.
template <class Op>
void AddFunction(TFamilyRegistry& r, int keyword, const char* family, Op) {
    static constexpr auto table = MemberTable<7>([](auto i) {
        constexpr uint8_t a = i;
        return Member<TRealFunction<Op, a>, a, tcFLOAT32>();
    });
    r.AddTable(keyword, family, table);
}

// --- functions of two values ---------------------------------------------------------------------

// the logarithm of `x` to `base`
TExtended LogN(TExtended base, TExtended x);
// `a` raised to `b`, `a` already rounded to FLOAT32
TExtended Power(TExtended a, TExtended b);

struct TOpLogN {
    template <uint8_t A>
    Q2_INLINE static TExtended Base(const TArgRef& a) {
        return Operand<A>(a);
    }
    Q2_INLINE static TExtended Apply(TExtended a, TExtended b) { return LogN(a, b); }
};
struct TOpPower {
    // the base is rounded to FLOAT32 first: it matters only for large integers
    template <uint8_t A>
    Q2_INLINE static TExtended Base(const TArgRef& a) {
        return float(Operand<A>(a));
    }
    Q2_INLINE static TExtended Apply(TExtended a, TExtended b) { return Power(a, b); }
};

template <class Op, uint8_t A>
class TRealFunction2 final : public TFunction {
public:
    TRealFunction2() : TFunction(fkPlain, 3) {}
    void Execute() override {
        const TExtended a = Op::template Base<A>(Args[0]);
        const TExtended b = Operand<tcFLOAT32>(Args[1]);
        const bool finite = std::isfinite(a) && std::isfinite(b);
        Put<tcFLOAT32>(Args[2], RealResult(Op::Apply(a, b), finite));
    }
};

void RegisterRounding(TFamilyRegistry& r);
void RegisterFunctions(TFamilyRegistry& r);
void RegisterPowers(TFamilyRegistry& r);
void RegisterByteRev(TFamilyRegistry& r);

} // namespace octaro::script::real
