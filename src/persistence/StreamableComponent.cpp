/*
 * Wraps the text and binary readers and writers in the hooks: BeforeSave runs before each save,
 * while AfterLoad runs only once a load has returned, so a read that throws skips it. Loading a
 * file goes through QFile, and saving goes through WriteWholeFile.
 */
#include "StreamableComponent.h"

#include "ComponentReader.h"
#include "ComponentWriter.h"
#include "FilerErrors.h"
#include "TextReader.h"
#include "TextWriter.h"
#include "WholeFile.h"

#include <QFile>

namespace octaro {

QByteArray TStreamableComponent::SaveToStream() {
    BeforeSave();
    return WriteComponentText(*this);
}

void TStreamableComponent::LoadFromStream(QByteArrayView text) {
    // read straight from the text, so that an error names its line
    ReadComponentText(text, *this);
    AfterLoad();
}

QByteArray TStreamableComponent::SaveToBinaryStream() {
    BeforeSave();
    return WriteComponent(*this);
}

void TStreamableComponent::LoadFromBinaryStream(QByteArrayView data) {
    ReadComponent(data, *this);
    AfterLoad();
}

void TStreamableComponent::LoadFromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EReadError(
            ("Cannot open file \"" + fileName + "\". " + file.errorString()).toStdString());
    const QByteArray text = file.readAll();
    // readAll reports no failure by itself; error() tells a failed read from an empty file.
    if (file.error() != QFileDevice::NoError)
        throw EReadError(
            ("Cannot read file \"" + fileName + "\". " + file.errorString()).toStdString());
    LoadFromStream(text);
}

bool TStreamableComponent::SaveToFile(const QString& fileName, QString* error) {
    return WriteWholeFile(fileName, SaveToStream(), error);
}

} // namespace octaro
