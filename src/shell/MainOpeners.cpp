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

void TMainForm::CreateOpenerWidgets() {
    auto* memory = new TMemoryDataWidgetForm(
        {[this](std::unique_ptr<TStateStream> stream, const QString& name) {
             RegisterDocument(std::move(stream), name, dsNoFile);
         },
         [this](const QString& text) { Notify(text); }});
    auto* fileOpen = new TFileopenWidgetForm(
        {[this] { return FDialogs->OpenFileName(this, Tr("Open file with options...")); },
         [this](const QString& path, uint32_t access, uint32_t shareMode) {
             OpenFileWithModes(path, access, shareMode);
         }});
    auto* disk = new TDiskWidgetForm(
        {[this](const QString& path, bool readOnly) { OpenVolume(path, readOnly); },
         [this] { return FDialogs->OpenFileName(this, Tr("Open volume...")); },
         [this] { return ListBlockDevices(FDeviceSources); }});
    // in the widget list's order: after the inspectors of the document's bytes, before the bit
    // editor
    InsertWidgetBefore(new TTemplateWidgetForm("ID_MEMDT", "Memory data generator", memory,
                                               {222, 127}, false, this),
                       "ID_BIT");
    InsertWidgetBefore(new TTemplateWidgetForm("ID_FILEOP", "Open a file from disk", fileOpen,
                                               {257, 206}, true, this),
                       "ID_BIT");
    InsertWidgetBefore(
        new TTemplateWidgetForm("ID_DISK", "Disk/Volume", disk, {257, 123}, true, this), "ID_BIT");
}

bool TMainForm::OpenFileWithModes(const QString& path, uint32_t access, uint32_t shareMode) {
    auto stream = std::make_unique<TStateFileStream>();
    if (!QFileInfo(path).isDir()) stream->Reopen(path.toStdString(), access, shareMode);
    if (!stream->IsOpen()) {
        ShowError("\"" + QFileInfo(path).fileName() + "\" " + Tr("cannot be open"));
        return false;
    }
    RegisterDocument(std::move(stream), path, dsOpenedFile);
    return true;
}

} // namespace octaro
