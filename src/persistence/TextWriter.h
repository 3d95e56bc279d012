// The text form of component streams: "object Name: Class", one line per property, "end".
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

namespace octaro {

// The binary stream in text form, lines ended by CR LF. Raises EReadError for a damaged stream.
QByteArray ComponentBinaryToText(QByteArrayView binary);

// The object's component stream in text form (the properties WriteComponent writes).
QByteArray WriteComponentText(const QObject& component);

// A float as the text form holds it: rounded to 16 significant digits, 18 decimals, a "."
// whatever the locale ("13.100000381469730000").
QByteArray FloatText(double value);

// A string as the text form holds it: printable ASCII inside apostrophes, other characters as
// "#" and their code. A list item writes characters above 127 as they are (UTF-8).
QByteArray QuotedText(QStringView text, bool codeAboveAscii);

} // namespace octaro
