// A string list held by a component as a sub-object: streams write it as "Name.Strings".
#pragma once

#include <QObject>
#include <QStringList>

namespace octaro {

class TStrings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList Strings MEMBER FStrings)
    Q_CLASSINFO("default:Strings", "")

public:
    using QObject::QObject;
    QStringList FStrings;
};

} // namespace octaro
