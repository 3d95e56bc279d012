// STRING and CHAR families, the conversions between numbers and text, and the dialogs: each group
// is built in a unit of its own.
#pragma once

#include "FamilyRegistry.h"
#include "TypeAccess.h"

#include <cstddef>
#include <string>

namespace octaro::script::text {

// Room for any text GeneralFloat writes.
inline constexpr size_t GeneralFloatSize = 32;

// A FLOAT32 in the general float format of the Pascal-family runtimes: up to 15 significant
// digits, rounded half away from zero, "." as the separator; writes into `out` and returns the
// length. Fixed notation for decimal exponents -4 to 14 ("100000000000000", "0.0001"), exponent
// form outside them ("1E15", "1.5E-7"); "INF", "-INF" and "NAN" for the specials.
size_t GeneralFloat(float value, char* out);

// A CHAR as a one-character text, a STRING as itself.
template <uint8_t T>
std::string TextOf(const TArgRef& a) {
    if constexpr (T == tcCHAR)
        return std::string(1, char(Get<T>(a)));
    else
        return StringAt<T>(a);
}

void RegisterStrings(TFamilyRegistry& r);
void RegisterConversions(TFamilyRegistry& r);
void RegisterDialogs(TFamilyRegistry& r);

} // namespace octaro::script::text
