// An object whose Q_PROPERTYs are its saved state, kept in the text form of component streams
// (or the binary form). A descendant fills its properties from the live objects it mirrors in
// BeforeSave and pushes them back in AfterLoad.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

namespace octaro {

class TStreamableComponent : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void BeforeSave() {}
    virtual void AfterLoad() {}

    // The text form; BeforeSave runs first.
    QByteArray SaveToStream();
    // Reads the text form, then AfterLoad. Raises EReadError (with the line) for text that is
    // not in the notation, a property the object does not have or a value that does not fit; the
    // properties read before it stay assigned and AfterLoad does not run.
    void LoadFromStream(QByteArrayView text);
    QByteArray SaveToBinaryStream();
    void LoadFromBinaryStream(QByteArrayView data);
    // LoadFromStream of the whole file; a file that cannot be read raises EReadError too.
    void LoadFromFile(const QString& fileName);
    // The whole file or nothing (WriteWholeFile); false with `error` saying why.
    bool SaveToFile(const QString& fileName, QString* error = nullptr);
};

} // namespace octaro
