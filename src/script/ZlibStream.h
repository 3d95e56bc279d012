// zlib streams in byte strings.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace octaro::script {

std::string Deflate(std::string_view bytes, int level);
// Nothing when the stream is damaged or would inflate beyond `limit` bytes.
std::optional<std::string> Inflate(std::string_view deflated, size_t limit);

} // namespace octaro::script
