#include "Generators.h"

#include <sstream>

namespace octaro::script {

void TGenerators::Reseed(uint32_t seed) {
    General.seed(seed);
    SeedAlternative(seed);
}

void TGenerators::SeedAlternative(uint32_t seed) {
    // the textual state form is the standard way to set the words and the index together
    std::ostringstream state;
    uint32_t s = seed;
    for (size_t i = 0; i < std::mt19937::state_size; ++i) {
        uint32_t word = s & 0xFFFF0000u;
        s = s * 69069u + 1;
        word |= s >> 16;
        s = s * 69069u + 1;
        state << word << ' ';
    }
    state << std::mt19937::state_size;
    std::istringstream in(state.str());
    in >> Alternative;
}

} // namespace octaro::script
