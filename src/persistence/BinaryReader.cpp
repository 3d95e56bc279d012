/*
 * Parses a binary component stream held in FData, with FPosition as the cursor. Each value starts
 * with a type byte that ReadValue turns into a TValue, and lists and strings are built on it. Take
 * is the bounds check every read passes through. Every failure throws EReadError with the cursor's
 * offset, which most methods first rewind to the start of the bad item so the message points at
 * it.
 */
#include "BinaryReader.h"

#include "Extended.h"
#include "FilerErrors.h"

#include <QString>
#include <QtEndian>
#include <cstring>

namespace octaro {

void TBinaryReader::ReadSignature() {
    const qsizetype start = FPosition;
    // Rewound so a wrong signature reports the offset of its first byte.
    if (QByteArrayView(Take(4), 4) != QByteArrayView("TPF0")) {
        FPosition = start;
        Fail("Not a component stream: the signature TPF0 is missing");
    }
}

QByteArray TBinaryReader::ReadShortString() {
    // One length byte, so at most 255 bytes follow.
    const auto length = static_cast<uint8_t>(*Take(1));
    return QByteArray(Take(length), length);
}

TValueType TBinaryReader::ReadValueType() {
    return static_cast<TValueType>(*Take(1));
}

// Peeks at the next type byte without consuming it.
TValueType TBinaryReader::NextValue() const {
    if (FPosition >= FData.size()) Fail("Unexpected end of the stream");
    return static_cast<TValueType>(FData[FPosition]);
}

TValue TBinaryReader::ReadValue() {
    const TValueType type = ReadValueType();
    switch (type) {
    case TValueType::False:
        return false;
    case TValueType::True:
        return true;
    case TValueType::Int8:
        // Every integer width is widened to int64.
        return int64_t(ReadLittleEndian<int8_t>());
    case TValueType::Int16:
        return int64_t(ReadLittleEndian<int16_t>());
    case TValueType::Int32:
        return int64_t(ReadLittleEndian<int32_t>());
    case TValueType::Int64:
        return ReadLittleEndian<int64_t>();
    case TValueType::Extended: {
        TExtended bytes;
        std::memcpy(bytes.data(), Take(qsizetype(bytes.size())), bytes.size());
        return DoubleFromExtended(bytes);
    }
    // short and long strings hold single-byte text; we write them for ASCII only
    case TValueType::String:
        return QString::fromLatin1(ReadShortString());
    case TValueType::LString: {
        const qsizetype length = ReadLength(1);
        return QString::fromLatin1(Take(length), length);
    }
    case TValueType::UTF8String: {
        const qsizetype length = ReadLength(1);
        return QString::fromUtf8(Take(length), length);
    }
    case TValueType::WString:
        return ReadWideString();
    case TValueType::Ident:
        return TIdent{ReadShortString()};
    case TValueType::Set:
        return ReadSetMembers();
    case TValueType::Null:
    case TValueType::List:
    case TValueType::Collection:
        // These type bytes mark structure, not values; stepping back reports the offset of the
        // type byte itself.
        FPosition -= 1;
        Fail(std::string("Expected a value, found ") + ValueTypeName(type));
    }
    // Reached for a type byte that the switch does not name.
    FPosition -= 1;
    Fail("Unsupported value type " + std::to_string(int(type)));
}

QStringList TBinaryReader::ReadStringList() {
    ReadListBegin();
    QStringList items;
    while (!EndOfList()) {
        const qsizetype start = FPosition;
        TValue item = ReadValue();
        if (!std::holds_alternative<QString>(item)) {
            // Rewound to the item's start so the error points at the wrong value.
            FPosition = start;
            Fail(std::string("Expected a string in the list, found ") + ValueKindName(item));
        }
        items.append(std::get<QString>(std::move(item)));
    }
    ReadListEnd();
    return items;
}

void TBinaryReader::Fail(const std::string& message) const {
    throw EReadError(Located(message));
}

std::string TBinaryReader::Located(const std::string& message) const {
    return message + " (offset " + std::to_string(FPosition) + ")";
}

void TBinaryReader::Expect(TValueType type) {
    const TValueType found = NextValue();
    if (found != type)
        Fail(std::string("Expected ") + ValueTypeName(type) + ", found " + ValueTypeName(found));
    // The byte is consumed only after it matched.
    FPosition += 1;
}

const char* TBinaryReader::Take(qsizetype count) {
    // Compared against the bytes left rather than adding count to the position, so a huge count
    // cannot overflow.
    if (count > FData.size() - FPosition) Fail("Unexpected end of the stream");
    const char* data = FData.data() + FPosition;
    FPosition += count;
    return data;
}

qsizetype TBinaryReader::ReadLength(qsizetype unitSize) {
    const qsizetype start = FPosition;
    const int32_t count = ReadLittleEndian<int32_t>();
    // Dividing the bytes left after the length field avoids multiplying: with 2-byte units and 9
    // bytes left, at most 4 units fit.
    if (count < 0 || qsizetype(count) > (FData.size() - FPosition) / unitSize) {
        FPosition = start;
        Fail("A length of " + std::to_string(count) + " does not fit the stream");
    }
    return count;
}

template <class T>
T TBinaryReader::ReadLittleEndian() {
    return qFromLittleEndian<T>(Take(sizeof(T)));
}

TSet TBinaryReader::ReadSetMembers() {
    TSet set;
    // An empty name ends the set.
    for (QByteArray name = ReadShortString(); !name.isEmpty(); name = ReadShortString())
        set.Names.append(name);
    return set;
}

QString TBinaryReader::ReadWideString() {
    const qsizetype count = ReadLength(2);
    const char* units = Take(2 * count);
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(qFromLittleEndian<uint16_t>(units + 2 * i));
    return text;
}

} // namespace octaro
