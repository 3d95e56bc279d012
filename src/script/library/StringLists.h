// String lists: order and equality ignore ASCII case. Bytes outside ASCII compare by value, as
// no locale of the script's is known here.
#pragma once

#include "Handles.h"

#include <string>
#include <string_view>

namespace octaro::script {

// <0, 0 or >0 as x sorts before, with or after y, ignoring ASCII case.
int CompareText(std::string_view x, std::string_view y);
// Ascending, ignoring case; items equal but for case keep a fixed order (by their bytes).
void SortList(TStringList& list);
// The index of the first item equal to `text` but for case, or -1.
int32_t FindInList(const TStringList& list, std::string_view text);
// Each item followed by CR LF; and the lines of `text`, each ended by CR, LF or CR LF (the last
// one maybe by nothing).
std::string ListText(const TStringList& list);
TStringList TextLines(std::string_view text);

} // namespace octaro::script
