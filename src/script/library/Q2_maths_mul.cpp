// The members of MUL.
#include "Arith.h"

namespace octaro::script::arith {

void RegisterMul(TFamilyRegistry& r) {
    AddFamily<TOpMul>(r, kwMUL, "TMul");
}

} // namespace octaro::script::arith
