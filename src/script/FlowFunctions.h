// The flow and call classes: the dummy end of a block, the jumps, the object and sub calls and the
// debug break.
#pragma once

#include "Runtime.h"

#include <vector>

namespace octaro::script {

// Passes one value argument to its parameter entry: binds a reference, or copies a value.
using TParamBinder = void (*)(const TArgRef& argument, const TArgRef& parameter);

// Nothing when a value of that type cannot go to a parameter of that type.
TParamBinder ChooseBinder(uint8_t argumentType, uint16_t parameterStructType);

class TDummy final : public TFunction {
public:
    TDummy() : TFunction(fkPlain, 0) {}
    void Execute() override {}
};

// BREAK, CONTINUE and EXIT jump by the distance the link computed.
class TJump final : public TFunction {
public:
    TJump() : TFunction(fkJump, 0) {}
    void Execute() override { Result = BlockLength; }
};

// Its BlockLength is its own 1-based position; the label holds the target's.
class TGoto final : public TFunction {
public:
    TGoto() : TFunction(fkJump, 1) {}
    void Execute() override;
};

// The handler of its kind does the call; the link gives each value argument its binder.
class TCall : public TFunction {
public:
    TCall(uint8_t kind, uint8_t references) : TFunction(kind, references) {}
    void Execute() override {}
    std::vector<TParamBinder> Binders; // one per value argument
};

class TCallObj final : public TCall {
public:
    TCallObj() : TCall(fkObjectCall, 1) {}
};

class TCallSub final : public TCall {
public:
    TCallSub() : TCall(fkSubCall, 1) {}
};

class TCallObjSub final : public TCall {
public:
    TCallObjSub() : TCall(fkObjectSubCall, 2) {}
};

class TDbg final : public TFunction {
public:
    TDbg() : TFunction(fkDebugBreak, 3) {}
    void Execute() override {}
};

} // namespace octaro::script
