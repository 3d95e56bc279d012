// BYTEREV: the bytes of a 16- or 32-bit element in reverse order, copied without conversion.
#include "Real.h"

namespace octaro::script::real {

namespace {

// `T` is the unsigned type of the width: the pattern is what moves, whatever the types' signs
template <uint8_t T>
class TByteRev final : public TFunction {
public:
    TByteRev() : TFunction(fkPlain, 2) {}
    void Execute() override {
        const TValue<T> v = Get<T>(Args[0]);
        if constexpr (sizeof v == 2)
            Put<T>(Args[1], __builtin_bswap16(v));
        else
            Put<T>(Args[1], __builtin_bswap32(v));
    }
};

template <uint8_t A, uint8_t D, uint8_t W>
constexpr TMemberEntry ByteRev() {
    return {Digits<A, D>(), Digits<W, W>(), &Make<TByteRev<W>>};
}

} // namespace

void RegisterByteRev(TFamilyRegistry& r) {
    // one class per width: any two 16-bit types, any two 32-bit integer types, FLOAT32 to itself
    static constexpr std::array<TMemberEntry, 9> table{
        ByteRev<tcUINT16, tcUINT16, tcUINT16>(),   ByteRev<tcUINT16, tcSINT16, tcUINT16>(),
        ByteRev<tcSINT16, tcUINT16, tcUINT16>(),   ByteRev<tcSINT16, tcSINT16, tcUINT16>(),
        ByteRev<tcUINT32, tcUINT32, tcUINT32>(),   ByteRev<tcUINT32, tcSINT32, tcUINT32>(),
        ByteRev<tcSINT32, tcUINT32, tcUINT32>(),   ByteRev<tcSINT32, tcSINT32, tcUINT32>(),
        ByteRev<tcFLOAT32, tcFLOAT32, tcUINT32>(),
    };
    r.AddTable(kwBYTEREV, "TByteRev", table);
}

} // namespace octaro::script::real
