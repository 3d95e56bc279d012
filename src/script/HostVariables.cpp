/*
 * Declares every SCRIPT.* host item with the engine in table order and returns the data index each
 * declaration gives, indexed by THostVariable. String items start as an empty string, and
 * SCRIPT.OP_DISPATCHER starts as DispatcherHandle.
 */
#include "HostVariables.h"

#include "Quillet2.h"

#include <string>

namespace octaro::script {

namespace {

struct THostVariableDef {
    const char* Name;
    uint16_t StructType;
    int32_t Value;
};

// Built from the same list as the THostVariable enum, so entry i belongs to enum value i. Each
// name gets the "SCRIPT." prefix.
constexpr std::array<THostVariableDef, HostVariableCount> HostVariableDefs{{
#define Q2_HOST_DEF(name, structType, value) {"SCRIPT." #name, uint16_t(structType), value},
    Q2_HOST_VARIABLES(Q2_HOST_DEF)
#undef Q2_HOST_DEF
}};

} // namespace

THostItems DeclareHostVariables(TQuillet& engine) {
    THostItems indexes{};
    for (size_t i = 0; i < HostVariableDefs.size(); ++i) {
        const THostVariableDef& def = HostVariableDefs[i];
        TInitialValue value = TypeOf(def.StructType) == tcSTRING ? TInitialValue(std::string())
                                                                 : TInitialValue(def.Value);
        // The table gives this item 0, and only here does it get the handle.
        if (i == hvOP_DISPATCHER) value = DispatcherHandle;
        indexes[i] = engine.DeclareHostVariable(def.Name, def.StructType, value);
    }
    return indexes;
}

} // namespace octaro::script
