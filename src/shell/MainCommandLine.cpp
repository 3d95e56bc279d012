// Files that come from outside the window (the command line, a second start), the title that
// tells the window list which document a window shows, and the hint of an empty editor.
#include "MainUnit.h"
#include "ShortCutText.h"
#include "StateStream.h"
#include "Translate.h"

#include <QAction>
#include <QFileInfo>

namespace octaro {

void TMainForm::OpenFiles(const QStringList& files, bool inPlace) {
    for (const QString& file : files)
        FPendingFiles.append({file, inPlace});
    // before the start-up the folders, the cache and the recent list are not there yet
    if (FStarted && !FFolders.AppDataPath.isEmpty()) OpenPendingFiles();
}

void TMainForm::OpenPendingFiles() {
    const QList<std::pair<QString, bool>> files = std::exchange(FPendingFiles, {});
    for (const auto& [file, inPlace] : files) {
        if (inPlace)
            OpenFileFromDiskStandard(file);
        else
            OpenFileInMemory(file);
    }
}

void TMainForm::UpdateTitle() {
    QString title = "Octaro";
    if (TStateStream* document = CurrentDocument()) {
        title += " - " + QFileInfo(QString::fromStdString(document->FileName)).fileName();
        if (document->IsModified()) title += " *";
    }
    if (title != windowTitle()) setWindowTitle(title);
}

QString TMainForm::EmptyEditorHint() const {
    QStringList parts;
    for (const char* id : {ActOpenFileMemory, ActOpenFileStandard}) {
        const QAction* action = Action(id);
        QString part = action->text();
        if (part.endsWith("...")) part.chop(3);
        const QString keys = ShortCutToText(action->shortcut());
        if (!keys.isEmpty()) part += " (" + keys + ")";
        parts << part;
    }
    if (FOctaroOptions & oDragFile) parts << Tr("or drop a file here");
    return parts.join("   \u00b7   ");
}

} // namespace octaro
