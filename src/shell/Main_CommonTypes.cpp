/*
 * Formats file names and error text for messages, and converts 8-bit text to and from QString,
 * cutting both directions at the first zero byte.
 */
#include "Main_CommonTypes.h"

#include "SearchStruct.h"
#include "Translate.h"

#include <QDir>
#include <QFileInfo>

namespace octaro {

QString ShortName(const QString& name) {
    const QFileInfo file(name);
    // Only names longer than 24 characters that name an existing file are shortened; shorter names
    // and paths of folders or missing files come back unchanged.
    if (name.size() > 24 && file.isFile())
        return name.left(3) + "..." + QDir::separator() + file.fileName();
    return name;
}

QString QuotedName(const QString& name) {
    return "\"" + ShortName(name) + "\" ";
}

QString CannotCreateText(const QString& fileName, const QString& error) {
    return Tr("Cannot create file \"%1\". ").arg(fileName) + error;
}

// the clipboard's 8-bit text ends at its first zero byte
static QByteArray UpToZero(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

QString AnsiText(const QByteArray& bytes) {
    return FromAnsi(UpToZero(bytes));
}
QByteArray AnsiBytes(const QString& text) {
    // The cut comes after conversion, so a zero character inside the text ends the bytes too.
    return UpToZero(ToAnsi(text));
}

} // namespace octaro
