// The tools that create documents: the memory data generator, the advanced file opener and the
// disk opener.
#include "MainUnit.h"
#include "Main_CommonTypes.h"
#include "StateFileStream.h"
#include "Translate.h"
#include "Widget_Disk.h"
#include "Widget_FileOpen.h"
#include "Widget_MemoryData.h"
#include "Widget_Template.h"
#include "vgDockableWidget.h"

#include <QFileInfo>

namespace octaro {

// Each tool gets a factory, a start size and the id of the tool it precedes in the widget list;
// here, all three precede the bit editor.
void TMainForm::CreateOpenerWidgets() {
    // in the widget list's order: after the inspectors of the document's bytes, before the bit
    // editor
    AddTool(
        "ID_MEMDT", "Memory data generator",
        [this] {
            return new TMemoryDataWidgetForm(
                {[this](std::unique_ptr<TStateStream> stream, const QString& name) {
                     // Generated data has no file behind it, hence dsNoFile.
                     RegisterDocument(std::move(stream), name, dsNoFile);
                 },
                 [this](const QString& text) { Notify(text); }});
        },
        {222, 127}, false, "ID_BIT");
    AddTool(
        "ID_FILEOP", "Open a file from disk",
        [this] {
            return new TFileopenWidgetForm(
                {[this] { return FDialogs->OpenFileName(this, Tr("Open file with options...")); },
                 [this](const QString& path, uint32_t access, uint32_t shareMode) {
                     // The bool result is dropped here; on failure OpenFileWithModes has already
                     // shown the error.
                     OpenFileWithModes(path, access, shareMode);
                 }});
        },
        {257, 206}, true, "ID_BIT");
    AddTool(
        "ID_DISK", "Disk/Volume",
        [this] {
            return new TDiskWidgetForm(
                {[this](const QString& path, bool readOnly) { OpenVolume(path, readOnly); },
                 [this] { return FDialogs->OpenFileName(this, Tr("Open volume...")); },
                 [this] { return ListBlockDevices(FDeviceSources); }});
        },
        {257, 123}, true, "ID_BIT");
}

// Opens the path with the given access and share flags and registers it as a document. It returns
// false after showing an error if the stream did not open.
bool TMainForm::OpenFileWithModes(const QString& path, uint32_t access, uint32_t shareMode) {
    auto stream = std::make_unique<TStateFileStream>();
    // A folder is never opened, so the stream stays closed and takes the same error path as a
    // failed open.
    if (!QFileInfo(path).isDir()) stream->Reopen(path.toStdString(), access, shareMode);
    if (!stream->IsOpen()) {
        ShowError("\"" + QFileInfo(path).fileName() + "\" " + Tr("cannot be open"));
        return false;
    }
    // The stream's ownership moves into RegisterDocument.
    RegisterDocument(std::move(stream), path, dsOpenedFile);
    return true;
}

} // namespace octaro
