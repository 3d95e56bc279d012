// The window's own caption bar with the "File", "Edit" and "Windows" menus.
#include "CaptionBar.h"
#include "MainUnit.h"
#include "Widget_Template.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace octaro {

namespace {

struct TMenuSpec {
    const char* Button;
    const char* Caption;
    std::initializer_list<const char*> Actions; // "" is a separator
};

const TMenuSpec kMenus[] = {
    {"BtnMenuFile",
     "File",
     {"ActNewMemory", "ActNewFile", "", "ActOpenFileMemory", "ActOpenFileStandard",
      "ActOpenFileAdvanced", "", "ActOpenDisk", "", "ActSave", "ActSaveAs", "ActSaveCopyAs", "",
      "ActClose", "", "ActShellExecute"}},
    {"BtnMenuEdit",
     "Edit",
     {"ActCopy", "ActCut", "ActPaste", "", "ActUndo", "ActRedo", "", "ActPurgeHistory", "",
      "ActFindNext", "ActReplaceNext", "ActSelAll"}},
    {"BtnMenuWins",
     "Windows",
     {"ActWidgetEdit", "ActWidgetFile", "ActWidgetFind", "ActWidgetDocs", "ActWidgetScreenSets", "",
      "ActDefaultScreenSet"}},
};

} // namespace

void TMainForm::CreateCaptionBar() {
    setWindowFlag(Qt::FramelessWindowHint);
    auto* bar = new TCaptionBar(this);
    bar->setObjectName("CaptionBar");
    for (const TMenuSpec& spec : kMenus) {
        auto* menu = new QMenu(spec.Caption, this);
        for (const char* name : spec.Actions)
            if (*name)
                menu->addAction(Action(name));
            else
                menu->addSeparator();
        auto* button = new QToolButton(bar);
        button->setObjectName(spec.Button);
        button->setText(spec.Caption);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setAutoRaise(true);
        bar->AddLeftWidget(button);
    }
    // floating tool windows go down with the main window
    connect(bar, &TCaptionBar::Minimizing, this, [this] {
        for (TTemplateWidgetForm* window : FWidgets)
            window->hide();
    });
    setMenuWidget(bar);
}

} // namespace octaro
