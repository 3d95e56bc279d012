// CRC32 and MD5 over script memory: address, count, destination.
#pragma once

#include "FamilyRegistry.h"
#include "RuntimeFunction.h"
#include "TypeAccess.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace octaro::script::checksums {

// The bytes at the script address `a`, `count` of them; a fault when they leave a live block,
// nothing for a count of 0 or less.
template <uint8_t A, uint8_t B>
Q2_INLINE std::span<const uint8_t> Source(TRuntime& runtime, const TArgRef& a, const TArgRef& b) {
    const int64_t count = Get<B>(b);
    if (count <= 0) return {};
    // no block reaches 2 GiB: a larger count fails the block map's check
    const auto n = int32_t(std::min<int64_t>(count, INT32_MAX));
    return {runtime.Bytes(uint32_t(Get<A>(a)), n), size_t(n)};
}

uint32_t JamCrc(std::span<const uint8_t> bytes);
std::array<uint8_t, 16> Md5(std::span<const uint8_t> bytes);
std::string UpperHex(const std::array<uint8_t, 16>& digest);

template <uint8_t A, uint8_t B, uint8_t D>
class TCrc32 final : public TRuntimeFunction {
public:
    TCrc32() : TRuntimeFunction(fkPlain, 3) {}
    void Execute() override {
        Put<D>(Args[2], TValue<D>(JamCrc(Source<A, B>(*Runtime, Args[0], Args[1]))));
    }
};

template <uint8_t B, uint8_t D>
class TMd5 final : public TRuntimeFunction {
public:
    TMd5() : TRuntimeFunction(fkPlain, 3) {}
    void Execute() override {
        const auto digest = Md5(Source<tcSINT32, B>(*Runtime, Args[0], Args[1]));
        if constexpr (D == tcSTRING) {
            StringAt<D>(Args[2]) = UpperHex(digest);
        } else {
            uint8_t* to = Runtime->Bytes(uint32_t(Get<D>(Args[2])), int32_t(digest.size()));
            std::copy(digest.begin(), digest.end(), to);
        }
    }
};

} // namespace octaro::script::checksums
