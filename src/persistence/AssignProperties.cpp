/*
 * Copies stored properties from one object to another by walking the source's streamed properties
 * and matching each to a target property of the same name. Plain values go through the
 * meta-property, sub-objects are entered recursively in place, and collections copy themselves
 * with Assign. Nothing is undone on failure, so properties copied before an error stay on the
 * target.
 */
#include "AssignProperties.h"

#include "Collection.h"
#include "StreamedProperties.h"
#include "ValueTypes.h"

#include <stdexcept>
#include <string>

namespace octaro {
namespace {

[[noreturn]] void Refuse(const QObject& target, const QMetaProperty& property, const char* reason) {
    throw std::invalid_argument("Cannot assign " + QualifiedName(property) + " to " +
                                StreamedClassName(*target.metaObject()).toStdString() + ": " +
                                reason);
}

void AssignNested(const QObject& source, QObject& target, int depth) {
    // Depth grows by one per sub-object, bounding the recursion at MaxNesting levels.
    if (depth > MaxNesting) throw std::invalid_argument("Sub-objects nested without end");
    for (const TStreamedProperty& streamed : StreamedProperties(source)) {
        const std::optional<QMetaProperty> property =
            FindOwnProperty(target, streamed.Property.name());
        if (!property) Refuse(target, streamed.Property, "no such property");
        switch (streamed.Kind) {
        case TPropertyKind::Value:
            if (!property->write(&target, streamed.Property.read(&source)))
                Refuse(target, streamed.Property, "the value was refused");
            break;
        case TPropertyKind::SubObject: {
            // The target's existing sub-object is filled, not replaced, so it must already exist.
            QObject* object = PropertyObject(target, *property);
            if (!object) Refuse(target, streamed.Property, "no sub-object");
            AssignNested(*streamed.Object, *object, depth + 1);
            break;
        }
        case TPropertyKind::Collection: {
            auto* collection = qobject_cast<TCollection*>(PropertyObject(target, *property));
            if (!collection) Refuse(target, streamed.Property, "not a collection");
            collection->Assign(static_cast<const TCollection&>(*streamed.Object));
            break;
        }
        }
    }
}

} // namespace

void AssignProperties(const QObject& source, QObject& target) {
    AssignNested(source, target, 0);
}

} // namespace octaro
