// The checks that run once every layer is declared and compiled.
#pragma once

#include "Q2_error.h"
#include "ScriptLayer.h"

namespace octaro::script {

// Names and structures of every data item but the literal constants.
void CheckDataNames(const TScriptLayer& pool, TEngineLog& log);
// Each layer's delimiters, what its sub declares, and its array indexes.
void CheckLayers(const TScriptLayer& pool, TEngineLog& log);

} // namespace octaro::script
