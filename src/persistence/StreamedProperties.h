// Which properties of an object a component stream holds, and in which form.
//
// A class takes part through its Q_PROPERTYs; properties declared by Qt's own classes
// (objectName, QWidget's geometry ...) are never streamed. Two class infos refine the rules:
//   Q_CLASSINFO("default:ChangesMarkup", "true")   the property is written only when it differs
//                                                  from this value (text as in the notation: true,
//                                                  12, 0.5, an enumerator, members joined by |)
//   Q_CLASSINFO("stored:Font", "IsGeometryStored") the property is written only while this
//                                                  Q_INVOKABLE bool method returns true
// STORED false in the Q_PROPERTY leaves a property out for good. A descendant may redeclare
// either class info to change its ancestor's rule.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaProperty>
#include <QObject>
#include <optional>
#include <string>
#include <vector>

namespace octaro {

enum class TPropertyKind {
    Value,      // written as one tagged value
    SubObject,  // a QObject* whose properties are written with dotted names ("Position.Point")
    Collection, // a TCollection* written with its items
};

struct TStreamedProperty {
    QMetaProperty Property;
    TPropertyKind Kind;
    QObject* Object; // the sub-object or collection; null for a value
};

// The class name a stream carries: the C++ name without its namespaces.
QByteArray StreamedClassName(const QMetaObject& meta);

// "TvgDockArea.Width", the class being the one declaring the property; for messages.
std::string QualifiedName(const QMetaProperty& property);

// The properties a stream holds for the object, base classes first, each in declaration order:
// stored ones (by STORED and by a stored method), values that can be written back, pointers
// that are assigned. Defaults are not applied here.
std::vector<TStreamedProperty> StreamedProperties(const QObject& object);

// A property declared by the object's own classes, stored or not; nothing for Qt's properties.
std::optional<QMetaProperty> FindOwnProperty(const QObject& object, QByteArrayView name);

// The object a QObject-pointer property holds, null for other properties.
QObject* PropertyObject(const QObject& object, const QMetaProperty& property);

// The declared default's text, if the object's class declares one for the property.
std::optional<QByteArray> DeclaredDefault(const QObject& object, const QMetaProperty& property);

} // namespace octaro
