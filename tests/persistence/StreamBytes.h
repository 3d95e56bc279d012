// Spelling out expected stream bytes: hex for tags and lengths, plain literals for characters.
#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>
#include <string>

// Readable failure messages for values holding text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace octaro::test {

// "0B" -> one byte; spaces are ignored.
inline QByteArray H(const char* hex) {
    return QByteArray::fromHex(hex);
}

inline std::string Hex(const QByteArray& bytes) {
    return bytes.toHex(' ').toUpper().toStdString();
}

} // namespace octaro::test
