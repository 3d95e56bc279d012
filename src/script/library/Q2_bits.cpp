// The bitwise family: its keywords register from units of their own.
#include "Bits.h"

namespace octaro::script {

void RegisterBits(TFamilyRegistry& r) {
    bits::RegisterAndOrNot(r);
    bits::RegisterXor(r);
    bits::RegisterShifts(r);
}

} // namespace octaro::script
