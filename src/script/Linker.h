// The link: turns the data pool and the function items of every layer into the run-time tables.
#pragma once

#include "Q2_error.h"
#include "RuntimeTables.h"
#include "ScriptLayer.h"

namespace octaro::script {

// Builds `runtime` from `pool`, loading plug-ins as the runtime's host allows; false when an
// error was logged.
bool LinkScript(const TScriptLayer& pool, TEngineLog& log, TRuntime& runtime);

} // namespace octaro::script
