// The members of RNDALT.
#include "Random.h"

namespace octaro::script::rng {

void RegisterRndAlt(TFamilyRegistry& r) {
    arith::Add265<TRandomOf<true>::T>(r, kwRNDALT, "TRndAlt");
}

} // namespace octaro::script::rng
