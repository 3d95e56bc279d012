// The ids of the main window's actions. An action's id is its name: menus, widgets, shortcuts
// and tests reach an action through these constants, so a misspelt id does not compile.
#pragma once

namespace octaro {

// documents
inline constexpr char ActNewMemory[] = "ActNewMemory";
// Each value is its constant's name spelt letter for letter; a new id keeps the two equal, as the
// text is what names the action.
inline constexpr char ActNewFile[] = "ActNewFile";
inline constexpr char ActOpenFileMemory[] = "ActOpenFileMemory";
inline constexpr char ActOpenFileStandard[] = "ActOpenFileStandard";
inline constexpr char ActOpenFileAdvanced[] = "ActOpenFileAdvanced";
inline constexpr char ActOpenDisk[] = "ActOpenDisk";
// Because they are inline constexpr, each array has one definition shared by every unit that
// includes this header.
inline constexpr char ActSave[] = "ActSave";
inline constexpr char ActSaveAs[] = "ActSaveAs";
inline constexpr char ActSaveCopyAs[] = "ActSaveCopyAs";
inline constexpr char ActClose[] = "ActClose";
inline constexpr char ActShellExecute[] = "ActShellExecute";
inline constexpr char ActCloseApp[] = "ActCloseApp";
inline constexpr char ActClearEditCache[] = "ActClearEditCache";

// editing
inline constexpr char ActCopy[] = "ActCopy";
// Values must stay distinct across all groups: an action is reached by that text alone, so two ids
// with one value could not reach two actions.
inline constexpr char ActCut[] = "ActCut";
inline constexpr char ActPaste[] = "ActPaste";
inline constexpr char ActUndo[] = "ActUndo";
inline constexpr char ActRedo[] = "ActRedo";
inline constexpr char ActPurgeHistory[] = "ActPurgeHistory";
inline constexpr char ActSelAll[] = "ActSelAll";

// find and replace
inline constexpr char ActFindNext[] = "ActFindNext";
inline constexpr char ActReplaceNext[] = "ActReplaceNext";

// tool widgets and screen sets
inline constexpr char ActWidgetBook[] = "ActWidgetBook";
// The groups here are for readers only; nothing in the code ties an id to the comment above it.
inline constexpr char ActWidgetFile[] = "ActWidgetFile";
inline constexpr char ActWidgetEdit[] = "ActWidgetEdit";
inline constexpr char ActWidgetDocs[] = "ActWidgetDocs";
inline constexpr char ActWidgetFind[] = "ActWidgetFind";
inline constexpr char ActWidgetScripting[] = "ActWidgetScripting";
inline constexpr char ActWidgetScreenSets[] = "ActWidgetScreenSets";
inline constexpr char ActWidgetFormat[] = "ActWidgetFormat";
inline constexpr char ActWidgetInterpret[] = "ActWidgetInterpret";
inline constexpr char ActWidgetBitEditor[] = "ActWidgetBitEditor";
inline constexpr char ActWidgetSlideshower[] = "ActWidgetSlideshower";
inline constexpr char ActWidgetFileEx[] = "ActWidgetFileEx";
inline constexpr char ActWidgetConverter[] = "ActWidgetConverter";
inline constexpr char ActWidgetOptions[] = "ActWidgetOptions";
inline constexpr char ActDefaultScreenSet[] = "ActDefaultScreenSet";
inline constexpr char ActWidgetCmp[] = "ActWidgetCmp";
inline constexpr char ActWidgetHistory[] = "ActWidgetHistory";
// the document openers
inline constexpr char ActWidgetMemData[] = "ActWidgetMemData";
// Each array's size includes the terminating null, so sizeof gives the name's length plus one.
inline constexpr char ActWidgetFileOpen[] = "ActWidgetFileOpen";
inline constexpr char ActWidgetDisk[] = "ActWidgetDisk";

} // namespace octaro
