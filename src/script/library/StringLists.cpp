/*
 * Case-blind text comparison drives both the sorting and the searching of string lists, and the
 * lists convert to and from CR LF text; an item with no CR or LF comes back unchanged from
 * ListText followed by TextLines.
 */
#include "StringLists.h"

#include <algorithm>
#include <array>

namespace octaro::script {

namespace {

// Only 'A' to 'Z' fold, so bytes from 128 up always compare by their value.
constexpr std::array<uint8_t, 256> LowerTable = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[size_t(c)] = uint8_t(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return t;
}();

} // namespace

int CompareText(std::string_view x, std::string_view y) {
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        const int a = LowerTable[uint8_t(x[i])], b = LowerTable[uint8_t(y[i])];
        if (a != b) return a - b;
    }
    return x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
}

void SortList(TStringList& list) {
    std::sort(list.begin(), list.end(), [](const std::string& x, const std::string& y) {
        const int c = CompareText(x, y);
        // std::sort is not stable, so the byte order breaks ties: "A" (65) sorts before "a" (97).
        return c != 0 ? c < 0 : x < y;
    });
}

int32_t FindInList(const TStringList& list, std::string_view text) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].size() == text.size() && CompareText(list[i], text) == 0) return int32_t(i);
    return -1;
}

std::string ListText(const TStringList& list) {
    std::string text;
    for (const std::string& item : list)
        text.append(item).append("\r\n");
    return text;
}

TStringList TextLines(std::string_view text) {
    TStringList lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        lines.emplace_back(text.substr(at, end - at));
        at = end;
        // CR LF counts as one break and LF CR as two: "a\n\rb" gives "a", "" and "b".
        if (at < text.size() && text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;
    }
    return lines;
}

} // namespace octaro::script
