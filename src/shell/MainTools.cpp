// The tools that keep to the editor's bookmarks, the file system and the picture folder.
#include "MainUnit.h"
#include "Widget_Bookmarks.h"
#include "Widget_FileExplorer.h"
#include "Widget_Template.h"
#include "vgDockableWidget.h"

namespace octaro {

void TMainForm::CreateToolWidgets() {
    auto notify = [this](const QString& text) { Notify(text); };
    auto* bookmarks = new TBookmarksWidgetForm(
        {[this] { return CurrentDocument() ? Editor1 : nullptr; }, notify});
    InsertWidgetBefore(
        new TTemplateWidgetForm("ID_BOOK", "Bookmarks", bookmarks, {240, 227}, true, this),
        "ID_DOC");
    auto* explorer = new TFileExplorerWidgetForm({notify});
    InsertWidgetBefore(
        new TTemplateWidgetForm("ID_FILEEX", "File explorer", explorer, {506, 657}, true, this),
        "ID_CONV");
}

} // namespace octaro
