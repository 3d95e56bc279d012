// Up to three arguments of a library member, each in its own slot: numbers in a small data
// memory, texts in a small string pool.
#pragma once

#include "library/TypeAccess.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace octaro::script::test {

class TBench {
public:
    // `codes` spells the argument types, one digit each ("046").
    explicit TBench(std::string_view codes) {
        for (size_t i = 0; i < codes.size(); ++i) {
            FTypes[i] = uint8_t(codes[i] - '0');
            auto* texts = reinterpret_cast<uint8_t*>(FTexts.data());
            FData[i] = FTypes[i] == tcSTRING ? TData{texts + i * sizeof(std::string), texts,
                                                     texts + sizeof FTexts, 0, ""}
                                             : TData{FMemory.data() + 8 * i, FMemory.data(),
                                                     FMemory.data() + FMemory.size(), 0, ""};
        }
        // the index is checked like any item's bytes
        auto* index = reinterpret_cast<uint8_t*>(&FIndex);
        FZero = {index, index, index + sizeof FIndex, 0, ""};
    }
    TBench(const TBench&) = delete;
    TBench& operator=(const TBench&) = delete;

    uint8_t Type(size_t i) const { return FTypes[i]; }
    TArgRef Ref(size_t i) { return {&FData[i], &FZero}; }

    // A number at the slot's type: integers keep their low bits, a CHAR is its code.
    void Write(size_t i, double v) {
        const TArgRef r = Ref(i);
        switch (FTypes[i]) {
        case tcFLOAT32:
            return Put<tcFLOAT32>(r, float(v));
        case tcUINT32:
        case tcSINT32:
            return Put<tcUINT32>(r, uint32_t(int64_t(v)));
        case tcUINT16:
        case tcSINT16:
            return Put<tcUINT16>(r, uint16_t(int64_t(v)));
        default:
            return Put<tcUINT8>(r, uint8_t(int64_t(v)));
        }
    }
    void WriteText(size_t i, const std::string& text) { Put<tcSTRING>(Ref(i), text); }

    double Read(size_t i) {
        const TArgRef r = Ref(i);
        switch (FTypes[i]) {
        case tcSINT8:
            return Get<tcSINT8>(r);
        case tcUINT16:
            return Get<tcUINT16>(r);
        case tcSINT16:
            return Get<tcSINT16>(r);
        case tcUINT32:
            return Get<tcUINT32>(r);
        case tcSINT32:
            return Get<tcSINT32>(r);
        case tcFLOAT32:
            return Get<tcFLOAT32>(r);
        default:
            return Get<tcUINT8>(r);
        }
    }
    std::string ReadText(size_t i) { return Get<tcSTRING>(Ref(i)); }

    // Every byte of a number slot set to `byte`: a member that leaves its destination unwritten
    // leaves the pattern behind.
    void Fill(size_t i, uint8_t byte) {
        for (size_t b = 0; b < 8; ++b)
            FMemory[8 * i + b] = byte;
    }

private:
    std::array<uint8_t, 24> FMemory{};
    std::array<std::string, 3> FTexts;
    std::array<TData, 3> FData{};
    std::array<uint8_t, 3> FTypes{};
    TData FZero;
    int32_t FIndex = 0;
};

} // namespace octaro::script::test
