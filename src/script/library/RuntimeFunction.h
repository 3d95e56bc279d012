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

} // namespace octaro::script
