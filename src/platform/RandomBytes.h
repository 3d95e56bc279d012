// Random bytes for generated memory data: each one uniform over 0..254 (255 never occurs), made
// many at a time, side by side, so that a large document fills at close to memory speed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace octaro {

// Fills `count` bytes from a generator seeded with `seed`; the same seed on the same buffer
// gives the same bytes.
void FillRandomBytes(uint8_t* data, size_t count, uint64_t seed);

// A seed from the clock, different from one call to the next.
uint64_t ClockSeed();

} // namespace octaro
