// The arithmetic family: its keywords register from units of their own.
#include "Arith.h"

namespace octaro::script {

void RegisterMaths(TFamilyRegistry& r) {
    arith::RegisterAddSub(r);
    arith::RegisterMul(r);
    arith::RegisterDivMod(r);
}

} // namespace octaro::script
