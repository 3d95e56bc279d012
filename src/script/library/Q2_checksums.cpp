// The members of CRC32 and MD5, and the digests behind them.
#include "Checksums.h"

#include <openssl/evp.h>
#include <zlib.h>

namespace octaro::script {

namespace checksums {

uint32_t JamCrc(std::span<const uint8_t> bytes) {
    // the ordinary CRC-32 inverts at the end; this one keeps the register as it stands
    if (bytes.empty()) return 0xFFFFFFFFu;
    return ~uint32_t(crc32_z(0, bytes.data(), bytes.size()));
}

std::array<uint8_t, 16> Md5(std::span<const uint8_t> bytes) {
    std::array<uint8_t, 16> digest{};
    unsigned int size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr))
        ThrowFault("MD5 digest failed");
    return digest;
}

std::string UpperHex(const std::array<uint8_t, 16>& digest) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text;
    for (uint8_t b : digest) {
        text += Hex[b >> 4];
        text += Hex[b & 15];
    }
    return text;
}

} // namespace checksums

void RegisterChecksums(TFamilyRegistry& r) {
    using namespace checksums;
    // address UINT32 or SINT32, any integer count, destination UINT32 or SINT32
    static constexpr auto crc = MemberTable<24>([](auto i) {
        constexpr uint8_t a = tcUINT32 + i / 12, b = i / 2 % 6, d = tcUINT32 + i % 2;
        return Member<TCrc32<a, b, d>, a, b, d>();
    });
    r.AddTable(kwCRC32, "TCrc32_", crc);
    // a SINT32 destination is the address of a 16-byte buffer, a STRING one takes the hex digits
    static constexpr auto md5 = MemberTable<12>([](auto i) {
        constexpr uint8_t b = i / 2, d = i % 2 ? tcSTRING : tcSINT32;
        return Member<TMd5<b, d>, tcSINT32, b, d>();
    });
    r.AddTable(kwMD5, "TMD5_", md5);
}

} // namespace octaro::script
