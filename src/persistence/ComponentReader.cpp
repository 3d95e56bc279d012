/*
 * Parses a stream into an existing object: signature, class name, component name, property records
 * up to a Null tag, then an empty child list. Each record is a possibly dotted name followed by a
 * collection, a string list or a single value. Collections recurse into ReadProperties once per
 * item. Every failure is thrown with a stream path and the reader's offset, and ReadComponent runs
 * one reader through ReadRoot.
 */
#include "ComponentReader.h"

#include "BinaryReader.h"
#include "Collection.h"
#include "FilerErrors.h"
#include "PropertyCodecs.h"
#include "StreamedProperties.h"

namespace octaro {
namespace {

// Paths in messages name the property as the stream does: "LeftDockArea.Widgets[2].Align".
class TComponentReader {
public:
    TComponentReader(QByteArrayView data, const TRecordHook& onRecord)
        : FReader(data), FOnRecord(onRecord) {}

    TComponentHeader ReadRoot(QObject& component) {
        FReader.ReadSignature();
        const QByteArray className = FReader.ReadShortString();
        const QByteArray name = FReader.ReadShortString();
        // The root path uses the component name, or the class name when the name is empty, as in
        // "Form1.Caption".
        ReadProperties(component, PrintableName(name.isEmpty() ? className : name), 0);
        // After the properties, only the Null tag of an empty child list is accepted.
        if (!FReader.EndOfList()) FReader.Fail("Child components cannot be read");
        FReader.ReadListEnd();
        return {QString::fromUtf8(className), QString::fromUtf8(name)};
    }

private:
    // depth counts collection levels and is checked before any record is read. FRecords numbers
    // records across the whole stream, collection items included, and the hook sees each number
    // before its record.
    void ReadProperties(QObject& object, const std::string& path, int depth) {
        if (depth > MaxNesting)
            FReader.Fail("Collections nested more than " + std::to_string(MaxNesting) + " deep");
        while (!FReader.EndOfList()) {
            if (FOnRecord) FOnRecord(FRecords);
            ++FRecords;
            const QByteArray name = FReader.ReadShortString();
            ReadProperty(object, name, path + '.' + PrintableName(name), depth);
        }
        FReader.ReadListEnd();
    }

    // A dotted name walks down the sub-objects to the one holding the last part.
    void ReadProperty(QObject& root, const QByteArray& name, const std::string& path, int depth) {
        // "Font.Size" splits into "Font" and "Size": the loop follows the Font property to its
        // object, then Size is looked up there. A collection cannot be passed through this way.
        const QList<QByteArray> parts = name.split('.');
        QObject* object = &root;
        for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
            const QMetaProperty property = OwnProperty(*object, parts[i], path);
            object = PropertyObject(*object, property);
            if (!object || qobject_cast<TCollection*>(object))
                Fail<EPropertyValueError>(path, "\"" + PrintableName(parts[i]) +
                                                    "\" is not a sub-object");
        }
        const QMetaProperty property = OwnProperty(*object, parts.back(), path);
        // The next tag picks the form: Collection, List (strings only) or any other single value.
        if (FReader.NextValue() == TValueType::Collection) {
            auto* collection = qobject_cast<TCollection*>(PropertyObject(*object, property));
            if (!collection) Fail<EPropertyValueError>(path, "the property is not a collection");
            ReadCollection(*collection, path, depth + 1);
        } else if (FReader.NextValue() == TValueType::List) {
            AssignValue(*object, property, FReader.ReadStringList(), path);
        } else {
            AssignValue(*object, property, FReader.ReadValue(), path);
        }
    }

    void ReadCollection(TCollection& collection, const std::string& path, int depth) {
        FReader.ReadCollectionBegin();
        // Existing items are dropped, so the stream replaces the collection rather than extending
        // it.
        collection.Clear();
        while (!FReader.EndOfList()) {
            FReader.ReadListBegin();
            // Count is taken before Add, so the first item's path ends in "[0]". Each item is a
            // List tag, its properties and a Null.
            const std::string itemPath = path + '[' + std::to_string(collection.Count()) + ']';
            ReadProperties(*collection.Add(), itemPath, depth);
        }
        FReader.ReadListEnd();
    }

    void AssignValue(QObject& object, const QMetaProperty& property, const TValue& value,
                     const std::string& path) {
        const TPropertyCodec* codec = CodecFor(property);
        if (!codec || !property.isWritable())
            Fail<EPropertyValueError>(path, "the property cannot be assigned from a stream");
        QVariant variant;
        try {
            // A codec's EReadError is raised again as EPropertyValueError, carrying the property
            // path.
            variant = codec->Make(value, property);
        } catch (const EReadError& error) {
            Fail<EPropertyValueError>(path, error.what());
        }
        if (!property.write(&object, std::move(variant)))
            Fail<EPropertyValueError>(path, "the property refused the value");
    }

    QMetaProperty OwnProperty(const QObject& object, const QByteArray& name,
                              const std::string& path) {
        const std::optional<QMetaProperty> property = FindOwnProperty(object, name);
        if (!property)
            Fail<EUnknownPropertyError>(path,
                                        StreamedClassName(*object.metaObject()).toStdString() +
                                            " has no property \"" + PrintableName(name) + "\"");
        return *property;
    }

    template <class Error = EReadError>
    [[noreturn]] void Fail(const std::string& path, const std::string& detail) const {
        // Located adds the reader's current offset, so the message points to where reading
        // stopped.
        throw Error(FReader.Located("Error reading " + path + ": " + detail));
    }

    TBinaryReader FReader;
    // A reference only; the hook given to ReadComponent outlives the reader, which exists only
    // inside that call.
    const TRecordHook& FOnRecord;
    qsizetype FRecords = 0;
};

} // namespace

TComponentHeader ReadComponent(QByteArrayView data, QObject& component,
                               const TRecordHook& onRecord) {
    return TComponentReader(data, onRecord).ReadRoot(component);
}

} // namespace octaro
