// Blocks of script memory and the items that point into them: GETMEM, FREEMEM, REALLOCMEM,
// FILLMEM, COPYMEM and the pointer families.
#pragma once

#include "FamilyRegistry.h"
#include "RuntimeFunction.h"
#include "TypeAccess.h"

#include <cstdint>
#include <cstring>

namespace octaro::script::memory {

// A block size read from any integer type: none below 0, and no block reaches 2 GiB.
Q2_INLINE int32_t BlockSize(int64_t size) {
    if (size > INT32_MAX) ThrowFault("Out of memory");
    return int32_t(size < 0 ? 0 : size);
}

// The `count` bytes from the element `a` denotes, all inside its block; nothing for a count of 0
// or less, which reaches no byte. Only the start is an element: the count alone bounds the span.
inline uint8_t* Span(const TArgRef& a, size_t elementSize, int64_t count) {
    if (count <= 0) return nullptr;
    if (!Reaches(*a.Index, 4)) ThrowFault("Access outside the script memory");
    int32_t k;
    std::memcpy(&k, a.Index->Address, 4);
    const TData& d = *a.Data;
    const uintptr_t at = uintptr_t(d.Address) + uintptr_t(intptr_t(k) * intptr_t(elementSize));
    const uintptr_t hi = uintptr_t(d.Hi);
    if (at < uintptr_t(d.Lo) || at > hi || uint64_t(count) > hi - at || !d.OwnerHolds())
        ThrowFault("Access outside the script memory");
    return reinterpret_cast<uint8_t*>(at);
}

// The member of `F` for the key codes A and D, named by the codes SA and SD.
template <class F, uint8_t A, uint8_t D, uint8_t SA, uint8_t SD>
constexpr TMemberEntry Named() {
    return {Digits<A, D>(), Digits<SA, SD>(), &Make<F>};
}

// The digit a family's class name gives a type's width: 8-bit, 16-bit, 32-bit or CHAR; STRING
// goes with the 32-bit members.
constexpr uint8_t WidthDigit(uint8_t t) {
    if (t == tcCHAR) return tcCHAR;
    if (t == tcSTRING) return tcUINT32;
    return uint8_t(t & ~1u) == tcFLOAT32 ? tcUINT32 : uint8_t(t & ~1u);
}

} // namespace octaro::script::memory
