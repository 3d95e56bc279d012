// Files dropped on the editor open as documents.
#include "MainUnit.h"
#include "vgHexEditor.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace octaro {

namespace {

// Dropped file names, then a dragged text that names a file (a file explorer entry's path).
QStringList DroppedFiles(const QMimeData* data) {
    QStringList files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile()) files << url.toLocalFile();
    if (!data->hasUrls() && data->hasText() && QFileInfo(data->text()).isFile())
        files << data->text();
    return files;
}

} // namespace

bool TMainForm::AcceptsDrop(const QMimeData* mime) const {
    return (FOctaroOptions & oDragFile) && !DroppedFiles(mime).isEmpty();
}

void TMainForm::DropFiles(const QMimeData* mime) {
    if (!AcceptsDrop(mime)) return;
    for (const QString& file : DroppedFiles(mime)) {
        if (FOctaroOptions & oDragStreamDisk)
            OpenFileFromDiskStandard(file);
        else
            OpenFileInMemory(file);
    }
}

bool TMainForm::HandleDrop(QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    if (!AcceptsDrop(drop->mimeData())) return false;
    if (event->type() == QEvent::Drop) DropFiles(drop->mimeData());
    drop->acceptProposedAction();
    return true;
}

} // namespace octaro
