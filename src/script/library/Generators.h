// The two random-number generators of a run: the general one (RND) and the Mersenne Twister of
// RNDALT, both reseeded at every engine reset.
#pragma once

#include <cstdint>
#include <random>

namespace octaro::script {

struct TGenerators {
    std::mt19937 General;
    std::mt19937 Alternative;

    // Both generators from one clock reading; the alternative one's seeding leaves the general
    // one's sequence alone.
    void Reseed(uint32_t seed);
    // The alternative generator's 624 state words from `seed`, each word's halves the high 16 bits
    // of two steps of s := s * 69069 + 1, the index at the end so the first draw regenerates all.
    void SeedAlternative(uint32_t seed);
};

} // namespace octaro::script
