// The tools that keep to the editor's bookmarks, the file system and the picture folder.
#include "MainUnit.h"
#include "Widget_Bookmarks.h"
#include "Widget_FileExplorer.h"
#include "Widget_SlideShow.h"
#include "Widget_Template.h"
#include "vgDockableWidget.h"

#include <QRandomGenerator>

namespace octaro {

void TMainForm::CreateToolWidgets() {
    auto notify = [this](const QString& text) { Notify(text); };
    AddTool(
        "ID_BOOK", "Bookmarks",
        [this, notify] {
            return new TBookmarksWidgetForm(
                {[this] { return CurrentDocument() ? Editor1 : nullptr; }, notify});
        },
        {240, 227}, true, "ID_DOC");
    FTools.Add(
        "ID_IMG",
        [this, notify] {
            FSlideShowForm = new TSlideShowerWidgetForm(
                {notify,
                 [](int count) { return int(QRandomGenerator::global()->bounded(count)); }});
            SetSlideShowFolder();
            auto* window = new TTemplateWidgetForm("ID_IMG", "Slide show", FSlideShowForm,
                                                   {240, 236}, true, this);
            // the height before the widget folds or unfolds
            connect(window->Widget, &TvgDockableWidget::OnWindowBtnClick, FSlideShowForm,
                    [this, widget = window->Widget] {
                        FSlideShowForm->WidgetWindowBtnClick(widget->Height());
                    });
            return window;
        },
        "ID_SCRIPT");
    AddTool(
        "ID_FILEEX", "File explorer", [notify] { return new TFileExplorerWidgetForm({notify}); },
        {506, 657}, true, "ID_CONV");
}

void TMainForm::SetSlideShowFolder() {
    // the folder is known once the start-up found it
    if (FSlideShowForm && !FFolders.AppDocsPath.isEmpty())
        FSlideShowForm->SetImagePath(FFolders.SlideShowDir());
}

} // namespace octaro
