// The members of ADD and SUB.
#include "Arith.h"

namespace octaro::script::arith {

void RegisterAddSub(TFamilyRegistry& r) {
    AddFamily<TOpAdd>(r, kwADD, "TAdd");
    AddFamily<TOpSub>(r, kwSUB, "TSub");
}

} // namespace octaro::script::arith
