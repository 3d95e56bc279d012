// The last step of a link: what the run loop can know before the first statement runs.
#pragma once

#include "RuntimeTables.h"

namespace octaro::script {

// Gives every argument whose element cannot move its place, and marks the loops whose blocks run
// without the kind handlers.
void PrepareRun(TRuntime& runtime);

} // namespace octaro::script
