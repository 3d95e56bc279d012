// The values the interpreter, the converter and the bit editor compute, without their forms:
// the interpreter's rows in both byte orders, the checksums against their check values and a
// bitwise reference, the opcode names, and the converter's two directions.
#include "CharConversion.h"
#include "Checksums.h"
#include "ConverterValues.h"
#include "InterpreterRows.h"
#include "OpcodeNames.h"
#include "Widget_BitEditor.h"

#include <QString>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>
#include <zlib.h>

using namespace octaro;

namespace {

struct TRowCase {
    const char* Name;
    std::vector<uint8_t> Bytes; // at the position; fewer than 8 is the end of the document
    bool Reversed;
    int64_t SelCount;
    std::vector<std::pair<TInterpreterRow, std::string>> Expected;
};

TInterpreterTexts Interpret(const TRowCase& c) {
    TInterpreterBytes input;
    std::memcpy(input.Bytes, c.Bytes.data(), c.Bytes.size());
    input.Count = int(c.Bytes.size());
    input.Reversed = c.Reversed;
    input.SelCount = c.SelCount;
    return InterpretBytes(input);
}

const std::vector<uint8_t> kCounting = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<uint8_t> kOnes(8, 0xFF);

const TRowCase kRowCases[] = {
    {"counting-document-order",
     kCounting,
     false,
     1,
     {{irUInt8, "1"},
      {irSInt8, "1"},
      {irUInt16, "513"},
      {irUInt32, "67305985"},
      {irUInt64, "578437695752307201"},
      {irVarLen, "1"},
      {irOpcode, "ADD"}}},
    {"counting-reversed",
     kCounting,
     true,
     1,
     {{irUInt16, "258"}, {irUInt32, "16909060"}, {irUInt64, "72623859790382856"}}},
    {"all-ones",
     kOnes,
     false,
     0,
     {{irUInt8, "255"},
      {irSInt8, "-1"},
      {irSInt16, "-1"},
      {irUInt32, "4294967295"},
      {irSInt32, "-1"},
      {irUInt64, "18446744073709551615"},
      {irSInt64, "-1"},
      {irVarLen, "N/A"}, // no selection
      {irOpcode, "CALL/DEC/INC/JMP/PUSH"}}},
    {"float-one-right-aligned", {0x00, 0x00, 0x80, 0x3F}, false, 0, {{irFloat32, "       1"}}},
    // the same bytes the other way round are a tiny denormal: its text is cut to eight
    {"float-cut-to-its-field", {0x00, 0x00, 0x80, 0x3F}, true, 0, {{irFloat32, "4.600602"}}},
    {"float-infinity", {0x00, 0x00, 0x80, 0x7F}, false, 0, {{irFloat32, "     inf"}}},
    {"double-minus-infinity",
     {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0xFF},
     false,
     0,
     {{irFloat64, "           -inf"}}},
    {"double-right-aligned",
     {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}, // 0.1
     false,
     0,
     {{irFloat64, "            0.1"}}},
    {"double-cut-to-fifteen",
     {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0xD5, 0x3F}, // 1/3
     false,
     0,
     {{irFloat64, "0.3333333333333"}}},
    {"varlen-two-bytes", {0x81, 0x00}, false, 2, {{irVarLen, "128"}}},
    {"varlen-stops-at-the-copy", {0x81, 0x81, 0x81}, false, 2, {{irVarLen, "129"}}},
    {"varlen-four-continued-bytes", kOnes, false, 4, {{irVarLen, "268435455"}}},
    {"three-bytes-left",
     {0x90, 0x01, 0x02},
     false,
     0,
     {{irUInt8, "144"},
      {irUInt16, "400"},
      {irUInt32, "N/A"},
      {irFloat32, "N/A"},
      {irUInt64, "N/A"},
      {irFloat64, "N/A"},
      {irOpcode, "NOP/XCHG"}}},
    {"nothing-left", {}, false, 4, {{irUInt8, "N/A"}, {irVarLen, "N/A"}, {irOpcode, "N/A"}}},
    {"opcode-pair-not-in-table", {0x90, 0x90}, false, 2, {{irOpcode, "N/A"}}},
    // two opcode bytes are found in the order that reads the first byte as the high one
    {"opcode-two-bytes", {0x0F, 0x42}, true, 2, {{irOpcode, "CMOVB/CMOVC/CMOVNAE"}}},
    {"opcode-two-bytes-other-order", {0x0F, 0x42}, false, 2, {{irOpcode, "N/A"}}},
    {"opcode-fpu-pair", {0xD9, 0xE8}, true, 2, {{irOpcode, "FLD1"}}},
    {"opcode-one-byte-with-one-selected", {0xCC, 0x00}, false, 1, {{irOpcode, "INT"}}},
    {"opcode-group", {0xF6}, false, 0, {{irOpcode, "DIV/IDIV/IMUL/MUL/NEG/NOT/TEST"}}},
};

} // namespace

