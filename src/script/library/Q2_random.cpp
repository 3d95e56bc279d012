// The random-number families: each keyword registers from a unit of its own.
#include "Random.h"

namespace octaro::script {

void RegisterRandom(TFamilyRegistry& r) {
    rng::RegisterRnd(r);
    rng::RegisterRndAlt(r);
}

} // namespace octaro::script
