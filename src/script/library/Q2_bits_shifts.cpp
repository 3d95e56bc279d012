// The members of SHL and SHR.
#include "Bits.h"

namespace octaro::script::bits {

void RegisterShifts(TFamilyRegistry& r) {
    AddFamily<TBitShl>(r, kwSHL, "TShl");
    AddFamily<TBitShr>(r, kwSHR, "TShr");
}

} // namespace octaro::script::bits
