// A titled group around a layout, as the option panels are built of.
#pragma once

#include <QGroupBox>
#include <QLayout>

namespace octaro {

inline QGroupBox* Grouped(const QString& title, QLayout* layout) {
    auto* group = new QGroupBox(title);
    group->setLayout(layout);
    return group;
}

} // namespace octaro
