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
    auto* bookmarks = new TBookmarksWidgetForm(
        {[this] { return CurrentDocument() ? Editor1 : nullptr; }, notify});
    InsertWidgetBefore(
        new TTemplateWidgetForm("ID_BOOK", "Bookmarks", bookmarks, {240, 227}, true, this),
        "ID_DOC");
    FSlideShowForm = new TSlideShowerWidgetForm(
        {notify, [](int count) { return int(QRandomGenerator::global()->bounded(count)); }});
    auto* slides =
        new TTemplateWidgetForm("ID_IMG", "Slide show", FSlideShowForm, {240, 236}, true, this);
    // the height before the widget folds or unfolds
    connect(slides->Widget, &TvgDockableWidget::OnWindowBtnClick, FSlideShowForm,
            [this, widget = slides->Widget] {
                FSlideShowForm->WidgetWindowBtnClick(widget->Height());
            });
    InsertWidgetBefore(slides, "ID_SCRIPT");
    auto* explorer = new TFileExplorerWidgetForm({notify});
    InsertWidgetBefore(
        new TTemplateWidgetForm("ID_FILEEX", "File explorer", explorer, {506, 657}, true, this),
        "ID_CONV");
}

void TMainForm::SetSlideShowFolder() {
    FSlideShowForm->SetImagePath(FFolders.SlideShowDir());
}

} // namespace octaro
