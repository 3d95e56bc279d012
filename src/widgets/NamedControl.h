// Names a control of a widget form and gives it its hint, which reaches the status label.
#pragma once

#include <QString>

namespace octaro {

template <class W>
W* Named(W* widget, const char* name, const QString& hint = {}) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setStatusTip(hint);
    return widget;
}

} // namespace octaro
