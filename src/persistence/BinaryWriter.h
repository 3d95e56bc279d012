// Writes the tags and values of the binary component-stream notation.
#pragma once

#include "ValueTypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

namespace octaro {

// Appends to a byte array owned by the caller; raises EWriteError for what the notation cannot
// hold (a name over 255 bytes, a string over 2 GiB).
class TBinaryWriter {
public:
    explicit TBinaryWriter(QByteArray& output) : FOutput(output) {}

    void WriteSignature();
    // Names: class, component and property names, set members.
    void WriteShortString(QByteArrayView text);
    void WriteValueType(TValueType type);
    void WriteListBegin() { WriteValueType(TValueType::List); }
    void WriteListEnd() { WriteValueType(TValueType::Null); }
    void WriteCollectionBegin() { WriteValueType(TValueType::Collection); }

    void WriteValue(const TValue& value);
    void WriteBoolean(bool value);
    // The smallest of the 8, 16, 32 and 64-bit forms that holds the value.
    void WriteInteger(int64_t value);
    void WriteFloat(double value);
    // Plain ASCII as a short or long string, other text as UTF-8 or UTF-16, whichever is shorter.
    void WriteString(const QString& value);
    void WriteIdent(QByteArrayView name);
    void WriteSet(const QList<QByteArray>& names);
    void WriteStringList(const QStringList& items);

private:
    void WriteBytes(const void* data, qsizetype count);
    void WriteLength(qsizetype count);
    template <class T>
    void WriteLittleEndian(T value);

    QByteArray& FOutput;
};

} // namespace octaro
