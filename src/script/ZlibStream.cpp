/*
 * Wraps zlib's one-shot compress and its streaming inflate over byte strings. Deflate sizes its
 * output by compressBound and trims it to what was written. Inflate works through 16 KiB chunks
 * and returns text only when the stream reaches its end within `limit`.
 */
#include "ZlibStream.h"

#include <stdexcept>
#include <zlib.h>

namespace octaro::script {

std::string Deflate(std::string_view bytes, int level) {
    uLongf size = compressBound(uLong(bytes.size()));
    std::string out(size, '\0');
    const int rc =
        compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data()), uLong(bytes.size()), level);
    // compressBound leaves room for any input, so a failure here comes from zlib itself, such as a
    // level it refuses.
    if (rc != Z_OK) throw std::runtime_error("deflate failed");
    out.resize(size);
    return out;
}

std::optional<std::string> Inflate(std::string_view deflated, size_t limit) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    z.avail_in = uInt(deflated.size());
    std::string out;
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        const size_t produced = sizeof chunk - z.avail_out;
        // Going past the limit turns into Z_MEM_ERROR to leave the loop without appending.
        if (out.size() + produced > limit)
            rc = Z_MEM_ERROR;
        else
            out.append(chunk, produced);
        // A chunk that produced nothing with no input left would never reach the stream end, so it
        // ends the loop.
        if (rc == Z_OK && produced == 0 && z.avail_in == 0) rc = Z_DATA_ERROR; // truncated
    }
    inflateEnd(&z);
    // Only a complete stream yields data; bytes after its end are ignored.
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

} // namespace octaro::script
