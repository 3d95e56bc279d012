// STRLEN, STRLEFT, STRRIGHT, CHARPOS, LOWCASE, UPCASE, SAMETEXT and SAMESTR.
#include "ScriptText.h"
#include "Text.h"

#include <algorithm>
#include <array>

namespace octaro::script {

namespace text {

namespace {

template <uint8_t D>
class TStrLen final : public TFunction {
public:
    TStrLen() : TFunction(fkPlain, 2) {}
    void Execute() override {
        // The length is converted into the destination type D by FromInteger.
        Put<D>(Args[1], FromInteger<D>(int64_t(StringAt<tcSTRING>(Args[0]).size())));
    }
};

// The first (or last) B characters; a UINT32 count of 2^31 or more is negative.
template <bool Right, uint8_t B>
class TStrPart final : public TFunction {
public:
    TStrPart() : TFunction(fkPlain, 3) {}
    void Execute() override {
        const std::string& a = StringAt<tcSTRING>(Args[0]);
        // A UINT32 count is read as int32, so 2^31 or more becomes negative and gives an empty
        // result.
        const int64_t b = B == tcUINT32 ? int32_t(Get<B>(Args[1])) : int64_t(Get<B>(Args[1]));
        // For "hello", a count of 3 gives "hel" from the left and, starting at 5-3=2, "llo" from
        // the right.
        const size_t n = b <= 0 ? 0 : std::min(size_t(b), a.size());
        // the destination may be A itself: assign copes with its own characters
        StringAt<tcSTRING>(Args[2]).assign(a, Right ? a.size() - n : 0, n);
    }
};

// A is a CHAR or a UINT8 holding the character's code: both are read as one byte.
template <uint8_t D>
class TCharPos final : public TFunction {
public:
    TCharPos() : TFunction(fkPlain, 3) {}
    void Execute() override {
        // Reading one byte as UINT8 serves both a CHAR and a UINT8 operand.
        const auto c = char(Get<tcUINT8>(Args[0]));
        const std::string& b = StringAt<tcSTRING>(Args[1]);
        const size_t at = b.find(c);
        // The position is 1-based, with 0 when the character is absent: 'b' in "abc" gives 2.
        Put<D>(Args[2], TValue<D>(at == std::string::npos ? 0 : at + 1));
    }
};

// ASCII letters only: every other byte, é among them, is left as it is.
template <bool Upper>
Q2_INLINE char Cased(char c) {
    if (Upper) return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

template <bool Upper, uint8_t T>
class TChangeCase final : public TFunction {
public:
    TChangeCase() : TFunction(fkPlain, 2) {}
    void Execute() override {
        if constexpr (T == tcCHAR) {
            Put<T>(Args[1], uint8_t(Cased<Upper>(char(Get<T>(Args[0])))));
        } else {
            // The source and destination may be the same string; assigning it to itself leaves it
            // intact before the bytes are recased.
            std::string& d = StringAt<T>(Args[1]);
            d.assign(StringAt<T>(Args[0]));
            for (char& c : d)
                c = Cased<Upper>(c);
        }
    }
};

template <bool IgnoreCase, uint8_t D>
class TSame final : public TFunction {
public:
    TSame() : TFunction(fkPlain, 3) {}
    void Execute() override {
        const std::string& a = StringAt<tcSTRING>(Args[0]);
        const std::string& b = StringAt<tcSTRING>(Args[1]);
        // The comparison's bool is stored as 1 or 0 in D.
        Put<D>(Args[2], TValue<D>(IgnoreCase ? SameText(a, b) : a == b));
    }
};

template <bool IgnoreCase>
void AddSame(TFamilyRegistry& r, int keyword, const char* family) {
    // an 8-bit destination takes the one-byte member, a 32-bit one the four-byte member
    static constexpr auto table = MemberTable<4>([](auto i) {
        // These are the four destination types the family accepts.
        constexpr uint8_t d = std::array<uint8_t, 4>{tcUINT8, tcSINT8, tcUINT32, tcSINT32}[i];
        constexpr uint8_t served = d <= tcSINT8 ? tcUINT8 : tcUINT32;
        // An SINT8 destination is served by the UINT8 member and SINT32 by UINT32, since a result
        // of 0 or 1 is the same bytes in both.
        return TMemberEntry{Digits<tcSTRING, tcSTRING, d>(), Digits<tcSTRING, tcSTRING, served>(),
                            &Make<TSame<IgnoreCase, served>>};
    });
    r.AddTable(keyword, family, table);
}

template <bool Upper>
void AddCase(TFamilyRegistry& r, int keyword, const char* family) {
    // A CHAR converts into a CHAR, a STRING into a STRING; mixed pairs are not registered.
    static constexpr auto table = MemberTable<2>([](auto i) {
        constexpr uint8_t t = i ? tcSTRING : tcCHAR;
        return Member<TChangeCase<Upper, t>, t, t>();
    });
    r.AddTable(keyword, family, table);
}

} // namespace

void RegisterStrings(TFamilyRegistry& r) {
    // One member per destination type 0 to 5.
    static constexpr auto len =
        MemberTable<6>([](auto d) { return Member<TStrLen<d>, tcSTRING, d>(); });
    r.AddTable(kwSTRLEN, "TStrLen", len);
    static constexpr auto left =
        MemberTable<6>([](auto b) { return Member<TStrPart<false, b>, tcSTRING, b, tcSTRING>(); });
    r.AddTable(kwSTRLEFT, "TStrLeft", left);
    static constexpr auto right =
        MemberTable<6>([](auto b) { return Member<TStrPart<true, b>, tcSTRING, b, tcSTRING>(); });
    r.AddTable(kwSTRRIGHT, "TStrRight", right);
    static constexpr auto charPos = MemberTable<4>([](auto i) {
        // A is CHAR for i below 2 and UINT8 otherwise, and D alternates UINT32 and SINT32. Both
        // operand types are served by the CHAR member, which reads one byte either way.
        constexpr uint8_t a = i / 2 ? tcUINT8 : tcCHAR, d = tcUINT32 + i % 2;
        return TMemberEntry{Digits<a, tcSTRING, d>(), Digits<tcCHAR, tcSTRING, d>(),
                            &Make<TCharPos<d>>};
    });
    r.AddTable(kwCHARPOS, "TCharPos", charPos);
    AddCase<false>(r, kwLOWCASE, "TLowerCase");
    AddCase<true>(r, kwUPCASE, "TUpperCase");
    AddSame<true>(r, kwSAMETEXT, "TSameText");
    AddSame<false>(r, kwSAMESTR, "TSameStr");
}

} // namespace text

void RegisterText(TFamilyRegistry& r) {
    text::RegisterStrings(r);
    text::RegisterConversions(r);
    text::RegisterDialogs(r);
}

} // namespace octaro::script
