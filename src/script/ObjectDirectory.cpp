/*
 * Maps object names, upper-cased so any case matches, to token indexes: Index keeps the first
 * begin token of each name and every end token, and Begin and EndAfter answer from those two maps.
 */
#include "ObjectDirectory.h"

#include "ScriptText.h"

#include <algorithm>

namespace octaro::script {

void TObjectDirectory::Index(const TParserData& tokens, size_t from) {
    for (size_t i = from; i < tokens.size(); ++i) {
        const TTokenWords& t = tokens[i];
        // End lists grow in token order, so they stay ascending for the binary search in EndAfter
        // as long as each Index call starts past the tokens already taken.
        if (t.TokenWord == tkObjectBegin)
            FBegins.try_emplace(UpperCase(t.Text), int(i));
        else if (t.TokenWord == tkObjectEnd)
            FEnds[UpperCase(t.Text)].push_back(int(i));
    }
}

int TObjectDirectory::Begin(std::string_view name) const {
    const auto it = FBegins.find(UpperCase(name));
    return it == FBegins.end() ? -1 : it->second;
}

int TObjectDirectory::EndAfter(std::string_view name, int after) const {
    const auto it = FEnds.find(UpperCase(name));
    if (it == FEnds.end()) return -1;
    // upper_bound gives the first end strictly after `after`: ends {5, 12, 30} with after 12 give
    // 30, and with after 30 give -1.
    const auto end = std::upper_bound(it->second.begin(), it->second.end(), after);
    return end == it->second.end() ? -1 : *end;
}

} // namespace octaro::script
