// Reads the tags and values of the binary component-stream notation from untrusted bytes.
#pragma once

#include "ValueTypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <string>

namespace octaro {

// Every read is checked against the bytes left; a length field is believed only when that many
// bytes follow. Damage raises EReadError naming the offset.
class TBinaryReader {
public:
    explicit TBinaryReader(QByteArrayView data) : FData(data) {}

    qsizetype Position() const { return FPosition; }

    void ReadSignature();
    QByteArray ReadShortString();
    TValueType ReadValueType();
    // The next tag, left unread.
    TValueType NextValue() const;
    // True when the next byte closes a list; the byte stays unread.
    bool EndOfList() const { return NextValue() == TValueType::Null; }
    void ReadListBegin() { Expect(TValueType::List); }
    void ReadListEnd() { Expect(TValueType::Null); }
    void ReadCollectionBegin() { Expect(TValueType::Collection); }

    // Any value that is not a list or a collection.
    TValue ReadValue();
    // A list holding nothing but strings.
    QStringList ReadStringList();

    [[noreturn]] void Fail(const std::string& message) const;
    // The message with the offset it applies to.
    std::string Located(const std::string& message) const;

private:
    void Expect(TValueType type);
    const char* Take(qsizetype count);
    // A 4-byte count of units of unitSize bytes that must all follow.
    qsizetype ReadLength(qsizetype unitSize);
    template <class T>
    T ReadLittleEndian();
    TSet ReadSetMembers();
    QString ReadWideString();

    QByteArrayView FData;
    qsizetype FPosition = 0;
};

} // namespace octaro
