// The main window's recent lists: their menus beside the open buttons and the find and replace
// boxes, and their files in the data folder.
#include "MainUnit.h"
#include "Widget_file.h"
#include "Widget_find.h"

#include <QAction>
#include <QMenu>
#include <array>
#include <functional>

namespace octaro {

namespace {

using TListFile = std::pair<TMRUList*, QString>;

// each list with its file in the data folder
std::array<TListFile, 3> ListFiles(const TMainForm::TRecentLists& lists, const QString& dataPath) {
    // The three pairs keep one order (files, searches, replacements), so loading and saving visit
    // the same three files. A list may be null; both callers skip it.
    return {TListFile{lists.FileMRU.get(), dataPath + "/MostRecentsFiles.txt"},
            TListFile{lists.FindMRU.get(), dataPath + "/MostRecentsSearches.txt"},
            TListFile{lists.ReplaceMRU.get(), dataPath + "/MostRecentsReplacements.txt"}};
}

// The window is the menu's Qt parent, so the menu is deleted with the window. The object name lets
// the menu be found by name.
QMenu* RecentMenu(QWidget* owner, const char* name) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(name);
    return menu;
}

} // namespace

// After the widgets: the menus pop up beside their buttons and fill their boxes.
void TMainForm::CreateRecentMenus() {
    // The menus must exist before SetRecentLists below, which fills them. They must also exist
    // before the connects, which use them as context objects.
    FMenuMRUFiles = RecentMenu(this, "Menu_MRUFiles");
    FMenuMRUFind = RecentMenu(this, "Menu_MRUFind");
    FMenuMRUReplace = RecentMenu(this, "Menu_MRUReplace");
    // With the menu as context object, the connection ends if the menu is destroyed. The menu pops
    // up at the point the widget's signal hands over.
    connect(FFileForm, &TActionsWidgetForm::ListRequested, FMenuMRUFiles,
            [this](QPoint at) { FMenuMRUFiles->popup(at); });
    connect(FFindForm, &TFindWidgetForm::RecentSearchesRequested, FMenuMRUFind,
            [this](QPoint at) { FMenuMRUFind->popup(at); });
    connect(FFindForm, &TFindWidgetForm::RecentReplacementsRequested, FMenuMRUReplace,
            [this](QPoint at) { FMenuMRUReplace->popup(at); });
    // an item's tag is its entry's index
    using TListMember = std::unique_ptr<TMRUList> TRecentLists::*;
    // Each menu is bound to a pointer to a member of TRecentLists, not to a list object.
    // SetRecentLists can replace the lists later, and the handler reaches whichever list is
    // current when an item is clicked.
    const std::tuple<QMenu*, TListMember, std::function<void(const QString&)>> choices[] = {
        {FMenuMRUFiles, &TRecentLists::FileMRU,
         [this](const QString& path) { OpenRecentFile(path); }},
        {FMenuMRUFind, &TRecentLists::FindMRU,
         [this](const QString& text) { FFindForm->SetFindText(text); }},
        {FMenuMRUReplace, &TRecentLists::ReplaceMRU,
         [this](const QString& text) { FFindForm->SetReplaceText(text); }}};
    for (const auto& [menu, member, choose] : choices)
        connect(menu, &QMenu::triggered, this, [this, member, choose](QAction* item) {
            // Read at each click, so a list swapped in by SetRecentLists is the one used.
            const TMRUList* list = (FRecentLists.*member).get();
            const int index = item->data().toInt();
            // The item is ignored when its list is gone or holds no entry at its tag any more.
            if (list && index < list->Count()) choose(list->Strings()[index]);
        });
    // The file list is a TFileMRUList, the search and replacement lists plain TMRUList.
    SetRecentLists({std::make_unique<TFileMRUList>(), std::make_unique<TMRUList>(),
                    std::make_unique<TMRUList>()});
}

void TMainForm::SetRecentLists(TRecentLists lists) {
    // The move assignment destroys the previous lists, and Qt drops their Changed connections with
    // them.
    FRecentLists = std::move(lists);
    const std::pair<TMRUList*, QMenu*> pairs[] = {{FRecentLists.FileMRU.get(), FMenuMRUFiles},
                                                  {FRecentLists.FindMRU.get(), FMenuMRUFind},
                                                  {FRecentLists.ReplaceMRU.get(), FMenuMRUReplace}};
    for (auto [list, menu] : pairs) {
        if (!list) continue;
        // The lambda holds a raw pointer to the list, which FRecentLists owns until the next
        // SetRecentLists.
        connect(list, &TMRUList::Changed, menu, [this, list, menu] { MRUChange(*list, *menu); });
        // Filled at once, so a list that already holds entries shows them.
        MRUChange(*list, *menu);
    }
}

void TMainForm::MRUChange(const TMRUList& list, QMenu& menu) {
    menu.clear();
    // Only the file menu, recognised by its address, shows short names. It gives the full path as
    // the status tip, which event() sends to the hint label.
    const bool files = &menu == FMenuMRUFiles;
    for (int i = 0; i < list.Count(); ++i) {
        const QString& entry = list.Strings()[i];
        // an ampersand is shown, not taken for a shortcut mark
        QString caption = files ? ShortName(entry) : entry;
        QAction* item = menu.addAction(caption.replace('&', "&&"));
        // The tag is read back as the entry's index in the triggered handler.
        item->setData(i);
        if (files) item->setStatusTip(entry);
    }
}

void TMainForm::OpenRecentFile(const QString& path) {
    // The open mode follows the open button last hovered in the file widget: the standard disk
    // open for that one, memory for any other.
    if (FFileForm->LastHoveredList() == Action(ActOpenFileStandard))
        OpenFileFromDiskStandard(path);
    else
        OpenFileInMemory(path);
}

void TMainForm::LoadRecentLists() {
    for (const auto& [list, fileName] : ListFiles(FRecentLists, FFolders.AppDataPath)) {
        QString error;
        // Each failing list is told on its own, the message led by the quoted file name, and the
        // other lists still load.
        if (list && !list->LoadFromFile(fileName, &error)) ShowError(QuotedName(fileName) + error);
    }
}

// Every list is tried; the first failure alone is told, and the exit goes on.
QString TMainForm::SaveRecentLists() {
    QString report;
    for (const auto& [list, fileName] : ListFiles(FRecentLists, FFolders.AppDataPath)) {
        QString error;
        // The save runs before the isEmpty test, so every list is written even after a failure.
        if (list && !list->SaveToFile(fileName, &error) && report.isEmpty())
            report = CannotCreateText(fileName, error);
    }
    return report;
}

} // namespace octaro
