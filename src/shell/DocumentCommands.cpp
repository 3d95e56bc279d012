// Creating, opening, saving and closing documents.
#include "LoadWatch.h"
#include "MainUnit.h"
#include "StateStreams.h"
#include "Translate.h"
#include "Widget_Template.h"
#include "platform/AvailableMemory.h"
#include "platform/BlockDevices.h"
#include "platform/Volume.h"
#include "vgHexEditor.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <utility>

namespace octaro {

namespace {

bool FileExists(const std::string& name) {
    return QFileInfo(QString::fromStdString(name)).isFile();
}

} // namespace

void TMainForm::ActNewFileExecute() {
    const QString path = FDialogs->SaveFileName(this, Tr("New file..."));
    if (path.isEmpty()) return;
    if (QFileInfo::exists(path) &&
        ConfirmBox(QuotedName(path) +
                   Tr("already exists, all its content is about to be deleted")) ==
            TDialogs::Cancel)
        return;
    auto stream = std::make_unique<TStateFileStream>();
    stream->CreateNew(path.toStdString(), FILE_SHARE_READ | FILE_SHARE_WRITE);
    if (!stream->IsOpen()) { // reported, rather than a document that reads as empty
        ShowError(QuotedName(path) + Tr("has not been opened"));
        return;
    }
    RegisterDocument(std::move(stream), path, dsNewFile);
}

void TMainForm::ActOpenFileMemoryExecute() {
    const QString path = FDialogs->OpenFileName(this, Tr("Open file in memory..."));
    if (!path.isEmpty()) OpenFileInMemory(path);
}

void TMainForm::ActOpenFileStandardExecute() {
    const QString path = FDialogs->OpenFileName(this, Tr("Open file from disk..."));
    if (!path.isEmpty()) OpenFileFromDiskStandard(path);
}

bool TMainForm::OpenFileInMemory(const QString& path) {
    if (FDocuments->IsOpen(path))
        Notify(QuotedName(path) + Tr("is already opened in another stream"));
    const int64_t size = QFileInfo(path).size();
    // refused before any byte moves: a load that fills memory freezes the whole machine
    if (size > AvailableMemory()) return OfferDiskOpen(path);
    auto stream = std::make_unique<TStateMemoryStream>();
    try {
        TLoadWatch watch(*this, *stream, size);
        stream->LoadFromFile(path.toStdString());
    } catch (const ELoadCancelled&) {
        Notify(Tr("loading cancelled"));
        return false;
    } catch (const std::bad_alloc&) {
        return OfferDiskOpen(path);
    } catch (const std::exception&) {
        ShowError(QuotedName(path) + Tr("has not been opened"));
        return false;
    }
    RegisterDocument(std::move(stream), path, dsOpenedFile);
    return true;
}

bool TMainForm::OfferDiskOpen(const QString& path) {
    return ConfirmBox(QuotedName(path) +
                      Tr("is larger than the memory available. Open it with \"Open file from "
                         "disk...\" instead ?")) == TDialogs::Ok &&
           OpenFileFromDiskStandard(path);
}

bool TMainForm::OpenFileFromDiskStandard(const QString& path) {
    auto stream = std::make_unique<TStateFileStream>(path.toStdString());
    if (FDocuments->IsOpen(path))
        Notify(QuotedName(path) + Tr("is already opened in another stream"));
    if (!stream->IsOpen() || QFileInfo(path).isDir()) {
        ShowError(QuotedName(path) + Tr("has not been opened"));
        return false;
    }
    RegisterDocument(std::move(stream), path, dsOpenedFile);
    return true;
}

bool TMainForm::OpenVolume(const QString& drive, bool readOnly, uint32_t imageClusterSize) {
    // a device gone from the list, or one the user may not read, makes no empty document
    int openError = 0;
    if (QFileInfo(drive).isDir() || !OpenVolumeForRead(drive.toStdString(), &openError).IsValid()) {
        ShowError(
            QuotedName(drive) + Tr("has not been opened") +
            (openError ? ": " + QString::fromStdString(FileErrorText(openError)) : QString()));
        return false;
    }
    // the volume lock refuses every write-back while the device is mounted
    if (!readOnly && !MountPointsOf(drive.toStdString(), FDeviceSources.Mounts).empty()) {
        readOnly = true;
        Notify(QuotedName(drive) +
               Tr("is mounted: opened read-only, a mounted volume cannot be locked for writing"));
    }
    if (!readOnly && ConfirmBox(Tr("changes will be directly written to the disk. After a "
                                   "while,changes might be not reversibles")) == TDialogs::Cancel)
        return false;
    auto stream =
        std::make_unique<TStateDiskStream>(drive.toStdString(), readOnly, imageClusterSize);
    // told from wherever the window moves, painting included: never by a box
    stream->OnFlushError = [this, drive](int64_t cluster, int error) {
        Notify(QuotedName(drive) +
               QString(Tr("changes at 0x%1 could not be written to the volume: %2"))
                   .arg(QString::number(cluster, 16).toUpper())
                   .arg(QString::fromStdString(FileErrorText(error))));
    };
    RegisterDocument(std::move(stream), drive, dsNoFile);
    return true;
}

void TMainForm::ActSaveExecute() {
    TStateStream* document = CurrentDocument();
    if (!document) return;
    if (document->SaveMeaning() == smWrittenInPlace) {
        ShowInfo(Tr("current editor changes are directly written to the disk"));
        return;
    }
    if (!FileExists(document->FileName)) { // generated data or a deleted file
        ActSaveAsExecute();
        return;
    }
    try {
        document->SaveToFile(document->FileName);
    } catch (const std::exception& error) {
        ShowError(QString::fromStdString(error.what()));
        return;
    }
    if (FOctaroOptions & oPurgeHistoryOnSave) document->ClearHistory();
    Notify(Tr("document saved"));
}

void TMainForm::ActSaveAsExecute() {
    SaveCurrentAs(true);
}
void TMainForm::ActSaveCopyAsExecute() {
    SaveCurrentAs(false);
}

// "Save as" continues on the new file; "save a copy" keeps editing the original.
void TMainForm::SaveCurrentAs(bool keepEditing) {
    TStateStream* document = CurrentDocument();
    if (!document) return;
    if (!document->CanSaveCopy()) {
        ShowInfo(FAppName + " " + Tr("does not save volume or disk copies"));
        return;
    }
    const QString path = FDialogs->SaveFileName(
        this, keepEditing ? Tr("Save document as...") : Tr("Save a document copy as..."));
    if (path.isEmpty()) return;
    // the save dialog leaves this question to the commands
    if (QFileInfo::exists(path) &&
        ConfirmBox(QuotedName(path) +
                   Tr("already exists, all its content is about to be replaced")) ==
            TDialogs::Cancel)
        return;
    try {
        // a file document's copy too: unlike a file copy, the safe save may replace the target
        document->SaveToFile(path.toStdString());
    } catch (const std::exception& error) {
        ShowError(QString::fromStdString(error.what()));
        return;
    }
    if (keepEditing) {
        document->ContinueAs(path.toStdString());
        if (document->SaveMeaning() == smWritesFile && (FOctaroOptions & oPurgeHistoryOnSave))
            document->ClearHistory();
        Editor1->SetCaretPosition(Editor1->CaretPosition());
    } else {
        Notify(Tr("document copy created"));
    }
    RefreshDocLists();
}

void TMainForm::ActCloseExecute() {
    TStateStream* document = CurrentDocument();
    // a running search holds the document: it stays until the search ends
    if (!document || FConfirmations > 0 || FFindCommands->Busy()) return;
    const QByteArray& viewState = FDocuments->SaveCurrentViewState();
    const bool onDisk = FileExists(document->FileName);
    if (onDisk && FEditorCache) KeepView(QString::fromStdString(document->FileName), viewState);
    if (document->SaveMeaning() == smWritesFile &&
        (!(FOctaroOptions & oPurgeHistoryOnSave) || !onDisk) && document->IsModified() &&
        ConfirmBox(QuotedName(QString::fromStdString(document->FileName)) +
                   Tr("has changed since last save, do you still whish to close it ?")) ==
            TDialogs::Cancel)
        return;
    if (!ReleaseUnwritten(*document)) return;
    const int neighbour = FDocuments->RemoveCurrent();
    RefreshDocLists();
    ActivateDocument(neighbour); // nothing when none is left
    Editor1->Realign();
    Editor1->setFocus();
    UpdateActions();
    Notify(Tr("document closed"));
}

// Edits the volume refused stay in memory; before they go, the user may free the volume and
// retry, drop them, or keep the document open.
bool TMainForm::ReleaseUnwritten(TStateStream& document) {
    while (!document.Flush()) {
        const TDialogs::TAnswer answer = AskBox(
            &TDialogs::RetryOrDiscard,
            QuotedName(QString::fromStdString(document.FileName)) +
                Tr("holds changes the volume refused to take: retry writing them, discard them, "
                   "or cancel ?"));
        if (answer == TDialogs::Cancel) return false;
        if (answer == TDialogs::Discard) {
            document.DiscardUnwritten();
            return true;
        }
    }
    return true;
}

// A view that cannot be kept costs only the view: the document still closes.
void TMainForm::KeepView(const QString& fileName, const QByteArray& viewState) {
    const QString refusal = FEditorCache->SaveCachedView(fileName, viewState);
    if (refusal.isEmpty() || std::exchange(FEditorCacheRefusalShown, true)) return;
    ShowError(Tr("The view of ") + QuotedName(fileName) + Tr("is not kept: ") + refusal);
}

void TMainForm::ActClearEditCacheExecute() {
    if (FEditorCache) FEditorCache->ClearCachedViews();
}

void TMainForm::ActShellExecuteExecute() {
    if (TStateStream* document = CurrentDocument())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(document->FileName)));
}

void TMainForm::ActCloseAppExecute() {
    close();
}

} // namespace octaro
