// Creating and freeing the objects scripts hold by handle: one template each over the kind.
#pragma once

#include "RuntimeFunction.h"
#include "TypeAccess.h"

#include <memory>
#include <type_traits>

namespace octaro::script {

template <class T, THandleTable<T> TScriptHandles::*Table>
class THandleCreate final : public TRuntimeFunction {
public:
    THandleCreate() : TRuntimeFunction(fkPlain, 1) {}
    void Execute() override {
        Put<tcSINT32>(Args[0], (Runtime->Handles.*Table).Add(std::make_unique<T>()));
    }
};

// Freeing the object of handle 0 is freeing nothing. A stream's bytes may have been handed to
// the script as a block: the block and every item aimed into it go first.
template <class T, THandleTable<T> TScriptHandles::*Table>
class THandleFree final : public TRuntimeFunction {
public:
    THandleFree() : TRuntimeFunction(fkPlain, 1) {}
    void Execute() override {
        const int32_t handle = Get<tcSINT32>(Args[0]);
        if (handle == 0) return;
        auto& table = Runtime->Handles.*Table;
        T& object = table.Live(handle);
        if constexpr (std::is_same_v<T, TMemoryStream>) Runtime->ForgetString(object.Bytes);
        table.Remove(handle);
    }
};

} // namespace octaro::script
