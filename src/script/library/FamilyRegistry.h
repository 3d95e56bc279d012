// The factories of the keywords: for each keyword, its members keyed by argument type codes.
#pragma once

#include "FunctionsRef.h"
#include "Runtime.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace octaro::script {

using TCreator = std::unique_ptr<TFunction> (*)();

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

    // `codes` spells the key digits; the class name is `family` plus `suffix` (the same digits
    // unless the family says otherwise).
    void Add(int keyword, std::string_view codes, std::string_view family, std::string_view suffix,
             TCreator creator);
    void Add(int keyword, std::string_view codes, std::string_view family, TCreator creator) {
        Add(keyword, codes, family, codes, creator);
    }
    // A member that serves any type codes (flow and call classes).
    void AddAny(int keyword, std::string_view className, TCreator creator);

private:
    struct TMember {
        TCreator Creator;
        const char* ClassName;
    };
    const char* KeepName(std::string name);

    std::array<std::unordered_map<uint32_t, TMember>, KeywordCount> FMembers;
    std::array<TMember, KeywordCount> FAny{};
    std::deque<std::string> FNames;
};

// The digit text of type codes, "046" for {0, 4, 6}.
template <uint8_t... T>
std::string Digits() {
    return std::string{char('0' + T)...};
}

template <class F>
std::unique_ptr<TFunction> Make() {
    return std::make_unique<F>();
}

// Registration of each library unit.
void RegisterMaths(TFamilyRegistry& r);
void RegisterMoves(TFamilyRegistry& r);
void RegisterBits(TFamilyRegistry& r);
void RegisterTests(TFamilyRegistry& r);
void RegisterLoops(TFamilyRegistry& r);
void RegisterFlow(TFamilyRegistry& r);

} // namespace octaro::script
