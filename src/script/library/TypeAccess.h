// Typed reads and writes of argument elements by type code.
#pragma once

#include "Runtime.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>

namespace octaro::script {

// The C++ type of each type code, in type-code order: UINT8, SINT8, UINT16, SINT16, UINT32, SINT32,
// FLOAT32, CHAR, STRING.
using TValueTypes =
    std::tuple<uint8_t, int8_t, uint16_t, int16_t, uint32_t, int32_t, float, uint8_t, std::string>;

template <uint8_t T>
using TValue = std::tuple_element_t<T, TValueTypes>;
static_assert(tcUINT8 == 0 && tcSINT32 == 5 && tcFLOAT32 == 6 && tcCHAR == 7 && tcSTRING == 8);

constexpr bool IsSignedType(uint8_t t) {
    return t == tcSINT8 || t == tcSINT16 || t == tcSINT32;
}
constexpr bool IsIntegerType(uint8_t t) {
    return t <= tcSINT32;
}

// The bytes of one element: a pool slot for STRING.
constexpr size_t ElementBytes(uint8_t t) {
    return t == tcSTRING ? sizeof(std::string) : size_t(StorageSize(t));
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
