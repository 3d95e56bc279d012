// The members of XOR.
#include "Bits.h"

namespace octaro::script::bits {

void RegisterXor(TFamilyRegistry& r) {
    AddFamily<TBitXor>(r, kwXOR, "TXor");
}

} // namespace octaro::script::bits
