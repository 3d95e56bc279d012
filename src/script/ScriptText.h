// How the engine reads names, numbers and lines out of script texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace octaro::script {

// Names compare without regard to case, ASCII letters only, as the script language always did.
std::string UpperCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

// Integer notation: an optional sign, then decimal digits whose value fits a signed 32-bit
// integer, or up to eight hexadecimal digits after "$", "x", "X", "0x" or "0X" (any 32-bit
// pattern). So "X1" reads as 1 and "$FFFFFFFF" as -1.
std::optional<int32_t> ReadInteger(std::string_view text);

// Decimal notation with "." as the decimal point whatever the locale, and an optional exponent:
// "1.5", "-.5", "2E3". A value beyond single precision is not a number.
std::optional<float> ReadFloat(std::string_view text);

// A file's lines as a text editor shows them: split at CR LF, LF or CR; a final line break
// opens no further line.
std::vector<std::string> SplitLines(std::string_view text);
// Lines joined with CR LF, the way the scripting widget hands a file to the engine.
std::string JoinLines(const std::vector<std::string>& lines);
// The whole file; throws std::runtime_error when it cannot be read.
std::string ReadTextFile(const std::string& fileName);
// A file loaded as lines and joined with CR LF; throws when it cannot be read.
std::string LoadScriptFile(const std::string& fileName);

} // namespace octaro::script
