// Reads a binary component stream into an existing object.
#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>

namespace octaro {

struct TComponentHeader {
    QString ClassName;
    QString Name;
};

// Assigns the property records in stream order (collections are cleared, then refilled
// through their factory). The header is returned, not applied: the object keeps its name.
// Raises EReadError for damaged data, an unknown property or a value that does not fit; the
// properties read before the fault stay assigned.
TComponentHeader ReadComponent(QByteArrayView data, QObject& component);

} // namespace octaro
