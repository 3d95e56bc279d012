// The name of a file's entry in the editor cache.
#pragma once

#include <string>
#include <string_view>

namespace octaro {

// The MD5 digest of the path's bytes exactly as given, in 32 upper-case hexadecimal digits:
// two spellings of one file are two keys, nothing is folded or resolved.
std::string EditorCacheKey(std::string_view pathBytes);

} // namespace octaro