TEST(InterpreterRows, RowsOfTheBytes) {
    for (const TRowCase& c : kRowCases) {
        SCOPED_TRACE(c.Name);
        const TInterpreterTexts rows = Interpret(c);
        for (const auto& [row, text] : c.Expected)
            EXPECT_EQ(rows[row], text) << kInterpreterTypes[row];
        for (TInterpreterRow row : {irCrc16, irCrc32, irMd5})
            EXPECT_EQ(rows[row], "N/A"); // the form fills them from the selection
    }
}

// Patterns that are no numbers are shown as text in their field, and no trap is left armed.
TEST(InterpreterRows, NotANumberIsText) {
    const TInterpreterTexts rows = Interpret({"", kOnes, false, 0, {}});
    for (auto [row, width] : {std::pair{irFloat32, 8}, std::pair{irFloat64, 15}}) {
        EXPECT_EQ(int(rows[row].size()), width);
        EXPECT_NE(QString::fromStdString(rows[row]).toLower().indexOf("nan"), -1) << rows[row];
    }
}

TEST(OpcodeNames, TellingRows) {
    const std::pair<const char*, const char*> rows[] = {
        {"00", "ADD"},
        {"06", "PUSH"},
        {"07", "POP"},
        {"0F00", "LLDT/LTR/SLDT/STR/VERR/VERW"},
        {"0F42", "CMOVB/CMOVC/CMOVNAE"},
        {"90", "NOP/XCHG"},
        {"C3", "RET"},
        {"CC", "INT"},
        {"CD", "INT"},
        {"D9E8", "FLD1"},
        {"F6", "DIV/IDIV/IMUL/MUL/NEG/NOT/TEST"},
        {"FE", "DEC/INC"},
        {"FF", "CALL/DEC/INC/JMP/PUSH"},
        {"9BDBE2", "FCLEX"}, // keys no lookup of one or two bytes makes
        {"D4 0A", "AAM"},
    };
    for (const auto& [key, names] : rows) {
        const char* found = OpcodeNames(key);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_STREQ(found, names) << key;
    }
    for (const char* key : {"9090", "0F", "0f42", "", "D4"})
        EXPECT_EQ(OpcodeNames(key), nullptr) << key;
}

// --- checksums ---

namespace {

// CRC-16/MODBUS one bit at a time, as the polynomial defines it
uint16_t BitwiseCrc16(const std::vector<uint8_t>& bytes) {
    uint16_t crc = 0xFFFF;
    for (uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? uint16_t(crc >> 1 ^ 0xA001) : uint16_t(crc >> 1);
    }
    return crc;
}

std::vector<uint8_t> RandomBytes(size_t count) {
    std::mt19937 random(17);
    std::vector<uint8_t> bytes(count);
    for (uint8_t& byte : bytes)
        byte = uint8_t(random());
    return bytes;
}

} // namespace

TEST(Checksums, CheckValuesOfTheNineDigits) {
    const std::string digits = "123456789";
    const auto* bytes = reinterpret_cast<const uint8_t*>(digits.data());
    TCrc16Modbus crc16;
    TJamCrc32 crc32;
    TMd5 md5;
    crc16.Update(bytes, digits.size());
    crc32.Update(bytes, digits.size());
    md5.Update(bytes, digits.size());
    EXPECT_EQ(HexText(crc16.Value(), 4), "0x4B37");
    EXPECT_EQ(HexText(crc32.Value(), 8), "0x340BC6D9");
    EXPECT_EQ(md5.Final(), "0x25F9E794323B453885F5181F1B624D0B");
}

// Blocks of any length, folded or through the tables, give the value of the whole; the CRC-16
// agrees with the polynomial taken bit by bit, the CRC-32 with zlib over the whole.
TEST(Checksums, PiecesGiveTheValueOfTheWhole) {
    const std::vector<uint8_t> bytes = RandomBytes(100003);
    TCrc16Modbus whole16;
    TJamCrc32 whole32;
    TMd5 wholeMd5;
    whole16.Update(bytes.data(), bytes.size());
    whole32.Update(bytes.data(), bytes.size());
    wholeMd5.Update(bytes.data(), bytes.size());
    EXPECT_EQ(whole16.Value(), BitwiseCrc16(bytes));
    EXPECT_EQ(whole32.Value(), ~uint32_t(crc32(0, bytes.data(), uInt(bytes.size()))));
    TCrc16Modbus pieces16;
    TJamCrc32 pieces32;
    TMd5 piecesMd5;
    size_t at = 0;
    for (size_t piece = 1; at < bytes.size(); piece = piece * 3 % 1021 + 1) {
        const size_t n = std::min(piece, bytes.size() - at);
        pieces16.Update(bytes.data() + at, n);
        pieces32.Update(bytes.data() + at, n);
        piecesMd5.Update(bytes.data() + at, n);
        at += n;
    }
    EXPECT_EQ(pieces16.Value(), whole16.Value());
    EXPECT_EQ(pieces32.Value(), whole32.Value());
    EXPECT_EQ(piecesMd5.Final(), wholeMd5.Final());
}

