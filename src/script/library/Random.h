// RND and RNDALT: A plus a draw scaled by B, stored by the rules of ADD; one template over the
// type codes, one generator choice per keyword.
#pragma once

#include "Arith.h"
#include "RuntimeFunction.h"

#include <cstdlib>

namespace octaro::script::rng {

// A 32-bit draw scaled to 0..b-1 for an integer b (b+1..0 for a negative one), to [0, b) for a
// real b.
template <class Dm, class V>
Q2_INLINE Dm Scaled(uint32_t draw, V b) {
    if constexpr (std::is_floating_point_v<V>) {
        return Dm(double(draw) * 0x1p-32 * double(b));
    } else {
        const int64_t n = b;
        const auto m = int64_t((uint64_t(draw) * uint64_t(std::llabs(n))) >> 32);
        return Dm(n < 0 ? -m : m);
    }
}

template <bool Alternative, uint8_t A, uint8_t B, uint8_t D>
class TRandom final : public TRuntimeFunction {
public:
    TRandom() : TRuntimeFunction(fkPlain, 3) {}
    void Execute() override {
        using Dm = TDomainOf<A, B>;
        TGenerators& g = Runtime->Generators;
        const uint32_t draw = Alternative ? g.Alternative() : g.General();
        const Dm r = Scaled<Dm>(draw, Get<B>(Args[1]));
        Put<D>(Args[2], arith::TOpAdd::Apply<Dm, D>(Dm(Get<A>(Args[0])), r));
    }
};

template <bool Alternative>
struct TRandomOf {
    template <uint8_t A, uint8_t B, uint8_t D>
    using T = TRandom<Alternative, A, B, D>;
};

void RegisterRnd(TFamilyRegistry& r);
void RegisterRndAlt(TFamilyRegistry& r);

} // namespace octaro::script::rng
