// Reads a binary component stream into an existing object.
#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <functional>

namespace octaro {

struct TComponentHeader {
    QString ClassName;
    QString Name;
};

// Told the number of each property record, counted from 0 in stream order, before it is read.
using TRecordHook = std::function<void(qsizetype record)>;

// Assigns the property records in stream order (collections are cleared, then refilled
// through their factory). The header is returned, not applied: the object keeps its name.
// Raises EReadError for damaged data, an unknown property or a value that does not fit; the
// properties read before the fault stay assigned. An unknown property raises
// EUnknownPropertyError, a value that does not fit EPropertyValueError.
TComponentHeader ReadComponent(QByteArrayView data, QObject& component,
                               const TRecordHook& onRecord = {});

} // namespace octaro
