// `quillet check`: compiles a script as the scripting widget does and prints the engine's log.
#pragma once

#include "Q2_error.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace octaro::quillet {

struct TCheckOptions {
    script::TLogLevel LogLevel = script::DefaultLogLevel;
    std::string ExtDir;
    std::string PlugDir;
    bool ParseOnly = false; // stops before the link
};

// "tokens,newdata,errors,newarg,newfunction" in any order and selection; nothing when a name is
// not one of them.
std::optional<script::TLogLevel> ParseLogCategories(std::string_view list);

// Compiles (parses and links) the text, or only parses it. One line per log line, LINE TAB CHAR TAB
// MESSAGE TAB OTHER; returns 0 when the compile succeeds and 1 when it fails.
int CheckText(const std::string& text, const TCheckOptions& options, std::ostream& out);

// The whole command line; returns the exit code (2 for wrong arguments or an unreadable file).
// The dialogs of a run ask on `input`, none when there is nobody to ask.
int RunQuillet(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
               std::istream* input = nullptr);

} // namespace octaro::quillet
