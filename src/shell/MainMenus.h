// The caption bar's menus: each names the actions it shows by id, in their order.
#pragma once

#include "ActionIds.h"

#include <initializer_list>
#include <span>

namespace octaro {

inline constexpr char kSeparator[] = "";

struct TMenuSpec {
    const char* Button;
    const char* Caption;
    const char* Menu;
    int Width;
    std::initializer_list<const char*> Actions; // action ids and kSeparator
};

std::span<const TMenuSpec> MenuTable();

} // namespace octaro
