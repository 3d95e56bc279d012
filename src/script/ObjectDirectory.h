// Where each object of the token list begins and ends, so that an instance finds its source
// without walking the whole list again.
#pragma once

#include "Q2_parser.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace octaro::script {

class TObjectDirectory {
public:
    // Takes in the tokens from `from` on; call again after tokens are appended.
    void Index(const TParserData& tokens, size_t from);
    // The first object-begin token whose data text is `name` (any case), or -1.
    int Begin(std::string_view name) const;
    // The first object-end token after `after` whose data text is `name`, or -1.
    int EndAfter(std::string_view name, int after) const;

private:
    std::unordered_map<std::string, int> FBegins;
    std::unordered_map<std::string, std::vector<int>> FEnds; // ascending
};

} // namespace octaro::script
