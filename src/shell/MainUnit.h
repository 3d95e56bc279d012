// The main window: the one editor, the open documents with a view state each, the commands
// with their shortcuts and enabling, the status line, and the messages every command uses.
#pragma once

#include "ActionIds.h"
#include "Dialogs.h"
#include "DocumentList.h"
#include "EditorCache.h"
#include "FindCommands.h"
#include "Folders.h"
#include "HexMetrics.h"
#include "KeyboardState.h"
#include "MRUList.h"
#include "Main_CommonTypes.h"
#include "OctaroScriptHost.h"
#include "SearchStruct.h"
#include "ToolWindows.h"
#include "platform/BlockDevices.h"

#include <QMainWindow>
#include <QMap>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QLineEdit;
class QMimeData;

namespace octaro {

class TStateStream;
class TvgHexEditor;
class TTemplateWidgetForm;
class TDocumentsWidgetForm;
class TvgDockArea;
class TvgDockableWidget;
class TWidgetBackup;
class TNotifier;
class TWaitLayer;
class TActionsWidgetForm;
class TFindWidgetForm;
class TRowFormaterWidgetForm;
class TStyleSheets;
class TInterpreterWidgetForm;
class TBitEditorWidgetForm;
class TCompareWidgetForm;
class THistoryWidgetForm;
class TFocusGlow;
class TOptionsWidgetForm;
class TSlideShowerWidgetForm;

class TMainForm : public QMainWindow, public TFindHost, public TScriptRunWatch {
    Q_OBJECT
    Q_PROPERTY(QString VisualStyle READ VisualStyleName WRITE SetVisualStyleName)

public:
    // `dialogs` answers the commands' questions; the platform's dialogs when null.
    explicit TMainForm(std::unique_ptr<TDialogs> dialogs = nullptr, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The one editor: every widget reaches the current document through it.
    TvgHexEditor* FocusedEditor() const { return Editor1; }

    // --- documents ---
    int DocumentCount() const { return FDocuments->Count(); }
    TStateStream* Document(int index) const { return FDocuments->Stream(index); }
    // The index of the document the editor shows, -1 without one.
    int CurrentIndex() const { return FDocuments->CurrentIndex(); }
    TStateStream* CurrentDocument() const { return FDocuments->Current(); }
    // Runs a script file against the current document; the engine is reset after the run.
    void RunScriptFile(const QString& fileName);
    TOctaroScriptHost& ScriptHost() { return *FScriptHost; }
    // Where a document comes from decides what the editor cache and the recent files have to
    // do with it: an opened file has both, a new file only the recent files, generated data and
    // volumes neither.
    enum TDocumentSource { dsOpenedFile, dsNewFile, dsNoFile };
    void RegisterDocument(std::unique_ptr<TStateStream> stream, const QString& fileName,
                          TDocumentSource source);
    void ActivateDocument(int index);
    void RefreshDocLists();
    bool OpenFileInMemory(const QString& path);
    bool OpenFileFromDiskStandard(const QString& path);
    // For a file memory cannot hold: asks to open it from disk instead, and does so.
    bool OfferDiskOpen(const QString& path);
    // Files dropped on the editor: opened in memory, or from disk with oDragStreamDisk; only
    // with oDragFile, and only names of existing files.
    bool AcceptsDrop(const QMimeData* mime) const;
    void DropFiles(const QMimeData* mime);
    // Files named on the command line or handed over by a second start: opened through the
    // open commands (from disk when `inPlace`), after the deferred start-up.
    void OpenFiles(const QStringList& files, bool inPlace);
    // A block device, or a disk image with the given cluster size.
    bool OpenVolume(const QString& drive, bool readOnly, uint32_t imageClusterSize = 0);
    // A file opened in place with the given access and share masks.
    bool OpenFileWithModes(const QString& path, uint32_t access, uint32_t shareMode);
    // Where the disk opener lists the devices and volumes learn whether they are mounted.
    void SetBlockDeviceSources(const TBlockDeviceSources& sources) { FDeviceSources = sources; }

    // --- messages ---
    void Notify(const QString& text) override;
    TDialogs::TAnswer ConfirmBox(const QString& text);
    void ShowInfo(const QString& text) override;
    void ShowError(const QString& text) override;
    void ShowWait(const QString& text) override;
    void HideWait() override;
    void WaitProgress(int64_t done, int64_t total) override;
    bool WaitCancelled() override;

    // --- find, replace and goto ---
    TSearchStruct& Search() { return FSearch; }
    void ShowFindWidget() override;
    void AddRecentSearch(const QString& text) override;
    void AddRecentReplacement(const QString& text) override;
    QString LastNotification() const { return FLastNotification; }

    // --- editor cache and recent lists: without a cache, nothing is kept ---
    void SetEditorCache(std::unique_ptr<TEditorCache> cache) { FEditorCache = std::move(cache); }
    struct TRecentLists {
        std::unique_ptr<TMRUList> FileMRU, FindMRU, ReplaceMRU;
    };
    // In place of the lists the window starts with; their menus follow them.
    void SetRecentLists(TRecentLists lists);
    const TRecentLists& RecentLists() const { return FRecentLists; }

    // --- options ---
    TOctaroOptions OctaroOptions() const { return FOctaroOptions; }
    // A set that differs from the current one brings every option effect with it.
    void SetOctaroOptions(TOctaroOptions options);
    // One option switched as its check box switches it, with the option's effects.
    void SetOctaroOption(TOctaroOption option, bool on);
    int CommonHistoryLimit() const { return FDocuments->HistoryLimit(); }
    // Both also move the options widget's sliders, once it exists.
    void SetHistoryLimit(int limit);
    int CommonGroupThresh() const { return FDocuments->GroupThresh(); }
    void SetGroupThresh(int thresh);
    // The executable's name up to its first ".": it names the data folders.
    const QString& AppName() const { return FAppName; }
    // The program the scripting widget opens scripts with; empty: the desktop's text editor.
    const QString& ExternalScriptEditor() const { return FExternalScriptEditor; }
    void SetExternalScriptEditor(const QString& editor) { FExternalScriptEditor = editor; }
    // The layout documents without a view of their own start with.
    const THexLayout& DefaultLayout() const { return FDefaultLayout; }
    void SetDefaultLayout(const THexLayout& layout) { FDefaultLayout = layout; }
    // The current visual style by its component name ("Style_Air" ... "Style_Vista").
    QString VisualStyleName() const;
    // The style of that name, compared without regard to case; false (no change) for none.
    bool SetVisualStyleName(const QString& name);
    // Switches the whole application to the style of that number (also to the current one:
    // the editor's colours go back to the style's scheme); the docked widgets stay as they are.
    void ApplyVisualStyle(int index);

    // --- option effects and the options widget ---
    void SetWidgetAnimState(bool on);
    void SetControlsFocusEffectState(bool on);
    void SetWidgetOnTopState(bool on);
    void SetAnimatedCarets(bool on);
    TFocusGlow* FocusGlow() const { return FFocusGlow; }
    // The options widget is built at its first showing, or here.
    TTemplateWidgetForm* OptionsWindow();
    TOptionsWidgetForm* OptionsForm();
    void ActWidgetOptionsExecute();
    // The platform's open-file dialog, or the tests' answer; empty when cancelled.
    QString AskOpenFileName(const QString& caption);

    // --- commands ---
    // The action of an id of ActionIds.h.
    QAction* Action(const QString& name) const { return FActions.value(name); }
    void ActNewFileExecute();
    void ActOpenFileMemoryExecute();
    void ActOpenFileStandardExecute();
    void ActSaveExecute();
    void ActSaveAsExecute();
    void ActSaveCopyAsExecute();
    void ActCloseExecute();
    void ActShellExecuteExecute();
    void ActCloseAppExecute();
    void ActClearEditCacheExecute();
    void ActCopyExecute();
    void ActCutExecute();
    void ActPasteExecute();
    void ActUndoExecute();
    void ActRedoExecute();
    void ActPurgeHistoryExecute();
    void ActSelAllExecute();

    // One tick of the update timer: status texts, keyboard state, action enabling.
    void Updater();
    void UpdateActions();
    const QLabel* LblEditorInfos() const { return FLblEditorInfos; }
    const QLabel* LblKeyboardstatus() const { return FLblKeyboardstatus; }
    const QLabel* LblHints() const { return FLblHints; }
    // Where the keyboard status reads the lock keys; tests put their own states here.
    void SetKeyboardReader(std::unique_ptr<TKeyboardReader> reader) {
        FKeyboardReader = std::move(reader);
    }
    // A widget's window, built at this first use; null for an unknown id.
    TTemplateWidgetForm* WidgetWindow(const QString& uniqueId);
    // A widget's content form, wherever the widget is (floating or docked).
    QWidget* WidgetContent(const QString& uniqueId);

    // --- docking and screen sets ---
    TvgDockArea* LeftDockArea() const { return FLeftDockArea; }
    TvgDockArea* RightDockArea() const { return FRightDockArea; }
    const TAppFolders& Folders() const { return FFolders; }
    TvgDockableWidget* DockAreaWantWidget(TvgDockArea& area, const TWidgetBackup& backup);
    void LeftDockAreaDockWidget(QObject* sender, TvgDockableWidget* widget);
    void ActDefaultScreenSetExecute();
    QByteArray SaveScreenSet();
    // Raises EReadError for a damaged screen set; the default arrangement is then back.
    void LoadScreenSet(const QByteArray& screenSet);
    void SaveScreenSetFile(const QString& fileName);
    // The failure's text, empty when the file was written.
    QString WriteScreenSetFile(const QString& fileName);
    // A damaged file is reported and the default arrangement stands in. False when the file
    // does not exist or cannot be opened: the arrangement in force stays.
    bool LoadScreenSetFile(const QString& fileName);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DeferredStartup();
    // The style in force on every control, once: the window starts without, until the
    // start-up has arranged it or something must be shown first.
    void PutStyleOn();
    void RealignUnderSheet();
    // --- files from outside, and the window title naming the current document ---
    void OpenPendingFiles();
    void UpdateTitle();
    // the open commands with their shortcuts as they are now, and the drop when allowed
    QString EmptyEditorHint() const;
    // --- the settings file ---
    void LoadSettingsFile(const QString& fileName);
    // Settings, arrangement, recent lists: every step runs, the first failure is told.
    void SaveAtExit();
    // --- recent lists ---
    void CreateRecentMenus();
    void MRUChange(const TMRUList& list, QMenu& menu);
    void LoadRecentLists();
    // The first failure's text, empty when every list was written.
    QString SaveRecentLists();
    void OpenRecentFile(const QString& path);
    void WarnOfRecycling(TStateStream& document);
    void CreateActions();
    void CreateWorkArea();
    void CreateCaptionBar();
    void CreateStatusLine();
    void CreateWidgets();
    // A tool of the widget list, before the tool `before` (at the end for none); its window and
    // its `content` are built at the first use.
    void AddTool(const char* id, const char* caption, std::function<QWidget*()> content,
                 QSize clientSize, bool sizeable, const char* before = nullptr);
    // A tool window just built takes the option effects in force.
    void ToolBuilt(TTemplateWidgetForm& window);
    // A document is open and the tool's auto-update option is on: a tool built now reads it.
    bool Follows(TOctaroOption option) const;
    // the interpreter, the bit editor and the converter, and their refresh requests
    void CreateInspectorWidgets();
    void CreateToolWidgets();
    void SetSlideShowFolder();
    // --- inspecting tools ---
    QWidget* CreateCompareForm();
    QWidget* CreateScreenSetsForm();
    QWidget* CreateScriptingForm();
    // The comparator's document lists; the history emptied when no document is left.
    void RefreshToolDocuments();
    QWidget* CreateHistoryForm();
    // The tools whose auto-update option is on, of `tools` (oAutoInspect, oAutoBitRead,
    // oAutoHistory), refresh at the next tick: a run of caret moves costs one refresh.
    void RequestToolRefreshes(TOctaroOptions tools);
    // The refreshes asked for since the last tick.
    void RunPendingToolRefreshes();
    void CreateOptionsWidget();
    void BuildOptionsWindow();
    void ApplyOptionEffects();
    // the main window, the widget windows and the options window
    QList<QWidget*> OurWindows() const;
    // the memory data generator, the advanced file opener and the disk opener
    void CreateOpenerWidgets();
    QLineEdit* TextBoxTarget() const;
    // The object as a text box of one of the widget forms, else null.
    QLineEdit* OwnTextBox(QObject* object) const;
    void SaveCurrentAs(bool keepEditing);
    // Writes back what the document holds apart from its storage (a volume's refused edits);
    // false when the user keeps it open instead.
    bool ReleaseUnwritten(TStateStream& document);
    void KeepView(const QString& fileName, const QByteArray& viewState);
    // A question, with "Close document" held off while it is open.
    TDialogs::TAnswer AskBox(TDialogs::TQuestion question, const QString& text);
    // Drag and drop of files onto the editor; true when the event was taken.
    bool HandleDrop(QEvent* event);

    TvgHexEditor* Editor1 = nullptr;
    std::unique_ptr<TDialogs> FDialogs;
    TBlockDeviceSources FDeviceSources;
    std::unique_ptr<TDocumentView> FDocumentView; // the editor
    std::unique_ptr<TDocumentList> FDocuments;
    QMap<QString, QAction*> FActions;
    TToolWindows FTools;
    QList<TTemplateWidgetForm*> FHiddenByMinimize; // floating windows that went down with us
    TDocumentsWidgetForm* FDocumentsForm = nullptr;
    QTimer FUpdateTimer;
    int FConfirmations = 0;
    bool FStarted = false;
    bool FKeepSettingsFile = false; // a damaged file that could not be moved aside
    int FWantedWidgets = 0;         // while a screen set loads: widgets it names, and those found
    int FFoundWidgets = 0;
    QString FLastNotification;
    // the document and remaining count last warned of (0: none)
    using TRecyclingWarning = std::pair<const TStateStream*, int>;
    TRecyclingWarning FRecyclingWarned{nullptr, 0};
    TSearchStruct FSearch;
    std::unique_ptr<TEditorCache> FEditorCache;
    bool FEditorCacheRefusalShown = false; // a refusing cache refuses every close: told once
    TRecentLists FRecentLists;
    QMenu* FMenuMRUFiles = nullptr;
    QMenu* FMenuMRUFind = nullptr;
    QMenu* FMenuMRUReplace = nullptr;
    TActionsWidgetForm* FFileForm = nullptr;
    TFindWidgetForm* FFindForm = nullptr;
    TRowFormaterWidgetForm* FFormatForm = nullptr;
    TInterpreterWidgetForm* FInterpreterForm = nullptr;
    TBitEditorWidgetForm* FBitEditorForm = nullptr;
    TSlideShowerWidgetForm* FSlideShowForm = nullptr;
    TCompareWidgetForm* FCompareForm = nullptr;
    THistoryWidgetForm* FHistoryForm = nullptr;
    TOctaroOptions FPendingRefreshes; // the tools' auto-update members, asked since the last tick
    std::unique_ptr<TFindCommands> FFindCommands;
    TOctaroOptions FOctaroOptions = kDefaultOctaroOptions;
    bool FOptionEffectsApplied = false; // the windows keep their design states until then
    // for documents without a view of their own
    THexLayout FDefaultLayout{16, 1, 2.0f, 5.0f, 8.0f};
    int FVisualStyle = 0; // index into VisualStyleNames()
    bool FStyleOn = false;
    std::unique_ptr<TStyleSheets> FStyleSheets;
    QString FAppName;
    QString FExternalScriptEditor;
    QLabel* FLblEditorInfos = nullptr;
    QLabel* FLblKeyboardstatus = nullptr;
    QLabel* FLblHints = nullptr;
    std::unique_ptr<TKeyboardReader> FKeyboardReader;
    TvgDockArea* FLeftDockArea = nullptr;
    TvgDockArea* FRightDockArea = nullptr;
    TAppFolders FFolders;
    // after the folders and the editor it reads: it goes first
    std::unique_ptr<TScriptDialogs> FScriptDialogs;
    std::unique_ptr<TOctaroScriptHost> FScriptHost;
    TNotifier* FNotifier = nullptr;
    // the options widget is modal and not dockable: it stays out of the widget list
    TOptionsWidgetForm* FOptionsForm = nullptr;
    TTemplateWidgetForm* FOptionsWindow = nullptr;
    TFocusGlow* FFocusGlow = nullptr;
    int FPlatformFlashTime = -1; // the caret blink before the option first stopped it
    TWaitLayer* FWaitLayer = nullptr;
    QList<std::pair<QString, bool>> FPendingFiles; // name, in place: until the start-up ran
};

} // namespace octaro
