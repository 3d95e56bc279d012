// A named text box with a clear button, its hint going to the status label.
#pragma once

#include "NamedControl.h"

#include <QLineEdit>

namespace octaro {

inline QLineEdit* ClearableField(const char* name, const char* hint) {
    auto* field = Named(new QLineEdit, name, hint);
    field->setClearButtonEnabled(true);
    return field;
}

} // namespace octaro
