// What the keywords that compute from their arguments give (arithmetic, bits, comparisons, loops,
// moves, rounding and real maths, text and conversions), written from their rules in 64-bit
// integers, doubles and long doubles, independently of the templates that implement them.
#pragma once

#include "FunctionsRef.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace octaro::script::test {

// An argument's value: a number (integers exactly, a CHAR as its code) or a text.
struct TArgValue {
    double Number = 0;
    std::string Text;
};

// The argument types and values a member runs on.
struct TCall {
    std::array<uint8_t, 3> Types{};
    std::array<TArgValue, 3> In;
};

// Thrown by a reference where the member must stop the run, with the fault's text.
struct TExpectedFault {
    const char* Message;
};

// The destination's value of a plain member, or the Result of a test or a loop.
using TReference = TArgValue (*)(const TCall&);

struct TFamilyReference {
    TKeyword Keyword;
    TReference Compute;
    bool ReadsDestination = false; // in place: the destination's value before the run matters
};

std::span<const TFamilyReference> FamilyReferences();

// Zero, one, minus one, the ends of the range and the values around its wrap points; for FLOAT32
// also the infinities, NaN, a denormal and the largest finite values.
const std::vector<TArgValue>& EdgeValues(uint8_t type);

} // namespace octaro::script::test
