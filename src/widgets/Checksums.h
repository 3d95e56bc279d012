// The three checksums the interpreter shows for a selection, taken a block at a time so that a
// selection of any size is hashed without holding it whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace octaro {

// CRC-16/MODBUS: reflected polynomial 8005, initial value FFFF, no final XOR.
class TCrc16Modbus {
public:
    void Update(const uint8_t* bytes, size_t count);
    uint16_t Value() const { return FCrc; }

private:
    uint16_t FCrc = 0xFFFF;
};

// CRC-32/JAMCRC: the standard reflected CRC-32 without its final inversion.
class TJamCrc32 {
public:
    void Update(const uint8_t* bytes, size_t count);
    uint32_t Value() const;

private:
    unsigned long FCrc = 0; // zlib's running standard CRC-32
};

class TMd5 {
public:
    TMd5();
    ~TMd5();
    TMd5(const TMd5&) = delete;
    TMd5& operator=(const TMd5&) = delete;
    void Update(const uint8_t* bytes, size_t count);
    // The digest as 32 upper-case hex digits, in digest byte order; ends the hashing.
    std::string Final();

private:
    struct TContext;
    std::unique_ptr<TContext> FContext;
};

// The rows' texts: "0x" and upper-case hex digits.
struct TChecksumTexts {
    std::string Crc16, Crc32, Md5;
};

std::string HexText(uint32_t value, int digits);

// The three together; the hasher's workers may also update them one by one.
struct TChecksums {
    TCrc16Modbus Crc16;
    TJamCrc32 Crc32;
    TMd5 Md5;

    void Update(const uint8_t* bytes, size_t count);
    // Ends the MD5 hashing.
    TChecksumTexts Texts();
};

} // namespace octaro
