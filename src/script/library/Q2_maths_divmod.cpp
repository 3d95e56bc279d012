// The members of DIV and MOD.
#include "Arith.h"

namespace octaro::script::arith {

void RegisterDivMod(TFamilyRegistry& r) {
    AddFamily<TOpDiv>(r, kwDIV, "TDiv");
    AddFamily<TOpMod>(r, kwMOD, "TMod");
}

} // namespace octaro::script::arith
