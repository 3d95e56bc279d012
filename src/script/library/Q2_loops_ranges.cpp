// WHILEINRANGE and WHILENOTINRANGE.
#include "Comparisons.h"

namespace octaro::script {

void RegisterLoopRanges(TFamilyRegistry& r) {
    AddRanges<fkConditionalLoop>(r, kLoopComparisons);
}

} // namespace octaro::script
