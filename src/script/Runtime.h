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
// costs two compares; re-targeting a pointer item moves Address and the bounds together.
struct TData {
    uint8_t* Address = nullptr;
    uint8_t* Lo = nullptr;
    uint8_t* Hi = nullptr;
    uint16_t StructType = 0;
    std::string Name;
};

struct TArgRef {
    TData* Data = nullptr;
    TData* Index = nullptr; // a plain argument's index is SCRIPT.ZERO
};

// A fault that stops the run; the engine adds the keyword and the script position.
class TRunFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn, gnu::cold, gnu::noinline]] void ThrowFault(const char* message);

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
    TFunction(uint8_t kind, uint8_t argCount) : Kind(kind), ArgCount(argCount), Args(argCount) {}
    virtual ~TFunction() = default;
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
    std::vector<TArgRef> Args;

private:
    const char* FClassName = "TFunction";
};

using TFunctionList = std::vector<std::unique_ptr<TFunction>>;

// The element argument `a` denotes, `size` bytes wide; a fault when it leaves its block.
[[gnu::always_inline]] inline uint8_t* Element(const TArgRef& a, size_t size) {
    int32_t k;
    std::memcpy(&k, a.Index->Address, 4);
    const TData& d = *a.Data;
    const uintptr_t at = uintptr_t(d.Address) + uintptr_t(intptr_t(k) * intptr_t(size));
    if (at < uintptr_t(d.Lo) || at + size > uintptr_t(d.Hi)) [[unlikely]]
        ThrowFault("Access outside the script memory");
    return reinterpret_cast<uint8_t*>(at);
}

} // namespace octaro::script
