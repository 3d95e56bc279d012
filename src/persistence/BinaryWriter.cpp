/*
 * Encodes values as a tag byte followed by a little-endian payload, appended to the caller's byte
 * array. WriteValue sends each alternative of a TValue to its typed writer. Integers take the
 * narrowest width that holds them, and strings take one of four encodings chosen by content and
 * size. Names carry a one-byte length, while longer strings carry a 4-byte signed length checked
 * in WriteLength.
 */
#include "BinaryWriter.h"

#include "Extended.h"
#include "FilerErrors.h"

#include <QtEndian>
#include <limits>

namespace octaro {
namespace {

// True when every UTF-16 unit is below 0x80, so toLatin1 maps each character to exactly one byte;
// empty text counts as ASCII.
bool IsPlainAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

// Merges the lambdas into one overload set, so std::visit in WriteValue calls the lambda whose
// parameter matches the alternative the variant holds.
template <class... F>
struct TOverloaded : F... {
    using F::operator()...;
};
// clang before 17 deduces no aggregate's template arguments by itself
template <class... F>
TOverloaded(F...) -> TOverloaded<F...>;

} // namespace

void TBinaryWriter::WriteSignature() {
    WriteBytes("TPF0", 4);
}

// A single length byte, then the bytes; the limit keeps the size within one byte, since 256 would
// wrap to 0. Empty text writes a lone zero byte, which WriteSet uses as its terminator.
void TBinaryWriter::WriteShortString(QByteArrayView text) {
    if (text.size() > 255)
        throw EWriteError("The name \"" + PrintableName(text) + "\" is longer than 255 bytes");
    FOutput.append(char(text.size()));
    WriteBytes(text.data(), text.size());
}

void TBinaryWriter::WriteValueType(TValueType type) {
    FOutput.append(char(type));
}

void TBinaryWriter::WriteValue(const TValue& value) {
    std::visit(TOverloaded{
                   [this](bool v) { WriteBoolean(v); },
                   [this](int64_t v) { WriteInteger(v); },
                   [this](double v) { WriteFloat(v); },
                   [this](const QString& v) { WriteString(v); },
                   [this](const TIdent& v) { WriteIdent(v.Name); },
                   [this](const TSet& v) { WriteSet(v.Names); },
                   [this](const QStringList& v) { WriteStringList(v); },
               },
               value);
}

void TBinaryWriter::WriteStringList(const QStringList& items) {
    WriteListBegin();
    for (const QString& item : items)
        WriteString(item);
    WriteListEnd();
}

void TBinaryWriter::WriteBoolean(bool value) {
    WriteValueType(value ? TValueType::True : TValueType::False);
}

// The first range that holds the value wins. For example, 100 gives Int8 and one byte; 300 gives
// Int16 and bytes 2C 01; -129 falls below int8 and also takes Int16.
void TBinaryWriter::WriteInteger(int64_t value) {
    if (value >= std::numeric_limits<int8_t>::min() &&
        value <= std::numeric_limits<int8_t>::max()) {
        WriteValueType(TValueType::Int8);
        WriteLittleEndian(int8_t(value));
    } else if (value >= std::numeric_limits<int16_t>::min() &&
               value <= std::numeric_limits<int16_t>::max()) {
        WriteValueType(TValueType::Int16);
        WriteLittleEndian(int16_t(value));
    } else if (value >= std::numeric_limits<int32_t>::min() &&
               value <= std::numeric_limits<int32_t>::max()) {
        WriteValueType(TValueType::Int32);
        WriteLittleEndian(int32_t(value));
    } else {
        WriteValueType(TValueType::Int64);
        WriteLittleEndian(value);
    }
}

void TBinaryWriter::WriteFloat(double value) {
    WriteValueType(TValueType::Extended);
    // The double becomes the 10-byte extended form, so every float record is the tag plus ten
    // bytes.
    const TExtended bytes = ExtendedFromDouble(value);
    WriteBytes(bytes.data(), qsizetype(bytes.size()));
}

// "abc" becomes the String tag, 0x03, then 'a' 'b' 'c'; ASCII longer than 255 bytes takes LString
// with a 4-byte length.
void TBinaryWriter::WriteString(const QString& value) {
    if (IsPlainAscii(value)) {
        const QByteArray ascii = value.toLatin1();
        if (ascii.size() <= 255) {
            WriteValueType(TValueType::String);
            WriteShortString(ascii);
        } else {
            WriteValueType(TValueType::LString);
            WriteLength(ascii.size());
            WriteBytes(ascii.constData(), ascii.size());
        }
        return;
    }
    // text with a lone surrogate has no UTF-8 form; UTF-16 keeps it as it is
    const QByteArray utf8 = value.toUtf8();
    // UTF-8 wins only when it takes strictly fewer bytes than UTF-16's two per unit. "aé" is 3
    // bytes against 4, so it goes as UTF-8; "é" ties at 2 against 2, and a CJK character is 3
    // against 2, so both go as WString.
    if (QStringView(value).isValidUtf16() && utf8.size() < 2 * value.size()) {
        WriteValueType(TValueType::UTF8String);
        WriteLength(utf8.size());
        WriteBytes(utf8.constData(), utf8.size());
        return;
    }
    WriteValueType(TValueType::WString);
    // Here the length counts UTF-16 units, not bytes as in the UTF-8 and LString forms.
    WriteLength(value.size());
    for (QChar c : value)
        WriteLittleEndian(uint16_t(c.unicode()));
}

void TBinaryWriter::WriteIdent(QByteArrayView name) {
    WriteValueType(TValueType::Ident);
    WriteShortString(name);
}

// Tag, then each member name as a short string, then an empty short string that ends the set.
void TBinaryWriter::WriteSet(const QList<QByteArray>& names) {
    WriteValueType(TValueType::Set);
    for (const QByteArray& name : names)
        WriteShortString(name);
    WriteShortString({});
}

void TBinaryWriter::WriteBytes(const void* data, qsizetype count) {
    FOutput.append(static_cast<const char*>(data), count);
}

// Stored as a signed 32-bit little-endian count, so anything above INT32_MAX is refused.
void TBinaryWriter::WriteLength(qsizetype count) {
    if (count > std::numeric_limits<int32_t>::max())
        throw EWriteError("A string of " + std::to_string(count) +
                          " units is too long for a component stream");
    WriteLittleEndian(int32_t(count));
}

template <class T>
void TBinaryWriter::WriteLittleEndian(T value) {
    char bytes[sizeof(T)];
    // qToLittleEndian orders the bytes the same way on any host, so streams do not depend on the
    // machine that wrote them.
    qToLittleEndian(value, bytes);
    WriteBytes(bytes, sizeof(T));
}

} // namespace octaro
