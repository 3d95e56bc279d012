// The members of RND.
#include "Random.h"

namespace octaro::script::rng {

void RegisterRnd(TFamilyRegistry& r) {
    arith::Add265<TRandomOf<false>::T>(r, kwRND, "TRnd");
}

} // namespace octaro::script::rng
