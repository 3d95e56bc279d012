// The x86 instruction names the interpreter shows for the opcode at the caret.
#pragma once

#include <string_view>

namespace octaro {

// The names of the first entry whose key is `key` (upper-case hex), or null for none.
const char* OpcodeNames(std::string_view key);

} // namespace octaro
