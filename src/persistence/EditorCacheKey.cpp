/*
 * Turns a path's bytes into a cache key: their OpenSSL MD5 digest spelled out as upper-case
 * hexadecimal.
 */
#include "EditorCacheKey.h"

#include <openssl/evp.h>

namespace octaro {

std::string EditorCacheKey(std::string_view pathBytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(pathBytes.data(), pathBytes.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string key;
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first, so each digest byte becomes two digits.
        key += kDigits[digest[i] >> 4];
        key += kDigits[digest[i] & 15];
    }
    return key;
}

} // namespace octaro
