// The SCRIPT.* items every host declares for the document a script runs against. The shell and
// the quillet tool declare the same items, so a script checks on the command line as it will
// compile in the editor.
#pragma once

#include "Q2_types.h"

#include <array>
#include <cstdint>

namespace octaro::script {

class TQuillet;

// X(name, structure-and-type word, initial value)
#define Q2_HOST_VARIABLES(X)                                                                       \
    X(OP_SEEK, stCONST | tcUINT8, 0)                                                               \
    X(OP_READ, stCONST | tcUINT8, 1)                                                               \
    X(OP_WRITE, stCONST | tcUINT8, 2)                                                              \
    X(OP_OVERWRITE, stCONST | tcUINT8, 3)                                                          \
    X(OP_INSERT, stCONST | tcUINT8, 4)                                                             \
    X(OP_DELETE, stCONST | tcUINT8, 5)                                                             \
    X(OP_SELECT, stCONST | tcUINT8, 6)                                                             \
    X(SELSTART, stVAR | tcSINT32, 0)                                                               \
    X(SELCOUNT, stVAR | tcSINT32, 0)                                                               \
    X(SIZE, stVAR | tcSINT32, 0)                                                                   \
    X(POSITION, stVAR | tcSINT32, 0)                                                               \
    X(STREAMTYPE, stVAR | tcUINT8, 0)                                                              \
    X(ID_STREAMHANDLE, stVAR | tcSINT32, 0)                                                        \
    X(DATAADDRESS, stVAR | tcSINT32, 0)                                                            \
    X(DATASIZE, stVAR | tcSINT32, 0)                                                               \
    X(OPERATIONKIND, stVAR | tcUINT8, 0)                                                           \
    X(CREATEUNDO, stVAR | tcUINT8, 0)                                                              \
    X(DOCALIAS, stCONST | tcSTRING, 0)                                                             \
    X(OP_DISPATCHER, stCONST | tcSINT32, 0)

enum THostVariable : uint8_t {
#define Q2_HOST_ENUM(name, structType, value) hv##name,
    Q2_HOST_VARIABLES(Q2_HOST_ENUM)
#undef Q2_HOST_ENUM
        HostVariableCount
};

// Declares the items in table order and returns their data indexes; SCRIPT.OP_DISPATCHER holds
// the dispatcher's handle.
using THostItems = std::array<int, HostVariableCount>;
THostItems DeclareHostVariables(TQuillet& engine);

} // namespace octaro::script
