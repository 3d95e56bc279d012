// The run-time form of a compiled script: data table entries, argument references and the
// function objects the run loop executes.
#pragma once

#include "Q2_types.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace octaro::script {

// One data item at run time. A numeric item points into the data memory; a STRING item points at
// its slot of the string pool. Lo and Hi bound the block the address lies in, so a checked access
// costs two compares; re-targeting a pointer item moves Address and the bounds together. An item
// aimed into a string's characters names that string: the characters move when it is assigned.
struct TData {
    uint8_t* Address = nullptr;
    uint8_t* Lo = nullptr;
    uint8_t* Hi = nullptr;
    uint16_t StructType = 0;
    std::string Name;
    const std::string* Owner = nullptr;

    void Retarget(uint8_t* at, uint8_t* lo, uint8_t* hi, const std::string* owner = nullptr) {
        Address = at;
        Lo = lo;
        Hi = hi;
        Owner = owner;
    }
    // every access through the item faults from now on
    void Detach() { Retarget(nullptr, nullptr, nullptr); }
    // Lo and Hi still bound the characters of the string they were taken from
    bool OwnerHolds() const {
        return !Owner || (reinterpret_cast<const uint8_t*>(Owner->data()) == Lo &&
                          Owner->size() >= size_t(Hi - Lo));
    }
};

struct TArgRef {
    TData* Data = nullptr;
    TData* Index = nullptr; // a plain argument's index is SCRIPT.ZERO
    // Filled before the run (RunPreparation), so most accesses skip following Data and Index.
    // The element's place when neither the item nor its index can move, checked once.
    uint8_t* Fixed = nullptr;
    // For an array that stays put indexed by an item that stays put: the index's place, the
    // start and width of the block, and where the array starts in it.
    const uint8_t* IndexAt = nullptr;
    uint8_t* BlockLo = nullptr;
    uintptr_t BlockWidth = 0;
    intptr_t ArrayOffset = 0;
};

// A fault that stops the run; the engine adds the keyword and the script position.
class TRunFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn, gnu::cold, gnu::noinline]] void ThrowFault(const char* message);

// The helpers of the function families: a family unit instantiates hundreds of classes, past the
// point where the compiler stops inlining on its own.
#define Q2_INLINE [[gnu::always_inline]] inline

enum TFunctionKind : uint8_t {
    fkPlain,
    fkTest,
    fkCountedLoop,
    fkConditionalLoop,
    fkDebugBreak,
    fkJump,
    fkObjectCall,
    fkSubCall,
    fkObjectSubCall,
    fkProcedureCall,
};

class TFunction {
public:
    // Out of line, like the destructor: hundreds of classes derive from this one.
    TFunction(uint8_t kind, uint8_t argCount);
    virtual ~TFunction();
    TFunction(const TFunction&) = delete;
    TFunction& operator=(const TFunction&) = delete;

    virtual void Execute() = 0;

    // The family name and the type codes, for the inspector.
    const char* ClassName() const { return FClassName; }
    void SetClassName(const char* name) { FClassName = name; }

    int32_t Result = 0;
    int32_t BlockLength = 0;
    uint8_t Kind;
    uint8_t ArgCount;
    // A loop head whose block holds only plain functions and tests, which run without a handler;
    // PlainBlock when it holds no test either.
    bool SimpleBlock = false;
    bool PlainBlock = false;
    std::vector<TArgRef> Args;

private:
    const char* FClassName = "TFunction";
};

using TFunctionList = std::vector<std::unique_ptr<TFunction>>;

// The `size` bytes at the item's own address lie in its block.
Q2_INLINE bool Reaches(const TData& d, size_t size) {
    // an address before Lo wraps past the width
    const uintptr_t at = uintptr_t(d.Address) - uintptr_t(d.Lo), width = uintptr_t(d.Hi - d.Lo);
    return at <= width && size <= width - at && d.OwnerHolds();
}

// The element argument `a` denotes, `size` bytes wide; a fault when it leaves its block. Every way
// ends in the element or in a fault, never in a call that returns: the families' Execute stay
// leaf functions.
Q2_INLINE uint8_t* Element(const TArgRef& a, size_t size) {
    if (a.Fixed) [[likely]]
        return a.Fixed;
    uintptr_t at, lo, hi;
    int32_t k;
    if (a.IndexAt) {
        // the same bounds as below, measured from the block's start
        std::memcpy(&k, a.IndexAt, 4);
        at = uintptr_t(intptr_t(k) * intptr_t(size) + a.ArrayOffset);
        if (at <= a.BlockWidth - size) [[likely]]
            return a.BlockLo + at;
        ThrowFault("Access outside the script memory");
    }
    // pointers and their indexes: Data and Index followed anew; either may have lost its target
    if (!Reaches(*a.Index, 4)) [[unlikely]]
        ThrowFault("Access outside the script memory");
    std::memcpy(&k, a.Index->Address, 4);
    const TData& d = *a.Data;
    at = uintptr_t(d.Address) + uintptr_t(intptr_t(k) * intptr_t(size));
    lo = uintptr_t(d.Lo);
    hi = uintptr_t(d.Hi);
    if (at < lo || at + size > hi || !d.OwnerHolds()) [[unlikely]]
        ThrowFault("Access outside the script memory");
    return reinterpret_cast<uint8_t*>(at);
}

// Points `target` at the element `a` denotes, bounded by that element's block.
Q2_INLINE void Bind(TData& target, const TArgRef& a, size_t size) {
    uint8_t* at = Element(a, size);
    const TData& from = *a.Data;
    target.Retarget(at, from.Lo, from.Hi, from.Owner);
}

} // namespace octaro::script
