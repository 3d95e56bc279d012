/*
 * Maps keyword names to their table indexes through a map built on the first call. The query is
 * upper-cased before the lookup, and an unknown name gives -1.
 */
#include "FunctionsRef.h"

#include "ScriptText.h"

#include <string>
#include <unordered_map>

namespace octaro::script {

int FindKeyword(std::string_view name) {
    static const std::unordered_map<std::string, int> byName = [] {
        std::unordered_map<std::string, int> map;
        for (int i = 0; i < KeywordCount; ++i)
            map.emplace(FuncRefs[size_t(i)].Name, i);
        return map;
    }();
    const auto it = byName.find(UpperCase(name));
    return it == byName.end() ? -1 : it->second;
}

} // namespace octaro::script
