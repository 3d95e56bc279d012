// VARTOSTR, VARTOHEX and STRTOVAR, and the general float format behind VARTOSTR.
#include "ScriptText.h"
#include "Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace octaro::script {

namespace text {

namespace {

// Eighteen significant digits of the exact value, then rounded half up at fifteen: the way the
// Pascal-family runtimes take an extended value apart, so 0.1883697509765625 ends in ...563.
struct TDecimal {
    char Digits[15];
    int Count = 0;    // significant digits kept, trailing zeros dropped
    int Exponent = 0; // of the first digit: value = D.DDD * 10^Exponent
};

TDecimal Decimal(double magnitude) {
    char text[GeneralFloatSize];
    // "d.ddddddddddddddddde-xx"
    const auto end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17).ptr;
    char digits[18];
    digits[0] = text[0];
    std::memcpy(digits + 1, text + 2, 17);
    TDecimal d;
    const char* exponent = text + 20;
    if (*exponent == '+') ++exponent;
    std::from_chars(exponent, end, d.Exponent);
    if (digits[15] >= '5') {
        int i = 14;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++d.Exponent;
        }
    }
    d.Count = 15;
    while (d.Count > 1 && digits[d.Count - 1] == '0')
        --d.Count;
    std::memcpy(d.Digits, digits, 15);
    return d;
}

char* Append(char* out, const char* text, size_t n) {
    std::memcpy(out, text, n);
    return out + n;
}

char* Scientific(char* out, const TDecimal& d) {
    *out++ = d.Digits[0];
    if (d.Count > 1) {
        *out++ = '.';
        out = Append(out, d.Digits + 1, size_t(d.Count - 1));
    }
    *out++ = 'E';
    return std::to_chars(out, out + 8, d.Exponent).ptr;
}

char* Fixed(char* out, const TDecimal& d) {
    if (d.Exponent < 0) {
        out = Append(out, "0.0000", size_t(1 - d.Exponent));
        return Append(out, d.Digits, size_t(d.Count));
    }
    const int whole = d.Exponent + 1;
    for (int i = 0; i < whole; ++i)
        *out++ = i < d.Count ? d.Digits[i] : '0';
    if (d.Count > whole) {
        *out++ = '.';
        out = Append(out, d.Digits + whole, size_t(d.Count - whole));
    }
    return out;
}

template <uint8_t A>
class TVarToStr final : public TFunction {
public:
    TVarToStr() : TFunction(fkPlain, 2) {}
    void Execute() override {
        char text[GeneralFloatSize];
        size_t n;
        if constexpr (A == tcFLOAT32)
            n = GeneralFloat(Get<A>(Args[0]), text);
        else
            n = size_t(std::to_chars(text, text + sizeof text, int64_t(Get<A>(Args[0]))).ptr -
                       text);
        StringAt<tcSTRING>(Args[1]).assign(text, n);
    }
};

// "0x" and A's bits in upper-case hex, at least one digit for 8 bits, two for 16, four for 32.
// W is the unsigned type of A's width: a FLOAT32 shows its bit pattern.
template <uint8_t W>
class TVarToHex final : public TFunction {
public:
    TVarToHex() : TFunction(fkPlain, 2) {}
    void Execute() override {
        static constexpr int MinDigits = sizeof(TValue<W>) == 1 ? 1 : sizeof(TValue<W>);
        static constexpr char Hex[] = "0123456789ABCDEF";
        const uint32_t bits = Get<W>(Args[0]);
        const int digits = std::max(MinDigits, int(std::bit_width(bits) + 3) / 4);
        char text[10] = {'0', 'x'};
        for (int i = 0; i < digits; ++i)
            text[2 + i] = Hex[(bits >> (4 * (digits - 1 - i))) & 15];
        StringAt<tcSTRING>(Args[1]).assign(text, size_t(2 + digits));
    }
};

// Unreadable texts, and integers outside the signed 32-bit range, give 0.
template <uint8_t D>
class TStrToVar final : public TFunction {
public:
    TStrToVar() : TFunction(fkPlain, 2) {}
    void Execute() override {
        const std::string& a = StringAt<tcSTRING>(Args[0]);
        if constexpr (D == tcFLOAT32)
            Put<D>(Args[1], ReadFloat(a).value_or(0.0f));
        else
            Put<D>(Args[1], FromInteger<D>(ReadInteger(a).value_or(0)));
    }
};

} // namespace

size_t GeneralFloat(float value, char* out) {
    char* const start = out;
    if (std::isnan(value)) return size_t(Append(out, "NAN", 3) - start);
    if (std::signbit(value) && value != 0) *out++ = '-';
    if (std::isinf(value)) return size_t(Append(out, "INF", 3) - start);
    // negative zero is written as zero
    if (value == 0) return size_t(Append(out, "0", 1) - start);
    const TDecimal d = Decimal(std::fabs(double(value)));
    out = d.Exponent >= 15 || d.Exponent < -4 ? Scientific(out, d) : Fixed(out, d);
    return size_t(out - start);
}

void RegisterConversions(TFamilyRegistry& r) {
    static constexpr auto toStr =
        MemberTable<7>([](auto a) { return Member<TVarToStr<a>, a, tcSTRING>(); });
    r.AddTable(kwVARTOSTR, "TVarToStr", toStr);
    // one member per width: the signed and FLOAT32 types share the unsigned type's member
    static constexpr auto toHex = MemberTable<7>([](auto a) {
        constexpr uint8_t w = a <= tcSINT8 ? tcUINT8 : a <= tcSINT16 ? tcUINT16 : tcUINT32;
        return TMemberEntry{Digits<a, tcSTRING>(), Digits<w, tcSTRING>(), &Make<TVarToHex<w>>};
    });
    r.AddTable(kwVARTOHEX, "TVarToHex", toHex);
    static constexpr auto toVar =
        MemberTable<7>([](auto d) { return Member<TStrToVar<d>, tcSTRING, d>(); });
    r.AddTable(kwSTRTOVAR, "TStrToVar", toVar);
}

} // namespace text

} // namespace octaro::script
