// The main window's actions made from their table, and their enabling.
#include "MainActions.h"

#include "StateStream.h"
#include "Translate.h"
#include "vgHexEditor.h"

#include <QAction>

namespace octaro {

namespace {

// Each row becomes one QAction in CreateActions, in this order. The id serves both as the action's
// object name and as the key that the menus and UpdateActions use to find it. An empty shortcut
// string gives an action with no key.
const TActionSpec kActions[] = {
    {ActNewMemory, "New memory data...", "Ctrl+N", "create new data in memory", nullptr},
    {ActNewFile, "New file...", "Ctrl+Alt+N", "create a new file to a specified location",
     &TMainForm::ActNewFileExecute},
    {ActOpenFileMemory, "Open file in memory...", "Ctrl+O", "open a file in memory",
     &TMainForm::ActOpenFileMemoryExecute},
    {ActOpenFileStandard, "Open file from disk...", "Ctrl+Alt+O",
     "open a file with direct disk writting", &TMainForm::ActOpenFileStandardExecute},
    {ActOpenFileAdvanced, "Open file with options...", "",
     "open a file using some specific options", nullptr},
    {ActOpenDisk, "Open volume...", "", "open a disk or a volume for raw edition", nullptr},
    {ActSave, "Save document", "Ctrl+S", "save current document", &TMainForm::ActSaveExecute},
    {ActSaveAs, "Save document as...", "Ctrl+Alt+S",
     "save current document to a new file. continue editing the new file",
     &TMainForm::ActSaveAsExecute},
    {ActSaveCopyAs, "Save a document copy as...", "",
     "save current document to a new file. continue editing the original",
     &TMainForm::ActSaveCopyAsExecute},
    {ActClose, "Close document", "Ctrl+W", "close current document", &TMainForm::ActCloseExecute},
    {ActShellExecute, "Shell open", "Shift+F9", "open the file using the shell",
     &TMainForm::ActShellExecuteExecute},
    {ActCloseApp, "x", "Ctrl+F4", "close application", &TMainForm::ActCloseAppExecute},
    {ActClearEditCache, "Clear files editor cache", "",
     "clear the visual settings saved for each file", &TMainForm::ActClearEditCacheExecute},
    {ActCopy, "Copy", "Ctrl+C", "copy selection to clipboard as text", &TMainForm::ActCopyExecute},
    {ActCut, "Cut", "Ctrl+X", "cut the selection to the clipboard", &TMainForm::ActCutExecute},
    {ActPaste, "Paste", "Ctrl+V", "paste clipboard", &TMainForm::ActPasteExecute},
    {ActUndo, "Undo", "Ctrl+Z", "undo previous change", &TMainForm::ActUndoExecute},
    {ActRedo, "Redo", "Ctrl+Y", "repeat previous change", &TMainForm::ActRedoExecute},
    {ActPurgeHistory, "Delete history", "Ctrl+H", "delete undo hhistory",
     &TMainForm::ActPurgeHistoryExecute},
    {ActSelAll, "Select all", "Ctrl+A", "", &TMainForm::ActSelAllExecute},
    {ActFindNext, "Find next", "F3", "find next record", nullptr},
    {ActReplaceNext, "Replace next", "Ctrl+Alt+F", "replace next record", nullptr},
    {ActWidgetBook, "Bookmarks", "Alt+F1", "", nullptr},
    {ActWidgetFile, "File actions", "Alt+F3", "", nullptr},
    {ActWidgetEdit, "Edition", "Alt+F2", "", nullptr},
    {ActWidgetDocs, "Documents list", "Alt+F6", "", nullptr},
    {ActWidgetFind, "Find/replace/goto", "Ctrl+F", "", nullptr},
    {ActWidgetScripting, "Scripting", "Ctrl+Alt+F2", "", nullptr},
    {ActWidgetScreenSets, "Screen sets", "Ctrl+Alt+F5", "", nullptr},
    {ActWidgetFormat, "Editor formater", "Ctrl+Alt+F3", "", nullptr},
    {ActWidgetInterpret, "Interpreter", "Alt+F5", "", nullptr},
    {ActWidgetBitEditor, "Bit editor", "Alt+F12", "", nullptr},
    {ActWidgetSlideshower, "Slide show", "Ctrl+Alt+F1", "", nullptr},
    // the Converter holds Ctrl+Alt+F6: a shared key would run neither
    {ActWidgetFileEx, "File explorer", "", "", nullptr},
    {ActWidgetConverter, "Converter", "Ctrl+Alt+F6", "", nullptr},
    {ActWidgetOptions, "Options", "Ctrl+Alt+F4", "", nullptr},
    {ActDefaultScreenSet, "Load default screen set", "", "",
     &TMainForm::ActDefaultScreenSetExecute},
    {ActWidgetCmp, "Comparator", "Alt+F7", "", nullptr},
    {ActWidgetHistory, "Undo history", "Alt+F11", "", nullptr},
    {ActWidgetMemData, "Memory data generator", "Alt+F8", "", nullptr},
    {ActWidgetFileOpen, "Advanced file opener", "Alt+F9", "", nullptr},
    {ActWidgetDisk, "Disk opener", "Alt+F10", "", nullptr},
};

} // namespace

// The static array converts to a span over all its rows, so the span stays valid for the whole
// run.
std::span<const TActionSpec> ActionTable() {
    return kActions;
}

// Builds every action from the table. Later lookups by id, as in UpdateActions, the menus and
// EmptyEditorHint, find only what this loop added, so it has to run before them.
void TMainForm::CreateActions() {
    for (const TActionSpec& spec : ActionTable()) {
        // Captions and hints go through Tr here, so the table itself holds the untranslated text.
        auto* action = new QAction(Tr(spec.Caption), this);
        action->setObjectName(spec.Name);
        // A QKeySequence built from an empty string is empty, so rows with "" end up with no
        // shortcut.
        action->setShortcut(QKeySequence(spec.Shortcut));
        // the tool windows are windows of their own: shortcuts work from any of them
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setStatusTip(Tr(spec.Hint));
        // Rows with a null handler stay unconnected here and get hooked up elsewhere, for example
        // ActWidgetOptions in CreateOptionsWidget.
        if (spec.Handler) connect(action, &QAction::triggered, this, spec.Handler);
        // A QAction only receives its shortcut once it is added to a widget, so every action is
        // added to the window even if no visible menu shows it.
        addAction(action);
        FActions.insert(spec.Name, action);
    }
}

// Sets the enabled state of the actions that depend on a document or on the editor's state.
// Actions not named here keep whatever state they already have.
void TMainForm::UpdateActions() {
    TStateStream* document = CurrentDocument();
    // When no document is open, every action below is disabled, whatever the editor itself
    // reports.
    const bool open = document != nullptr;
    Action(ActUndo)->setEnabled(open && Editor1->CanUndo());
    Action(ActRedo)->setEnabled(open && Editor1->CanRedo());
    Action(ActPaste)->setEnabled(open);
    // Copy needs a non-empty selection, while Cut, in the loop below, only needs an open document.
    Action(ActCopy)->setEnabled(open && Editor1->SelCount() > 0);
    for (const char* name : {ActCut, ActClose, ActSave, ActSaveAs, ActSaveCopyAs, ActShellExecute,
                             ActFindNext, ActReplaceNext, ActSelAll})
        Action(name)->setEnabled(open);
    // The && short-circuits, so document is only dereferenced when it is not null; an empty undo
    // list also disables the action.
    Action(ActPurgeHistory)->setEnabled(open && document->UndoList().Count() > 0);
}

} // namespace octaro
