// Reads the text form of component streams.
#pragma once

#include "ComponentReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <vector>

namespace octaro {

// A property record of the text, in stream order.
struct TTextRecord {
    QByteArray Name;
    int Line;
};

// The text as a binary component stream. Raises EReadError "<what> on line <n>" for text that is
// not in the notation. When records is given, it receives every property record in order.
QByteArray ComponentTextToBinary(QByteArrayView text, std::vector<TTextRecord>* records = nullptr);

// Reads the text into an existing object as ReadComponent reads the binary form. Besides the
// notation's errors it raises "Property <name> does not exist on line <n>" and "Invalid property
// value on line <n>"; the properties read before the fault stay assigned.
TComponentHeader ReadComponentText(QByteArrayView text, QObject& component);

} // namespace octaro