// --- converter ---

struct TConversionCase {
    TConverterType Type;
    const char* Hex;
    const char* Number;
};

TEST(ConverterValues, HexToNumber) {
    const TConversionCase cases[] = {
        {ctSInt32BE, "FFFFFFFF", "-1"},
        {ctUInt32BE, "FFFFFFFF", "4294967295"},
        {ctUInt32LE, "FEFFFFFF", "4294967294"},
        {ctSInt32LE, "01000000", "1"},
        {ctSInt32BE, "7fffffff", "2147483647"},
        {ctFloatBE, "3F800000", "1"},
        {ctFloatLE, "0000803F", "1"},
        {ctFloatBE, "3DCCCCCD", "0.1"},
        {ctFloatBE, "7F800000", "inf"},
        {ctSInt32BE, "1FFFFFFFF", "0"}, // nine digits
        {ctSInt32BE, "12G4", "0"},
        {ctUInt32BE, "", "0"},
        {ctSInt32BE, "0x10", "0"},
    };
    for (const TConversionCase& c : cases)
        EXPECT_EQ(HexToNumber(c.Hex, c.Type), c.Number)
            << kConverterTypeNames[c.Type] << " " << c.Hex;
}

TEST(ConverterValues, NumberToHex) {
    const TConversionCase cases[] = {
        {ctSInt32BE, "00000001", "1"},   {ctSInt32LE, "01000000", "1"},
        {ctSInt32BE, "FFFFFFFF", "-1"},  {ctUInt32BE, "FFFFFFFF", "4294967295"},
        {ctFloatBE, "3F800000", "1"},    {ctFloatLE, "0000803F", "1"},
        {ctFloatBE, "3DCCCCCD", "0.1"},  {ctFloatBE, "BF800000", "-1"},
        {ctSInt32BE, "00000000", "abc"}, {ctSInt32BE, "00000000", "4294967296"},
        {ctFloatLE, "00000000", "1.5x"}, {ctUInt32LE, "00000000", ""},
    };
    for (const TConversionCase& c : cases)
        EXPECT_EQ(NumberToHex(c.Number, c.Type), c.Hex)
            << kConverterTypeNames[c.Type] << " " << c.Number;
}

// Whatever the item, a number written as hex reads back as the same number.
TEST(ConverterValues, RoundTrips) {
    const char* integers[] = {"0", "1", "-1", "305419896", "-2147483648", "2147483647"};
    for (TConverterType type : {ctSInt32BE, ctSInt32LE})
        for (const char* number : integers)
            EXPECT_EQ(HexToNumber(NumberToHex(number, type), type), number)
                << kConverterTypeNames[type];
    for (TConverterType type : {ctFloatBE, ctFloatLE})
        for (const char* number : {"1", "-2.5", "0.1", "3.141593", "1e+10"})
            EXPECT_EQ(HexToNumber(NumberToHex(number, type), type), number)
                << kConverterTypeNames[type];
}

TEST(ConverterValues, BytesOfTheHexText) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"DE AD BE EF", QByteArray("\xDE\xAD\xBE\xEF")},
        {"ABC", QByteArray("\xAB")}, // the odd last digit is ignored
        {"deadbeef", QByteArray("\xDE\xAD\xBE\xEF")},
        {"", QByteArray()},
        {" 0 1 ", QByteArray("\x01")},
        {"G1", QByteArray("\x01")}, // no hex digit counts 0
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(HexTextToBytes(QString::fromLatin1(text)), bytes) << text;
}

TEST(BitEditorValues, FieldValue) {
    const std::pair<const char*, int> cases[] = {
        {"10100101", 0xA5}, {"10000000", 0x80},
        {"00000001", 1},    {"11111111", 255},
        {"1000000", 0},   // seven characters
        {"100000001", 0}, // nine
        {"10000002", 0},  // pasted: not a bit
        {"1000000a", 0},    {"", 0},
    };
    for (const auto& [field, value] : cases)
        EXPECT_EQ(BitFieldValue(field), value) << field;
}
