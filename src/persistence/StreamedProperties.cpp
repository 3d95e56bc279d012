/*
 * Decides which properties of a QObject a component stream carries, working from Qt's meta-object.
 * Own properties begin at the topmost class of the ancestry that is not Qt's. StreamedProperties
 * filters them by STORED and an optional "stored:" method, then sorts the rest into values,
 * sub-objects and collections. FindOwnProperty applies the same cut when a name is read back.
 */
#include "StreamedProperties.h"

#include "Collection.h"
#include "FilerErrors.h"

#include <QMetaMethod>

namespace octaro {
namespace {

// indexOfClassInfo looks at the most derived class first, so a descendant's rule wins
std::optional<QByteArray> ClassInfo(const QObject& object, const char* prefix,
                                    const QMetaProperty& property) {
    const QMetaObject& meta = *object.metaObject();
    // The key joins prefix and property name: "default:" and "Width" give "default:Width".
    const int index = meta.indexOfClassInfo(QByteArray(prefix).append(property.name()).constData());
    if (index < 0) return std::nullopt;
    return QByteArray(meta.classInfo(index).value());
}

// Qt names its classes Q + capital; ours never start that way.
bool IsQtClass(const QMetaObject& meta) {
    const QByteArray name = StreamedClassName(meta);
    return name.size() > 1 && name[0] == 'Q' && name[1] >= 'A' && name[1] <= 'Z';
}

// Walks up from the most derived class and stops at the first Qt class; the last class passed is
// the topmost own one, and its propertyOffset skips Qt's properties such as objectName. A Qt class
// itself gives propertyCount, an empty range.
int FirstOwnPropertyIndex(const QMetaObject& meta) {
    const QMetaObject* firstOwn = nullptr;
    for (const QMetaObject* m = &meta; m && !IsQtClass(*m); m = m->superClass())
        firstOwn = m;
    return firstOwn ? firstOwn->propertyOffset() : meta.propertyCount();
}

bool CallStoredMethod(const QObject& object, const QMetaProperty& property,
                      const QByteArray& method) {
    const QMetaObject& meta = *object.metaObject();
    // The class info holds the bare method name, but indexOfMethod wants a signature, so
    // "IsGeometryStored" is looked up as "IsGeometryStored()"; only a method without arguments
    // matches.
    const int index = meta.indexOfMethod(QByteArray(method).append("()").constData());
    const QMetaMethod stored = index < 0 ? QMetaMethod() : meta.method(index);
    bool result = false;
    // The same EWriteError covers a method that is absent, returns another type or cannot be
    // invoked.
    if (stored.returnMetaType() != QMetaType::fromType<bool>() ||
        !stored.invoke(const_cast<QObject*>(&object), Qt::DirectConnection,
                       Q_RETURN_ARG(bool, result)))
        throw EWriteError(StreamedClassName(meta).toStdString() + " names \"" +
                          method.toStdString() + "\" as the stored rule of " + property.name() +
                          ", but has no invokable bool " + method.toStdString() + "()");
    return result;
}

bool IsStored(const QObject& object, const QMetaProperty& property) {
    if (!property.isStored()) return false;
    const std::optional<QByteArray> method = ClassInfo(object, "stored:", property);
    // STORED false wins over any class info; without a class info the property is stored.
    return !method || CallStoredMethod(object, property, *method);
}

} // namespace

QByteArray StreamedClassName(const QMetaObject& meta) {
    const QByteArray name(meta.className());
    const qsizetype scope = name.lastIndexOf("::");
    // "octaro::TStrings" gives "TStrings".
    return scope < 0 ? name : name.mid(scope + 2);
}

std::string QualifiedName(const QMetaProperty& property) {
    return StreamedClassName(*property.enclosingMetaObject()).toStdString() + "." + property.name();
}

std::vector<TStreamedProperty> StreamedProperties(const QObject& object) {
    const QMetaObject& meta = *object.metaObject();
    std::vector<TStreamedProperty> result;
    for (int i = FirstOwnPropertyIndex(meta); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (!IsStored(object, property)) continue;
        QObject* target = PropertyObject(object, property);
        // A pointer property is kept whether or not it is writable, since the object it points to
        // is written in place; a null pointer is skipped. A plain value is kept only when it is
        // writable, so that it can be read back.
        if (property.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
            if (!target) continue;
            const bool isCollection = qobject_cast<TCollection*>(target) != nullptr;
            result.push_back({property,
                              isCollection ? TPropertyKind::Collection : TPropertyKind::SubObject,
                              target});
        } else if (property.isWritable()) {
            result.push_back({property, TPropertyKind::Value, nullptr});
        }
    }
    return result;
}

std::optional<QMetaProperty> FindOwnProperty(const QObject& object, QByteArrayView name) {
    const QMetaObject& meta = *object.metaObject();
    const int index = meta.indexOfProperty(name.toByteArray().constData());
    // An unknown name gives -1, below any first own index; a name with a NUL byte is refused
    // because constData would cut it short.
    if (index < FirstOwnPropertyIndex(meta) || name.contains('\0')) return std::nullopt;
    return meta.property(index);
}

QObject* PropertyObject(const QObject& object, const QMetaProperty& property) {
    if (!property.metaType().flags().testFlag(QMetaType::PointerToQObject)) return nullptr;
    return property.read(&object).value<QObject*>();
}

std::optional<QByteArray> DeclaredDefault(const QObject& object, const QMetaProperty& property) {
    return ClassInfo(object, "default:", property);
}

} // namespace octaro
