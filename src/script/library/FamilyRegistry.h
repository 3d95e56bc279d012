// The factories of the keywords: for each keyword, its members keyed by argument type codes.
#pragma once

#include "FunctionsRef.h"
#include "Plugins.h"
#include "Runtime.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace octaro::script {

// A new function object, owned by the caller. A raw pointer: a smart pointer per class would cost
// the compiler its machinery for every one of the library's classes.
using TCreator = TFunction* (*)();

// The digit text of type codes, "046" for {0, 4, 6}.
struct TCodeText {
    char Text[4]{};
    uint8_t Size = 0;
    constexpr std::string_view View() const { return {Text, Size}; }
};

template <uint8_t... T>
constexpr TCodeText Digits() {
    static_assert(sizeof...(T) <= 4);
    return {{char('0' + T)...}, uint8_t(sizeof...(T))};
}

// One member of a family: its key digits, the class-name suffix when it differs from them, and
// its creator; an entry without a creator stands for no member.
struct TMemberEntry {
    TCodeText Codes;
    TCodeText Suffix;
    TCreator Creator = nullptr;
};

// The type codes of a statement's first three arguments, 0 for each one missing.
struct TTypeCodes {
    uint8_t A = 0, B = 0, C = 0;
};

class TFamilyRegistry {
public:
    // Every member of every family, registered once.
    static const TFamilyRegistry& Instance();

    // A new object of the member `keyword` has for those codes, or nothing.
    std::unique_ptr<TFunction> Create(int keyword, TTypeCodes codes) const;
    size_t MemberCount(int keyword) const { return FMembers[size_t(keyword)].size(); }
    // The type codes of every member of `keyword`, in ascending order; none for a keyword served
    // by one class whatever the codes.
    std::vector<TTypeCodes> MemberCodes(int keyword) const;

    // `codes` spells the key digits; the class name is `family` plus `suffix` (the same digits
    // unless the family says otherwise).
    void Add(int keyword, std::string_view codes, std::string_view family, std::string_view suffix,
             TCreator creator);
    void Add(int keyword, std::string_view codes, std::string_view family, TCreator creator) {
        Add(keyword, codes, family, codes, creator);
    }
    void Add(int keyword, TCodeText codes, std::string_view family, TCreator creator) {
        Add(keyword, codes.View(), family, creator);
    }
    // Every member of a table, named `family` plus each entry's suffix.
    template <size_t N>
    void AddTable(int keyword, std::string_view family, const std::array<TMemberEntry, N>& table) {
        for (const TMemberEntry& e : table)
            if (e.Creator) Add(keyword, e.Codes.View(), family, e.Suffix.View(), e.Creator);
    }
    // A member that serves any type codes (flow and call classes).
    void AddAny(int keyword, std::string_view className, TCreator creator);

    // The plug-in and host calls are chosen by the method's signature code, not by types.
    std::unique_ptr<TFunction> CreatePlugCall(int32_t code) const;
    void AddPlugCall(int32_t code, std::string_view className, TCreator creator);

private:
    struct TMember {
        TCreator Creator;
        const char* ClassName;
    };
    const char* KeepName(std::string name);

    std::array<std::unordered_map<uint32_t, TMember>, KeywordCount> FMembers;
    std::array<TMember, KeywordCount> FAny{};
    std::array<TMember, SignatureCount> FPlugCalls{};
    std::deque<std::string> FNames;
};

template <class F>
TFunction* Make() {
    return new F;
}

template <class F, uint8_t... T>
constexpr TMemberEntry Member() {
    return {Digits<T...>(), Digits<T...>(), &Make<F>};
}

// A family's table over the indexes 0..N-1, built while compiling: `member` maps an
// std::integral_constant index to its entry. Registering a family then costs one loop, not the
// code of hundreds of calls.
template <int N, class F>
constexpr std::array<TMemberEntry, N> MemberTable(F member) {
    return [&]<int... I>(std::integer_sequence<int, I...>) {
        return std::array<TMemberEntry, N>{member(std::integral_constant<int, I>{})...};
    }
    (std::make_integer_sequence<int, N>{});
}

// Registration of each library unit.
void RegisterMaths(TFamilyRegistry& r);
void RegisterMoves(TFamilyRegistry& r);
// the in-place and text members of the move family, a unit of their own
void RegisterInPlaceMoves(TFamilyRegistry& r);
void RegisterBits(TFamilyRegistry& r);
void RegisterTests(TFamilyRegistry& r);
void RegisterLoops(TFamilyRegistry& r);
void RegisterFlow(TFamilyRegistry& r);
void RegisterPlugCalls(TFamilyRegistry& r);
void RegisterChecksums(TFamilyRegistry& r);
void RegisterRandom(TFamilyRegistry& r);
// the float-to-integer conversions, the real functions and the byte reversal
void RegisterReal(TFamilyRegistry& r);
// text families, conversions and dialogs
void RegisterText(TFamilyRegistry& r);
// files, memory streams and string lists
void RegisterFiles(TFamilyRegistry& r);
void RegisterChannels(TFamilyRegistry& r);
void RegisterStreams(TFamilyRegistry& r);
void RegisterStringLists(TFamilyRegistry& r);
// blocks of script memory and the items that point into them
void RegisterMemory(TFamilyRegistry& r);
void RegisterPointers(TFamilyRegistry& r);

} // namespace octaro::script
