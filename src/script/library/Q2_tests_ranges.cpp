// ISINRANGE and ISNOTINRANGE.
#include "Comparisons.h"

namespace octaro::script {

void RegisterTestRanges(TFamilyRegistry& r) {
    AddRanges<fkTest>(r, kTestComparisons);
}

} // namespace octaro::script
