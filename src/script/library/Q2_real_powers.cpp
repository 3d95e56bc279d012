// The members of LOGN and POWER, and the two computations behind them.
#include "Real.h"

namespace octaro::script::real {

namespace {

// By repeated squaring; a negative exponent takes the reciprocal.
TExtended IntPower(TExtended a, int32_t n) {
    uint32_t k = n < 0 ? 0u - uint32_t(n) : uint32_t(n);
    TExtended result = 1, square = a;
    for (; k != 0; k >>= 1) {
        if (k & 1) result *= square;
        if (k > 1) square *= square;
    }
    if (std::isinf(result) && std::isfinite(a)) ThrowFault(Overflow);
    if (n >= 0) return result;
    if (a == 0) ThrowFault(ZeroDivide);
    // a power too small for the extended format has a reciprocal beyond it
    if (result == 0) ThrowFault(Overflow);
    return 1 / result;
}

} // namespace

TExtended LogN(TExtended base, TExtended x) {
    // the value's logarithm is taken first, so its faults come first
    const TExtended lx = std::log2(LogArgument(x));
    const TExtended lb = std::log2(LogArgument(base));
    if (lb == 0) ThrowFault(lx == 0 ? InvalidOperation : ZeroDivide);
    return lx / lb;
}

TExtended Power(TExtended a, TExtended b) {
    if (b == std::trunc(b) && b >= -0x1p31L && b < 0x1p31L) return IntPower(a, int32_t(b));
    // zero to a positive power is zero, not exp of a logarithm of zero
    if (a == 0 && b > 0) return 0;
    return std::exp(b * std::log(LogArgument(a)));
}

void RegisterPowers(TFamilyRegistry& r) {
    static constexpr auto logs = MemberTable<7>([](auto i) {
        constexpr uint8_t a = i;
        return Member<TRealFunction2<TOpLogN, a>, a, tcFLOAT32, tcFLOAT32>();
    });
    r.AddTable(kwLOGN, "TLogN", logs);
    static constexpr auto powers = MemberTable<7>([](auto i) {
        constexpr uint8_t a = i;
        return Member<TRealFunction2<TOpPower, a>, a, tcFLOAT32, tcFLOAT32>();
    });
    r.AddTable(kwPOWER, "TPower", powers);
}

} // namespace octaro::script::real
