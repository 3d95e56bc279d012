#include "StyleSheets.h"

#include <QApplication>
#include <QFile>
#include <QPalette>

namespace octaro {

TStyleSheets::TStyleSheets() {
    for (size_t i = 0; i < FSheets.size(); ++i) {
        QFile file(QString::fromLatin1(VisualStyleAt(int(i)).Sheet));
        // the sheets are built in: a missing one is a build fault, not a user's
        if (!file.open(QIODevice::ReadOnly))
            qFatal("style sheet %s missing", VisualStyleAt(int(i)).Sheet);
        FSheets[i] = QString::fromUtf8(file.readAll());
    }
}

void TStyleSheets::Apply(int index) const {
    // the palette first: the sheet's rules are resolved against it
    QApplication::setPalette(PaletteOf(VisualStyleAt(index).Colors));
    // Replacing one sheet by another repolishes each widget once for itself and again under
    // every ancestor; through no sheet at all each widget is polished once per step, several
    // times faster with the window's few hundred widgets.
    qApp->setStyleSheet(QString());
    qApp->setStyleSheet(Sheet(index));
}

} // namespace octaro
