// Typed reads and writes of argument elements, one specialisation per type code.
#pragma once

#include "Runtime.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace octaro::script {

template <uint8_t T>
struct TType;
template <>
struct TType<tcUINT8> {
    using V = uint8_t;
};
template <>
struct TType<tcSINT8> {
    using V = int8_t;
};
template <>
struct TType<tcUINT16> {
    using V = uint16_t;
};
template <>
struct TType<tcSINT16> {
    using V = int16_t;
};
template <>
struct TType<tcUINT32> {
    using V = uint32_t;
};
template <>
struct TType<tcSINT32> {
    using V = int32_t;
};
template <>
struct TType<tcFLOAT32> {
    using V = float;
};
template <>
struct TType<tcCHAR> {
    using V = uint8_t;
};
template <>
struct TType<tcSTRING> {
    using V = std::string;
};

template <uint8_t T>
using TValue = typename TType<T>::V;

constexpr bool IsSignedType(uint8_t t) {
    return t == tcSINT8 || t == tcSINT16 || t == tcSINT32;
}
constexpr bool IsIntegerType(uint8_t t) {
    return t <= tcSINT32;
}

template <uint8_t T>
Q2_INLINE TValue<T> Get(const TArgRef& a) {
    if constexpr (T == tcSTRING) {
        return *reinterpret_cast<std::string*>(Element(a, sizeof(std::string)));
    } else {
        TValue<T> v;
        std::memcpy(&v, Element(a, sizeof v), sizeof v);
        return v;
    }
}

template <uint8_t T>
Q2_INLINE void Put(const TArgRef& a, const TValue<T>& v) {
    if constexpr (T == tcSTRING)
        *reinterpret_cast<std::string*>(Element(a, sizeof(std::string))) = v;
    else
        std::memcpy(Element(a, sizeof v), &v, sizeof v);
}

// The element's place, found once, for the families that read and write it in place.
template <uint8_t T>
Q2_INLINE uint8_t* Place(const TArgRef& a) {
    static_assert(T != tcSTRING);
    return Element(a, sizeof(TValue<T>));
}

template <uint8_t T>
Q2_INLINE TValue<T> Load(const uint8_t* at) {
    TValue<T> v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

template <uint8_t T>
Q2_INLINE void Save(uint8_t* at, TValue<T> v) {
    std::memcpy(at, &v, sizeof v);
}

template <uint8_t T>
Q2_INLINE std::string& StringAt(const TArgRef& a) {
    static_assert(T == tcSTRING);
    return *reinterpret_cast<std::string*>(Element(a, sizeof(std::string)));
}

// Stores an integer domain value: the low bits at the destination's width.
template <uint8_t D, class I>
Q2_INLINE TValue<D> FromInteger(I v) {
    if constexpr (D == tcFLOAT32)
        return float(v);
    else
        return TValue<D>(std::make_unsigned_t<TValue<D>>(v));
}

// Converts a FLOAT32 result; a finite value beyond the FLOAT32 range is the overflow fault.
Q2_INLINE float ToFloat(double v) {
    const float f = float(v);
    if (f - f != 0 && v - v == 0) [[unlikely]]
        ThrowFault("Floating point overflow");
    return f;
}

} // namespace octaro::script
