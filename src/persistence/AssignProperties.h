// Copies the stored properties of one object onto another, the way a stream would carry them.
#pragma once

#include <QObject>

namespace octaro {

// Values by property name, sub-objects property by property, collections item by item; defaults
// do not matter here. Raises std::invalid_argument when the target lacks a property or refuses
// a value.
void AssignProperties(const QObject& source, QObject& target);

} // namespace octaro
