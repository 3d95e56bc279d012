// The main window's action table: one row per action gives its id, caption, shortcut, hint and
// handler. The window makes its actions from it; the menus and widgets name them by id.
#pragma once

#include "ActionIds.h"
#include "MainUnit.h"

#include <span>

namespace octaro {

struct TActionSpec {
    const char* Name;
    const char* Caption;
    const char* Shortcut; // portable text, "" for none
    const char* Hint;
    void (TMainForm::*Handler)(); // null: the window connects the action where its target lives
};

std::span<const TActionSpec> ActionTable();

} // namespace octaro
