// Creating and freeing the objects scripts hold by handle: one template each over the kind.
#pragma once

#include "RuntimeFunction.h"
#include "TypeAccess.h"

#include <memory>

namespace octaro::script {

template <class T, THandleTable<T> TScriptHandles::*Table>
class THandleCreate final : public TRuntimeFunction {
public:
    THandleCreate() : TRuntimeFunction(fkPlain, 1) {}
    void Execute() override {
        Put<tcSINT32>(Args[0], (Runtime->Handles.*Table).Add(std::make_unique<T>()));
    }
};

// Freeing the object of handle 0 is freeing nothing.
template <class T, THandleTable<T> TScriptHandles::*Table>
class THandleFree final : public TRuntimeFunction {
public:
    THandleFree() : TRuntimeFunction(fkPlain, 1) {}
    void Execute() override {
        const int32_t handle = Get<tcSINT32>(Args[0]);
        auto& table = Runtime->Handles.*Table;
        if (handle != 0 && !table.Remove(handle)) table.Live(handle);
    }
};

} // namespace octaro::script
