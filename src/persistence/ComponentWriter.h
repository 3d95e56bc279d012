// Writes an object as a binary component stream: "TPF0", class name, component name
// (objectName), the property records, the end of the properties, an empty child list.
#pragma once

#include <QByteArray>
#include <QObject>

namespace octaro {

// The properties follow the rules of StreamedProperties.h; those equal to their declared
// default are left out. Raises EWriteError for a property the notation cannot hold.
QByteArray WriteComponent(const QObject& component);

} // namespace octaro
