/*
 * Produces the stream ReadComponent parses. WriteRoot writes the signature, the class and object
 * names, the property records and two Null tags. WriteProperties walks the properties
 * StreamedProperties reports, flattening sub-objects into dotted names. Collections are written as
 * a name followed by a collection block, each item holding its own records.
 */
#include "ComponentWriter.h"

#include "BinaryWriter.h"
#include "Collection.h"
#include "FilerErrors.h"
#include "PropertyCodecs.h"
#include "StreamedProperties.h"

namespace octaro {
namespace {

class TComponentWriter {
public:
    explicit TComponentWriter(QByteArray& output) : FWriter(output) {}

    void WriteRoot(const QObject& component) {
        FWriter.WriteSignature();
        FWriter.WriteShortString(StreamedClassName(*component.metaObject()));
        FWriter.WriteShortString(component.objectName().toUtf8());
        WriteProperties(component, {}, 0);
        FWriter.WriteListEnd();
        FWriter.WriteListEnd(); // no child components
    }

private:
    // Both sub-objects and collections raise depth, so a chain of objects pointing back to each
    // other stops here instead of recursing without end.
    void WriteProperties(const QObject& object, const QByteArray& prefix, int depth) {
        if (depth > MaxNesting)
            throw EWriteError("Objects nested more than " + std::to_string(MaxNesting) +
                              " deep under " +
                              StreamedClassName(*object.metaObject()).toStdString() +
                              " (a sub-object refers back to its owner?)");
        for (const TStreamedProperty& streamed : StreamedProperties(object)) {
            const QByteArray name = prefix + streamed.Property.name();
            switch (streamed.Kind) {
            case TPropertyKind::Value:
                WriteValue(object, streamed.Property, name);
                break;
            case TPropertyKind::SubObject:
                // A sub-object writes no record of its own. With prefix "Font.", its Size becomes
                // the record "Font.Size".
                WriteProperties(*streamed.Object, name + '.', depth + 1);
                break;
            case TPropertyKind::Collection:
                FWriter.WriteShortString(name);
                // Relies on the Collection kind meaning the object is a TCollection.
                WriteCollection(static_cast<const TCollection&>(*streamed.Object), depth + 1);
                break;
            }
        }
    }

    void WriteValue(const QObject& object, const QMetaProperty& property, const QByteArray& name) {
        const TPropertyCodec* codec = CodecFor(property);
        if (!codec)
            throw EWriteError(QualifiedName(property) + " has the type " +
                              property.metaType().name() +
                              ", which a component stream cannot hold");
        const TValue value = codec->Get(property.read(&object), property);
        // The declared default is parsed with the same codec and compared as a TValue. With
        // default "0" and current value 0, no record is written. A default that does not parse
        // raises an error whatever the value is.
        if (const std::optional<QByteArray> text = DeclaredDefault(object, property)) {
            const std::optional<TValue> fallback = codec->Parse(*text, property);
            if (!fallback)
                throw EWriteError("The default \"" + text->toStdString() + "\" declared for " +
                                  QualifiedName(property) + " is not a value of its type");
            if (*fallback == value) return;
        }
        FWriter.WriteShortString(name);
        FWriter.WriteValue(value);
    }

    // Items start with an empty prefix, so their record names are relative to the item itself.
    void WriteCollection(const TCollection& collection, int depth) {
        FWriter.WriteCollectionBegin();
        for (int i = 0; i < collection.Count(); ++i) {
            FWriter.WriteListBegin();
            WriteProperties(*collection.Item(i), {}, depth);
            FWriter.WriteListEnd();
        }
        // One Null after the last item closes the collection.
        FWriter.WriteListEnd();
    }

    TBinaryWriter FWriter;
};

} // namespace

QByteArray WriteComponent(const QObject& component) {
    QByteArray output;
    TComponentWriter(output).WriteRoot(component);
    return output;
}

} // namespace octaro
