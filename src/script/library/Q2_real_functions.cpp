// The members of SIN, COS, TAN, SQRT, SINH, COSH, TANH, LOG2 and LOG10.
#include "Real.h"

namespace octaro::script::real {

void RegisterFunctions(TFamilyRegistry& r) {
    AddFunction(r, kwSIN, "TSin", [](TExtended a) { return std::sin(a); });
    AddFunction(r, kwCOS, "TCos", [](TExtended a) { return std::cos(a); });
    AddFunction(r, kwTAN, "TTan", [](TExtended a) { return std::tan(a); });
    AddFunction(r, kwSQRT, "TSqrt", [](TExtended a) { return std::sqrt(a); });
    AddFunction(r, kwSINH, "TSinh", [](TExtended a) { return std::sinh(a); });
    AddFunction(r, kwCOSH, "TCosh", [](TExtended a) { return std::cosh(a); });
    AddFunction(r, kwTANH, "TTanh", [](TExtended a) { return std::tanh(a); });
    // the class names carry the base before the type codes: TLog206, TLog1006
    AddFunction(r, kwLOG2, "TLog2", [](TExtended a) { return std::log2(LogArgument(a)); });
    AddFunction(r, kwLOG10, "TLog10", [](TExtended a) { return std::log10(LogArgument(a)); });
}

} // namespace octaro::script::real
