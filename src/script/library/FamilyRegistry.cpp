/*
 * Builds the single registry of function factories and answers lookups from it. Instance fills it
 * once through every library unit's registration function. The Add methods fill per-keyword maps
 * keyed by the argument type codes, packed as hex digits, and Create looks a member up either by
 * the keyword's any-codes entry or by that key. Class names are kept in a deque, so the name
 * pointers the members hold stay valid as more names are added.
 */
#include "FamilyRegistry.h"

#include <algorithm>
#include <tuple>

namespace octaro::script {

namespace {

// Each digit character adds one base-16 digit, the first code the most significant: "046" gives
// 0*256 + 4*16 + 6 = 70, the same number Create builds from the raw codes {0,4,6}.
uint32_t Key(std::string_view codes) {
    uint32_t key = 0;
    for (char c : codes)
        key = key * 16 + uint32_t(c - '0');
    return key;
}

} // namespace

const TFamilyRegistry& TFamilyRegistry::Instance() {
    // built in place: the members keep pointers into the name store
    static const TFamilyRegistry* const registry = [] {
        // Add uses insert_or_assign, so if two units register the same keyword and codes, the unit
        // called later replaces the earlier member.
        auto* r = new TFamilyRegistry;
        RegisterFlow(*r);
        RegisterMaths(*r);
        RegisterMoves(*r);
        RegisterBits(*r);
        RegisterTests(*r);
        RegisterLoops(*r);
        RegisterPlugCalls(*r);
        RegisterChecksums(*r);
        RegisterRandom(*r);
        RegisterReal(*r);
        RegisterText(*r);
        // files, memory streams and string lists
        RegisterFiles(*r);
        RegisterChannels(*r);
        RegisterStreams(*r);
        RegisterStringLists(*r);
        // memory and pointers
        RegisterMemory(*r);
        RegisterPointers(*r);
        return r;
    }();
    return *registry;
}

std::unique_ptr<TFunction> TFamilyRegistry::Create(int keyword, TTypeCodes codes) const {
    const size_t k = size_t(keyword);
    const TMember* member = nullptr;
    // A keyword with an any-codes creator ignores the type codes and never consults its code map.
    if (FAny[k].Creator) {
        member = &FAny[k];
    } else {
        // codes of arguments the keyword does not take are ignored
        const uint8_t all[3] = {codes.A, codes.B, codes.C};
        uint32_t key = 0;
        // Only the first ArgCount codes enter the key, three at most. A two-argument keyword given
        // {0,4,6} looks up 0*16 + 4 = 4, which matches Key("04").
        for (size_t i = 0; i < 3 && i < FuncRefs[k].ArgCount; ++i)
            key = key * 16 + all[i];
        const auto it = FMembers[k].find(key);
        if (it == FMembers[k].end()) return nullptr;
        member = &it->second;
    }
    std::unique_ptr<TFunction> function(member->Creator());
    function->SetClassName(member->ClassName);
    return function;
}

std::vector<TTypeCodes> TFamilyRegistry::MemberCodes(int keyword) const {
    const size_t k = size_t(keyword);
    std::vector<TTypeCodes> codes;
    for (const auto& [key, member] : FMembers[k]) {
        // one hex digit per argument, the first argument's the most significant
        uint8_t digits[3] = {};
        uint32_t rest = key;
        // The digits are peeled from the lowest end back to the first argument, so key 70 with
        // three arguments yields {0,4,6}. Unused trailing codes stay 0.
        for (size_t i = std::min<size_t>(FuncRefs[k].ArgCount, 3); i-- > 0; rest /= 16)
            digits[i] = uint8_t(rest % 16);
        codes.push_back({digits[0], digits[1], digits[2]});
    }
    std::sort(codes.begin(), codes.end(), [](const TTypeCodes& x, const TTypeCodes& y) {
        return std::tie(x.A, x.B, x.C) < std::tie(y.A, y.B, y.C);
    });
    return codes;
}

void TFamilyRegistry::Add(int keyword, std::string_view codes, std::string_view family,
                          std::string_view suffix, TCreator creator) {
    const char* name = KeepName(std::string(family) + std::string(suffix));
    FMembers[size_t(keyword)].insert_or_assign(Key(codes), TMember{creator, name});
}

void TFamilyRegistry::AddAny(int keyword, std::string_view className, TCreator creator) {
    FAny[size_t(keyword)] = {creator, KeepName(std::string(className))};
}

std::unique_ptr<TFunction> TFamilyRegistry::CreatePlugCall(int32_t code) const {
    // A negative code, one past the table, or a slot nobody registered gives no object rather than
    // a fault.
    if (code < 0 || size_t(code) >= FPlugCalls.size() || !FPlugCalls[size_t(code)].Creator)
        return nullptr;
    const TMember& member = FPlugCalls[size_t(code)];
    std::unique_ptr<TFunction> function(member.Creator());
    function->SetClassName(member.ClassName);
    return function;
}

void TFamilyRegistry::AddPlugCall(int32_t code, std::string_view className, TCreator creator) {
    // at() throws std::out_of_range for a code at or beyond SignatureCount.
    FPlugCalls.at(size_t(code)) = {creator, KeepName(std::string(className))};
}

const char* TFamilyRegistry::KeepName(std::string name) {
    FNames.push_back(std::move(name));
    return FNames.back().c_str();
}

} // namespace octaro::script
