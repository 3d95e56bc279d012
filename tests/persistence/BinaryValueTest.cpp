// Value encodings of the binary notation, both ways, and the reader on damaged values.
#include "BinaryReader.h"
#include "BinaryWriter.h"
#include "FilerErrors.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

namespace octaro::test {
namespace {

// One value with the exact bytes it must encode to.
struct TValueRow {
    const char* Name;
    TValue Value;
    QByteArray Bytes;
};

// Writes a single tagged value, with no signature or property name around it.
QByteArray Encode(const TValue& value) {
    QByteArray bytes;
    TBinaryWriter(bytes).WriteValue(value);
    return bytes;
}

// The writer picks the smallest integer width that holds the value: tags 0x02, 0x03, 0x04 and 0x13
// for 1, 2, 4 and 8 bytes, little-endian. Short strings take 0x06 with a length byte. Longer
// strings take 0x0C, and non-ASCII strings take 0x14 (UTF-8) or 0x12 (UTF-16), each with a 4-byte
// count.
TEST(BinaryValues, EachValueTakesItsTagAndReadsBack) {
    const QString ascii255(255, 'a');
    const QString ascii256(256, 'b');
    const TValueRow rows[] = {
        {"false", false, H("08")},
        {"true", true, H("09")},
        {"zero", int64_t(0), H("02 00")},
        {"int8-min", int64_t(-128), H("02 80")},
        {"int8-max", int64_t(127), H("02 7F")},
        {"int16-above-int8", int64_t(128), H("03 80 00")},
        {"int16-below-int8", int64_t(-129), H("03 7F FF")},
        {"int16-max", int64_t(32767), H("03 FF 7F")},
        {"int16-min", int64_t(-32768), H("03 00 80")},
        {"int32-above-int16", int64_t(32768), H("04 00 80 00 00")},
        {"int32-below-int16", int64_t(-32769), H("04 FF 7F FF FF")},
        {"int32-max", int64_t(2147483647), H("04 FF FF FF 7F")},
        {"int32-min", int64_t(-2147483648LL), H("04 00 00 00 80")},
        {"int64-above-int32", int64_t(2147483648LL), H("13 00 00 00 80 00 00 00 00")},
        {"int64-below-int32", int64_t(-2147483649LL), H("13 FF FF FF 7F FF FF FF FF")},
        {"int64-max", INT64_MAX, H("13 FF FF FF FF FF FF FF 7F")},
        {"int64-min", INT64_MIN, H("13 00 00 00 00 00 00 00 80")},
        {"float", 210.0, H("05 00 00 00 00 00 00 00 D2 06 40")},
        {"float-fraction", -0.1, H("05 00 D0 CC CC CC CC CC CC FB BF")},
        {"empty-string", QString(), H("06 00")},
        {"ascii-string", QString("(3,5)"), H("06 05") + "(3,5)"},
        {"ascii-255", ascii255, H("06 FF") + ascii255.toLatin1()},
        {"ascii-256-is-long", ascii256, H("0C 00 01 00 00") + ascii256.toLatin1()},
        // UTF-8 wins only when strictly shorter than UTF-16
        {"utf8-shorter", QString::fromUtf8("aé"), H("14 03 00 00 00 61 C3 A9")},
        {"utf8-as-long-as-utf16", QString::fromUtf8("é"), H("12 01 00 00 00 E9 00")},
        {"utf8-longer", QString::fromUtf8("日本"), H("12 02 00 00 00 E5 65 2C 67")},
        {"surrogate-pair", QString::fromUtf8("😀"), H("12 02 00 00 00 3D D8 00 DE")},
        {"lone-surrogate-stays-utf16", QString::fromUtf16(u"ab\xD800", 3),
         H("12 03 00 00 00 61 00 62 00 00 D8")},
        {"identifier", TIdent{"vaLeft"}, H("07 06") + "vaLeft"},
        {"empty-set", TSet{}, H("0B 00")},
        {"set", TSet{{"moChanges", "moCaret"}},
         H("0B 09") + "moChanges" + H("07") + "moCaret" + H("00")},
    };
    // Each row must encode to its bytes and decode back to an equal value. The reader must also
    // end exactly at the last byte, so no trailing byte is skipped or left unread.
    for (const TValueRow& row : rows) {
        EXPECT_EQ(Hex(Encode(row.Value)), Hex(row.Bytes)) << row.Name;
        TBinaryReader reader(row.Bytes);
        EXPECT_EQ(reader.ReadValue(), row.Value) << row.Name;
        EXPECT_EQ(reader.Position(), row.Bytes.size()) << row.Name;
    }
}

// Single-byte strings others may have written with characters beyond ASCII read as Latin-1.
TEST(BinaryValues, SingleByteStringsReadAsLatin1) {
    // E9 is read as Latin-1, giving "é", both after the short tag 0x06 and after the long tag
    // 0x0C.
    const QByteArray shortBytes = H("06 02 41 E9");
    EXPECT_EQ(TBinaryReader(shortBytes).ReadValue(), TValue(QString::fromUtf8("Aé")));
    const QByteArray longBytes = H("0C 01 00 00 00 FC");
    EXPECT_EQ(TBinaryReader(longBytes).ReadValue(), TValue(QString::fromUtf8("ü")));
}

// Message holds only part of the expected error text; the check looks for it as a substring.
struct TDamageRow {
    const char* Name;
    QByteArray Bytes;
    const char* Message;
};

// A length that reaches past the remaining bytes is reported as "does not fit" before any read.
// This also covers huge and negative lengths. A cut fixed-size value gives "Unexpected end". Tags
// that mark lists or other unsupported kinds are rejected with their name or number.
TEST(BinaryValues, DamagedValuesRaiseReadErrors) {
    const TDamageRow rows[] = {
        {"nothing", QByteArray(), "Unexpected end of the stream (offset 0)"},
        {"int16-cut", H("03 01"), "Unexpected end"},
        {"int64-cut", H("13 01 02 03 04 05 06 07"), "Unexpected end"},
        {"float-cut", H("05 00 00 00 00 00 00 00 D2 06"), "Unexpected end"},
        {"short-string-cut", H("06 05") + "(3,5", "Unexpected end"},
        {"identifier-cut", H("07"), "Unexpected end"},
        {"long-string-length-cut", H("0C 05 00"), "Unexpected end"},
        {"long-string-past-end", H("0C 05 00 00 00") + "abcd", "A length of 5 does not fit"},
        {"long-string-huge", H("0C FF FF FF 7F") + "ab", "A length of 2147483647 does not fit"},
        {"long-string-negative", H("0C FF FF FF FF") + "ab", "A length of -1 does not fit"},
        {"utf8-past-end", H("14 10 00 00 00") + "abc", "does not fit"},
        {"wide-odd-byte-short", H("12 02 00 00 00 41 00 42"), "A length of 2 does not fit"},
        {"wide-huge", H("12 00 00 00 40 41 00"), "does not fit"},
        {"set-unterminated", H("0B 03") + "abc", "Unexpected end"},
        {"end-of-list", H("00"), "Expected a value, found end of list (offset 0)"},
        {"list", H("01"), "Expected a value, found list"},
        {"collection", H("0E 00"), "Expected a value, found collection"},
        {"binary-tag", H("0A 00 00 00 00"), "Unsupported value type 10"},
        {"nil-tag", H("0D"), "Unsupported value type 13"},
        {"unknown-tag", H("FF"), "Unsupported value type 255"},
    };
    // A row passes only if ReadValue throws EReadError with the expected text. If nothing is
    // thrown, the row is recorded as a failure. Any other exception is not caught here.
    for (const TDamageRow& row : rows) {
        TBinaryReader reader(row.Bytes);
        try {
            reader.ReadValue();
            ADD_FAILURE() << row.Name << ": no error";
        } catch (const EReadError& error) {
            EXPECT_NE(std::string(error.what()).find(row.Message), std::string::npos)
                << row.Name << ": " << error.what();
        }
    }
}

// The signature must be exactly "TPF0", and two bytes are too few to hold it. On the writing side,
// names longer than 255 bytes cannot be written as short strings or identifiers and raise
// EWriteError.
TEST(BinaryValues, SignatureAndNamesAreChecked) {
    const QByteArray wrong("TPF1"), cut("TP"), right("TPF0");
    EXPECT_THROW(TBinaryReader(wrong).ReadSignature(), EReadError);
    EXPECT_THROW(TBinaryReader(cut).ReadSignature(), EReadError);
    EXPECT_NO_THROW(TBinaryReader(right).ReadSignature());

    QByteArray bytes;
    TBinaryWriter writer(bytes);
    EXPECT_NO_THROW(writer.WriteShortString(QByteArray(255, 'n')));
    EXPECT_THROW(writer.WriteShortString(QByteArray(256, 'n')), EWriteError);
    EXPECT_THROW(writer.WriteIdent(QByteArray(300, 'n')), EWriteError);
}

} // namespace
} // namespace octaro::test
