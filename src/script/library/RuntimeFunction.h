// The base of the functions that reach the engine's runtime: its block map and its generators.
#pragma once

#include "RuntimeTables.h"

namespace octaro::script {

// The run's preparation tells each such function which runtime it belongs to.
class TRuntimeFunction : public TFunction {
public:
    using TFunction::TFunction;
    TRuntime* Runtime = nullptr;
};

// A function that points the item of its last argument somewhere else while the script runs: the
// run's preparation gives that item no fixed place.
class TRetargetFunction : public TRuntimeFunction {
public:
    using TRuntimeFunction::TRuntimeFunction;
};

} // namespace octaro::script
