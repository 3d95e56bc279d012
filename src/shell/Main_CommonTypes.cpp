#include "Main_CommonTypes.h"

#include "platform/CodePages.h"

#include <QDir>
#include <QFileInfo>

namespace octaro {

QString QuotedName(const QString& name) {
    QString shown = name;
    const QFileInfo file(name);
    if (name.size() > 24 && file.isFile())
        shown = name.left(3) + "..." + QDir::separator() + file.fileName();
    return "\"" + shown + "\" ";
}

QString AnsiText(const QByteArray& bytes) {
    QString text;
    for (char c : bytes) {
        if (c == '\0') break;
        text += QChar(AnsiToUnicode(uint8_t(c)));
    }
    return text;
}

QByteArray AnsiBytes(const QString& text) {
    QByteArray bytes;
    for (QChar c : text) {
        const int b = UnicodeToAnsi(c.unicode());
        if (b == 0) break;
        bytes += char(b < 0 ? '?' : b);
    }
    return bytes;
}

} // namespace octaro
