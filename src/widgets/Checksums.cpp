/*
 * Implements the three running checksums. Once CanFold allows it and an input reaches kFoldFrom
 * bytes, each CRC hands the running value and the bytes to FoldBlocks. The CRC of the 16-byte
 * block it fills, taken from a zero register, becomes the new running value, and the bytes
 * FoldBlocks did not consume follow by the usual path. For CRC-16 the usual path is slicing by
 * eight, over tables built at compile time from the byte table. CRC-32 uses zlib, and MD5 wraps an
 * OpenSSL digest context. TChecksums feeds each block to all three.
 */
#include "Checksums.h"

#include "CrcFold.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <openssl/evp.h>
#include <zlib.h>

namespace octaro {

namespace {

// CRC-16/MODBUS of one byte value (polynomial 8005 reflected: A001)
constexpr uint16_t kCrc16Table[256] = {
    0x0000, 0xC0C1, 0xC181, 0x0140, 0xC301, 0x03C0, 0x0280, 0xC241, 0xC601, 0x06C0, 0x0780, 0xC741,
    0x0500, 0xC5C1, 0xC481, 0x0440, 0xCC01, 0x0CC0, 0x0D80, 0xCD41, 0x0F00, 0xCFC1, 0xCE81, 0x0E40,
    0x0A00, 0xCAC1, 0xCB81, 0x0B40, 0xC901, 0x09C0, 0x0880, 0xC841, 0xD801, 0x18C0, 0x1980, 0xD941,
    0x1B00, 0xDBC1, 0xDA81, 0x1A40, 0x1E00, 0xDEC1, 0xDF81, 0x1F40, 0xDD01, 0x1DC0, 0x1C80, 0xDC41,
    0x1400, 0xD4C1, 0xD581, 0x1540, 0xD701, 0x17C0, 0x1680, 0xD641, 0xD201, 0x12C0, 0x1380, 0xD341,
    0x1100, 0xD1C1, 0xD081, 0x1040, 0xF001, 0x30C0, 0x3180, 0xF141, 0x3300, 0xF3C1, 0xF281, 0x3240,
    0x3600, 0xF6C1, 0xF781, 0x3740, 0xF501, 0x35C0, 0x3480, 0xF441, 0x3C00, 0xFCC1, 0xFD81, 0x3D40,
    0xFF01, 0x3FC0, 0x3E80, 0xFE41, 0xFA01, 0x3AC0, 0x3B80, 0xFB41, 0x3900, 0xF9C1, 0xF881, 0x3840,
    0x2800, 0xE8C1, 0xE981, 0x2940, 0xEB01, 0x2BC0, 0x2A80, 0xEA41, 0xEE01, 0x2EC0, 0x2F80, 0xEF41,
    0x2D00, 0xEDC1, 0xEC81, 0x2C40, 0xE401, 0x24C0, 0x2580, 0xE541, 0x2700, 0xE7C1, 0xE681, 0x2640,
    0x2200, 0xE2C1, 0xE381, 0x2340, 0xE101, 0x21C0, 0x2080, 0xE041, 0xA001, 0x60C0, 0x6180, 0xA141,
    0x6300, 0xA3C1, 0xA281, 0x6240, 0x6600, 0xA6C1, 0xA781, 0x6740, 0xA501, 0x65C0, 0x6480, 0xA441,
    0x6C00, 0xACC1, 0xAD81, 0x6D40, 0xAF01, 0x6FC0, 0x6E80, 0xAE41, 0xAA01, 0x6AC0, 0x6B80, 0xAB41,
    0x6900, 0xA9C1, 0xA881, 0x6840, 0x7800, 0xB8C1, 0xB981, 0x7940, 0xBB01, 0x7BC0, 0x7A80, 0xBA41,
    0xBE01, 0x7EC0, 0x7F80, 0xBF41, 0x7D00, 0xBDC1, 0xBC81, 0x7C40, 0xB401, 0x74C0, 0x7580, 0xB541,
    0x7700, 0xB7C1, 0xB681, 0x7640, 0x7200, 0xB2C1, 0xB381, 0x7340, 0xB101, 0x71C0, 0x7080, 0xB041,
    0x5000, 0x90C1, 0x9181, 0x5140, 0x9301, 0x53C0, 0x5280, 0x9241, 0x9601, 0x56C0, 0x5780, 0x9741,
    0x5500, 0x95C1, 0x9481, 0x5440, 0x9C01, 0x5CC0, 0x5D80, 0x9D41, 0x5F00, 0x9FC1, 0x9E81, 0x5E40,
    0x5A00, 0x9AC1, 0x9B81, 0x5B40, 0x9901, 0x59C0, 0x5880, 0x9841, 0x8801, 0x48C0, 0x4980, 0x8941,
    0x4B00, 0x8BC1, 0x8A81, 0x4A40, 0x4E00, 0x8EC1, 0x8F81, 0x4F40, 0x8D01, 0x4DC0, 0x4C80, 0x8C41,
    0x4400, 0x84C1, 0x8581, 0x4540, 0x8701, 0x47C0, 0x4680, 0x8641, 0x8201, 0x42C0, 0x4380, 0x8341,
    0x4100, 0x81C1, 0x8081, 0x4040,
};

// Slicing by eight: table k advances a byte through k more zero bytes, so eight bytes cost
// eight lookups and no dependency chain through the running value per byte.
constexpr std::array<std::array<uint16_t, 256>, 8> SliceTables() {
    std::array<std::array<uint16_t, 256>, 8> tables{};
    for (int i = 0; i < 256; ++i)
        tables[0][i] = kCrc16Table[i];
    for (int k = 1; k < 8; ++k)
        for (int i = 0; i < 256; ++i) {
            const uint16_t previous = tables[k - 1][i];
            // Table k at i is table k-1 at i pushed through one more zero byte: the low byte is
            // shifted out and folded back through the byte table.
            tables[k][i] = uint16_t((previous >> 8) ^ kCrc16Table[previous & 0xFF]);
        }
    return tables;
}
constexpr auto kSlices = SliceTables();

constexpr uint16_t Crc16Bytewise(uint16_t crc, const char* text) {
    for (; *text; ++text)
        crc = uint16_t((crc >> 8) ^ kCrc16Table[(crc ^ uint8_t(*text)) & 0xFF]);
    return crc;
}
// A wrong table fails the build instead of producing wrong checksums.
static_assert(Crc16Bytewise(0xFFFF, "123456789") == 0x4B37, "CRC-16/MODBUS table");

constexpr TFoldKeys kCrc16Keys = FoldKeys(0x18005, 16);
constexpr TFoldKeys kCrc32Keys = FoldKeys(0x104C11DB7, 32);
// below this the tables are as fast
constexpr size_t kFoldFrom = 128;

// With a 16-bit register, only the first two of each eight bytes meet the running value; the other
// six go straight to their tables. Each byte's table is chosen by how many bytes follow it, so
// byte 0 uses table 7 and byte 7 uses table 0. The 0 to 7 bytes left over take the one-table loop,
// so 13 bytes give one group of eight and five single steps.
uint16_t Crc16Table(uint16_t crc, const uint8_t* bytes, size_t count) {
    for (; count >= 8; count -= 8, bytes += 8) {
        const uint16_t low = uint16_t(crc ^ (bytes[0] | bytes[1] << 8));
        crc = kSlices[7][low & 0xFF] ^ kSlices[6][low >> 8] ^ kSlices[5][bytes[2]] ^
              kSlices[4][bytes[3]] ^ kSlices[3][bytes[4]] ^ kSlices[2][bytes[5]] ^
              kSlices[1][bytes[6]] ^ kSlices[0][bytes[7]];
    }
    for (; count > 0; --count, ++bytes)
        crc = uint16_t((crc >> 8) ^ kCrc16Table[(crc ^ *bytes) & 0xFF]);
    return crc;
}

} // namespace

void TCrc16Modbus::Update(const uint8_t* bytes, size_t count) {
    // Below 128 bytes, or where CanFold is false, all bytes take the table path.
    if (count >= kFoldFrom && CanFold()) {
        uint8_t block[16];
        const size_t folded = FoldBlocks(kCrc16Keys, FCrc, bytes, count, block);
        FCrc = Crc16Table(0, block, 16);
        bytes += folded;
        count -= folded;
    }
    FCrc = Crc16Table(FCrc, bytes, count);
}

void TJamCrc32::Update(const uint8_t* bytes, size_t count) {
    // zlib's tables take a large selection at a fraction of the speed of MD5 beside them: the
    // bulk is folded, zlib takes the bytes left
    if (count >= kFoldFrom && CanFold()) {
        uint8_t block[16];
        // zlib keeps the inverted register in FCrc, so ~ hands FoldBlocks the raw register.
        const size_t folded = FoldBlocks(kCrc32Keys, uint32_t(~FCrc), bytes, count, block);
        FCrc = crc32(0xFFFFFFFFul, block, 16); // from a zero register: zlib inverts first
        bytes += folded;
        count -= folded;
    }
    // zlib takes counts of 32 bits
    while (count > 0) {
        // Pieces are at most 2^30 bytes, so each piece fits a uInt; for example, 3 GiB passes as
        // three pieces of 1 GiB.
        const auto piece = uInt(std::min<size_t>(count, size_t(1) << 30));
        FCrc = crc32(FCrc, bytes, piece);
        bytes += piece;
        count -= piece;
    }
}

// zlib's value is the standard CRC-32, already inverted at the end, and inverting it again gives
// JAMCRC; empty input therefore shows FFFFFFFF.
uint32_t TJamCrc32::Value() const {
    return ~uint32_t(FCrc);
}

// Frees the OpenSSL context together with the struct, and keeps OpenSSL's types out of the header.
struct TMd5::TContext {
    EVP_MD_CTX* Md = EVP_MD_CTX_new();
    ~TContext() { EVP_MD_CTX_free(Md); }
};

TMd5::TMd5() : FContext(std::make_unique<TContext>()) {
    EVP_DigestInit_ex(FContext->Md, EVP_md5(), nullptr);
}

TMd5::~TMd5() = default;

void TMd5::Update(const uint8_t* bytes, size_t count) {
    EVP_DigestUpdate(FContext->Md, bytes, count);
}

std::string TMd5::Final() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(FContext->Md, digest, &length);
    std::string text = "0x";
    char pair[3];
    // Each digest byte becomes two upper-case digits; pair's third character holds the terminator.
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02X", digest[i]);
        text += pair;
    }
    return text;
}

std::string HexText(uint32_t value, int digits) {
    char text[16];
    // The value is zero-padded to the requested number of digits: 0x1F with 8 gives "0x0000001F",
    // and 0x4B37 with 4 stays "0x4B37". The buffer fits "0x", eight digits and the terminator.
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

void TChecksums::Update(const uint8_t* bytes, size_t count) {
    Crc16.Update(bytes, count);
    Crc32.Update(bytes, count);
    Md5.Update(bytes, count);
}

TChecksumTexts TChecksums::Texts() {
    return {HexText(Crc16.Value(), 4), HexText(Crc32.Value(), 8), Md5.Final()};
}

} // namespace octaro
