// The evaluation domains of two operands, the storing rules and exact comparisons.
#pragma once

#include "TypeAccess.h"

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace octaro::script {

// The 265-member rule: A and B numeric, D numeric, D FLOAT32 whenever A or B is.
constexpr bool Rule265(uint8_t a, uint8_t b, uint8_t d) {
    if (a > tcFLOAT32 || b > tcFLOAT32 || d > tcFLOAT32) return false;
    return (a != tcFLOAT32 && b != tcFLOAT32) || d == tcFLOAT32;
}

// The numeric pairs of the comparisons: every pair of numeric types.
constexpr bool NumericPair(uint8_t a, uint8_t b) {
    return a <= tcFLOAT32 && b <= tcFLOAT32;
}

template <uint8_t A, uint8_t B>
struct TDomain {
    static constexpr bool Real = A == tcFLOAT32 || B == tcFLOAT32;
    static constexpr bool Wide =
        (A == tcUINT32 && IsSignedType(B)) || (B == tcUINT32 && IsSignedType(A));
    static constexpr bool Unsigned = !Real && !Wide && (A == tcUINT32 || B == tcUINT32);
    using T = std::conditional_t<
        Real, double,
        std::conditional_t<Wide, int64_t, std::conditional_t<Unsigned, uint32_t, int32_t>>>;
};

template <uint8_t A, uint8_t B>
using TDomainOf = typename TDomain<A, B>::T;

// Stores a domain value into a D element: integers keep their low bits, reals round once.
template <uint8_t D, class V>
Q2_INLINE TValue<D> Store(V v) {
    if constexpr (std::is_floating_point_v<V>) {
        static_assert(D == tcFLOAT32, "a real result only goes into FLOAT32");
        return ToFloat(double(v));
    } else {
        return FromInteger<D>(v);
    }
}

Q2_INLINE void CheckNumber(double v) {
    if (v != v) [[unlikely]]
        ThrowFault("Invalid floating point operation");
}

// -1, 0 or 1 for two values compared as mathematical numbers.
template <class X, class Y>
Q2_INLINE int Compare(X x, Y y) {
    if constexpr (std::is_floating_point_v<X> || std::is_floating_point_v<Y>) {
        const double a = double(x), b = double(y); // both exact: at most 32-bit integers
        CheckNumber(a);
        CheckNumber(b);
        return (a > b) - (a < b);
    } else {
        const int64_t a = int64_t(x), b = int64_t(y);
        return (a > b) - (a < b);
    }
}

// Calls f(std::integral_constant<int, I>{}) for every I below N, in order. A braced list, not a
// fold: some compilers cap the nesting of a fold far below the 343 codes of a family.
template <int N, class F>
void ForEachIndex(F&& f) {
    [&]<int... I>(std::integer_sequence<int, I...>) {
        [[maybe_unused]] const int done[] = {(f(std::integral_constant<int, I>{}), 0)...};
    }
    (std::make_integer_sequence<int, N>{});
}

} // namespace octaro::script
