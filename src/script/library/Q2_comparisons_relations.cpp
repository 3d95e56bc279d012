// The six relations of the IS... tests and of the WHILE... loops.
#include "Comparisons.h"

namespace octaro::script {

void RegisterTestRelations(TFamilyRegistry& r) {
    AddRelations<fkTest>(r, kTestComparisons);
}

void RegisterLoopRelations(TFamilyRegistry& r) {
    AddRelations<fkConditionalLoop>(r, kLoopComparisons);
}

} // namespace octaro::script
