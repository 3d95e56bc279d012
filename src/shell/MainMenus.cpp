// The window's own caption bar with the "File", "Edit" and "Windows" menus.
#include "MainMenus.h"

#include "CaptionBar.h"
#include "CaptionMenus.h"
#include "MainUnit.h"
#include "Translate.h"
#include "Widget_Template.h"
#include "vgMenu.h"

#include <QAction>
#include <QToolButton>
#include <utility>

namespace octaro {

namespace {

// Each row becomes a caption-bar button with its own menu. kSeparator entries are empty strings
// that mark where a separator may go.
const TMenuSpec kMenus[] = {
    {"BtnMenuFile",
     "File",
     "Menu_File",
     290,
     {ActNewMemory, ActNewFile, kSeparator, ActOpenFileMemory, ActOpenFileStandard,
      ActOpenFileAdvanced, kSeparator, ActOpenDisk, kSeparator, ActSave, ActSaveAs, ActSaveCopyAs,
      kSeparator, ActClose, kSeparator, ActShellExecute, ActClearEditCache}},
    {"BtnMenuEdit",
     "Edit",
     "Menu_Edit",
     224,
     {ActCopy, ActCut, ActPaste, kSeparator, ActUndo, ActRedo, kSeparator, ActPurgeHistory,
      kSeparator, ActFindNext, ActReplaceNext, ActSelAll}},
    {"BtnMenuWins",
     "Windows",
     "Menu_Wins",
     307,
     {ActWidgetBook,        ActWidgetEdit,      ActWidgetFile,    ActWidgetFind,
      ActWidgetInterpret,   ActWidgetDocs,      ActWidgetCmp,     ActWidgetHistory,
      ActWidgetMemData,     ActWidgetFileOpen,  ActWidgetDisk,    ActWidgetBitEditor,
      ActWidgetSlideshower, ActWidgetScripting, ActWidgetFormat,  ActWidgetScreenSets,
      ActWidgetFileEx,      ActWidgetConverter, ActWidgetOptions, kSeparator,
      ActDefaultScreenSet}},
};

} // namespace

std::span<const TMenuSpec> MenuTable() {
    return kMenus;
}

// Replaces the native frame with a caption bar carrying the menu buttons. The fill step looks up
// actions by id, so the actions must exist by the time a menu is filled.
void TMainForm::CreateCaptionBar() {
    setWindowFlag(Qt::FramelessWindowHint);
    auto* bar = new TCaptionBar(this);
    bar->setObjectName("CaptionBar");
    auto* menus = new TCaptionMenus(this);
    for (const TMenuSpec& spec : MenuTable()) {
        auto* menu = new TvgMenu(this);
        menu->setObjectName(spec.Menu);
        menu->SetAutoTranslate(false);
        menu->SetItemHeight(24);
        menu->SetWidth(spec.Width);
        // The fill step is handed to TCaptionMenus rather than run here. It captures spec by
        // reference, which stays valid because spec refers to a row of the static table.
        auto fill = [this, menu, &spec] {
            bool separatorLast = true; // no separator first, none twice in a row
            for (const char* name : spec.Actions) {
                // Hidden actions are left out. For example, if ActOpenDisk in the File menu is
                // hidden, the separator before it is added and the one after it is skipped,
                // because separatorLast is still true.
                if (*name && Action(name)->isVisible()) {
                    menu->AddItem(Action(name));
                    separatorLast = false;
                } else if (!*name && !separatorLast) {
                    menu->AddSeparator();
                    separatorLast = true;
                }
            }
        };
        auto* button = new QToolButton(bar);
        button->setObjectName(spec.Button);
        button->setText(Tr(spec.Caption));
        button->setAutoRaise(true);
        menus->Add(button, menu, fill);
        bar->AddLeftWidget(button);
    }
    // floating tool windows go down with the main window and come back with it
    connect(bar, &TCaptionBar::Minimizing, this, [this] {
        // Only windows visible at the moment of minimizing are remembered, so tools that were
        // already closed stay closed on restore.
        FHiddenByMinimize.clear();
        for (TTemplateWidgetForm* window : FTools.Built())
            if (window->isVisible()) {
                FHiddenByMinimize << window;
                window->hide();
            }
    });
    connect(bar, &TCaptionBar::Restored, this, [this] {
        // The list is emptied as it is read, so a second Restored shows nothing.
        for (TTemplateWidgetForm* window : std::exchange(FHiddenByMinimize, {}))
            window->show();
    });
    setMenuWidget(bar);
}

} // namespace octaro
