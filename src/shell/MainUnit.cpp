/*
 * Builds and drives the main window. The constructor creates the hex editor, the document list
 * working through a view of it, the actions, find commands and script host, the status line, and
 * the tool widgets, then starts the update timer. Its first tick runs DeferredStartup: data
 * folders, recent lists, settings and screen set, then the style sheet, then the files waiting to
 * open. Every later tick refreshes the status texts, the pending tool refreshes and the action
 * enabling. Documents come in through RegisterDocument, every question and message puts the style
 * on first, and closing closes every document before anything is saved.
 */
#include "MainUnit.h"

#include "EditorDocumentView.h"
#include "FileEditorCache.h"
#include "Notifier.h"
#include "StateStreams.h"
#include "StyleSheets.h"
#include "Translate.h"
#include "WaitLayer.h"
#include "Widget_ScreenSets.h"
#include "Widget_Scripting.h"
#include "Widget_Template.h"
#include "Widget_file.h"
#include "Widget_find.h"
#include "Widget_format.h"
#include "vgCustomClasses.h"
#include "vgHexEditor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <algorithm>
#include <climits>

namespace octaro {

namespace {

// the most recent entry goes first
void InsertRecent(TMRUList* list, const QString& entry) {
    // A null list is skipped.
    if (list) list->Insert(0, entry);
}

} // namespace

TMainForm::TMainForm(std::unique_ptr<TDialogs> dialogs, QWidget* parent)
    : QMainWindow(parent),
      FDialogs(dialogs ? std::move(dialogs) : std::make_unique<TStandardDialogs>()) {
    setObjectName("MainForm");
    setWindowTitle("Octaro");
    FAppName = AppNameOf(QCoreApplication::applicationFilePath());
    Editor1 = new TvgHexEditor;
    Editor1->setObjectName("Editor1");
    QFont font("Consolas");
    font.setPixelSize(13);
    font.setBold(true);
    Editor1->SetFont(font);
    Editor1->SetCaretColor(QColor::fromRgba(0x60802020));
    connect(Editor1, &TvgHexEditor::OnEditRefused, this, &TMainForm::ShowError);
    // The document list works through this view of the editor, so the editor must exist first.
    FDocumentView = std::make_unique<TEditorDocumentView>(*Editor1);
    FDocuments = std::make_unique<TDocumentList>(*FDocumentView);
    CreateWorkArea();
    Editor1->viewport()->setAcceptDrops(true);
    CreateActions();
    FFindCommands = std::make_unique<TFindCommands>(*this, FSearch);
    FScriptDialogs = std::make_unique<TStandardScriptDialogs>();
    FScriptHost = std::make_unique<TOctaroScriptHost>(
        *Editor1, [this] { return CurrentDocument(); }, *FScriptDialogs,
        [this](const QString& text) { ShowError(text); }, FFolders);
    FScriptHost->SetRunWatch(this);
    // Action() gives null for an unknown name, so these connects must come after CreateActions.
    connect(Action(ActFindNext), &QAction::triggered, this,
            [this] { FFindCommands->FindNext(*Editor1); });
    connect(Action(ActReplaceNext), &QAction::triggered, this,
            [this] { FFindCommands->ReplaceNext(*Editor1); });
    CreateStatusLine();
    FKeyboardReader = MakeKeyboardReader();
    // Needs the status line and the actions: the find form connects to FLblHints, and the tools
    // look up their actions.
    CreateWidgets();
    CreateOptionsWidget();
    // After CreateWidgets: the recent menus connect to FFileForm and FFindForm, which
    // CreateWidgets builds at once.
    CreateRecentMenus();
    CreateCaptionBar();
    FNotifier = new TNotifier(Editor1);
    FNotifier->setObjectName("Notifier");
    FWaitLayer = new TWaitLayer(this);
    FWaitLayer->setObjectName("WaitLayer");
    // The wait layer covers the editor area.
    FWaitLayer->SetWorkspace(Editor1);
    // at most half the narrowest monitor's width, so the window fits beside another on any
    int narrowest = INT_MAX;
    for (QScreen* screen : QGuiApplication::screens())
        narrowest = std::min(narrowest, screen->availableGeometry().width());
    // With no screen, narrowest stays INT_MAX and no minimum is set. For screens 1920 and 1366
    // wide, the minimum width is 683.
    if (narrowest != INT_MAX) setMinimumWidth(narrowest / 2);
    // Removed again first thing in the destructor.
    qApp->installEventFilter(this);
    // coming back to the program means coming back to the bytes
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) Editor1->setFocus();
            });
    connect(&FUpdateTimer, &QTimer::timeout, this, &TMainForm::Updater);
    FUpdateTimer.setInterval(0); // the first tick, the deferred start-up, comes at once
    // the sheet goes on once the start-up has arranged the window: under it, every docking
    // would restyle the docked tree
    FStyleSheets = std::make_unique<TStyleSheets>();
    // The editor's colours follow the current style's scheme now; only the sheet waits for the
    // start-up.
    ApplyHexScheme(*Editor1, VisualStyleAt(FVisualStyle).Scheme);
    // The first tick comes at interval 0, and Updater then sets 40 ms.
    FUpdateTimer.start();
    UpdateActions();
    resize(1280, 760);
}

TMainForm::~TMainForm() {
    // Removed first, so no event reaches eventFilter while the window is being torn down.
    qApp->removeEventFilter(this);
    // before the rest goes: a volume's last write-back may still report through the window
    FDocuments->Clear();
}

void TMainForm::CreateStatusLine() {
    FLblHints = new QLabel(this);
    FLblHints->setObjectName("LblHints");
    FLblEditorInfos = new QLabel(this);
    FLblEditorInfos->setObjectName("LblEditorInfos");
    FLblKeyboardstatus = new QLabel(this);
    FLblKeyboardstatus->setObjectName("LblKeyboardstatus");
    // A fixed-width font keeps the label widths steady while the hex numbers change.
    QFont fixed("DejaVu Sans Mono");
    fixed.setStyleHint(QFont::Monospace);
    FLblEditorInfos->setFont(fixed);
    FLblKeyboardstatus->setFont(fixed);
    // Stretch 1 gives the hint label the free width; the permanent labels sit on the right.
    statusBar()->addWidget(FLblHints, 1);
    statusBar()->addPermanentWidget(FLblEditorInfos);
    statusBar()->addPermanentWidget(FLblKeyboardstatus);
}

void TMainForm::CreateWidgets() {
    // Turns a list of action ids into their actions. An unknown id gives a null entry.
    auto actions = [this](std::initializer_list<const char*> names) {
        QList<QAction*> list;
        for (const char* name : names)
            list << Action(name);
        return list;
    };
    // Runs for each tool window as it is built, so it takes the option effects in force.
    FTools.OnBuilt = [this](TTemplateWidgetForm& window) { ToolBuilt(window); };
    AddTool(
        "ID_DOC", "Documents",
        [this] {
            FDocumentsForm = new TDocumentsWidgetForm;
            connect(FDocumentsForm, &TDocumentsWidgetForm::DocumentChosen, this,
                    &TMainForm::ActivateDocument);
            return FDocumentsForm;
        },
        {292, 371}, true);
    AddTool(
        "ID_EDIT", "Edition",
        [actions] {
            return new TActionsWidgetForm("EditWidgetForm",
                                          {{"History", actions({ActUndo, ActRedo})},
                                           {"Clipboard", actions({ActCopy, ActCut, ActPaste})}},
                                          2);
        },
        {208, 198}, true);
    AddTool(
        "ID_FILE", "File",
        [this, actions] {
            FFileForm = new TActionsWidgetForm(
                "FileWidgetForm",
                {{"New document", actions({ActNewFile, ActNewMemory})},
                 {"Document", actions({ActClose, ActShellExecute, ActSave})},
                 {"Open file", actions({ActOpenFileMemory, ActOpenFileStandard}),
                  actions({ActOpenFileMemory, ActOpenFileStandard})}},
                1);
            FFileForm->setStatusTip("common file-related actions");
            return FFileForm;
        },
        {240, 280}, true);
    AddTool(
        "ID_FIND", "Find / Replace",
        [this] {
            FFindForm = new TFindWidgetForm(
                FSearch, [this] { return CurrentDocument() ? Editor1 : nullptr; },
                Action(ActFindNext), Action(ActReplaceNext));
            connect(FFindForm, &TFindWidgetForm::HintChanged, FLblHints, &QLabel::setText);
            return FFindForm;
        },
        {240, 367}, true);
    AddTool(
        "ID_COMP", "Comparator", [this] { return CreateCompareForm(); }, {379, 488}, true);
    AddTool(
        "ID_HIST", "Changes history", [this] { return CreateHistoryForm(); }, {472, 665}, true);
    AddTool(
        "ID_SCRIPT", "QUILLET Scripts", [this] { return CreateScriptingForm(); }, {257, 364}, true);
    AddTool(
        "ID_SCREEN", "Screen sets", [this] { return CreateScreenSetsForm(); }, {240, 264}, true);
    AddTool(
        "ID_FORMAT", "Editor fast options",
        [this] {
            FFormatForm = new TRowFormaterWidgetForm(
                {[this] { return Editor1; },
                 [this](const THexLayout& layout) { FDefaultLayout = layout; },
                 [this](const QString& text) { Notify(text); }});
            return FFormatForm;
        },
        {212, 246}, true);
    // Each AddTool call registers a tool; its window and content are built at the first
    // WidgetWindow call for its id.
    CreateInspectorWidgets();
    CreateOpenerWidgets();
    CreateToolWidgets();
    // the window's own code speaks to these four: they are there from the start
    for (const char* id : {"ID_DOC", "ID_FILE", "ID_FIND", "ID_FORMAT"})
        WidgetWindow(id);
    // Caret and selection changes only mark the three refreshes. RequestToolRefreshes keeps those
    // whose option is on, and they run at the next tick.
    for (auto signal : {&TvgHexEditor::OnPositionChange, &TvgHexEditor::OnSelectionChange})
        connect(Editor1, signal, this,
                [this] { RequestToolRefreshes(oAutoInspect | oAutoBitRead | oAutoHistory); });
    // the journal is gone without the caret moving
    connect(Action(ActPurgeHistory), &QAction::triggered, this,
            [this] { RequestToolRefreshes(oAutoHistory); });
    const std::pair<const char*, const char*> commands[] = {
        {ActWidgetDocs, "ID_DOC"},         {ActWidgetEdit, "ID_EDIT"},
        {ActWidgetFile, "ID_FILE"},        {ActWidgetFind, "ID_FIND"},
        {ActWidgetScripting, "ID_SCRIPT"}, {ActWidgetScreenSets, "ID_SCREEN"},
        {ActWidgetFormat, "ID_FORMAT"},    {ActWidgetInterpret, "ID_INTER"},
        {ActWidgetBitEditor, "ID_BIT"},    {ActWidgetConverter, "ID_CONV"},
        {ActWidgetCmp, "ID_COMP"},         {ActWidgetHistory, "ID_HIST"},
        {ActWidgetMemData, "ID_MEMDT"},    {ActNewMemory, "ID_MEMDT"},
        {ActWidgetFileOpen, "ID_FILEOP"},  {ActOpenFileAdvanced, "ID_FILEOP"},
        {ActWidgetDisk, "ID_DISK"},        {ActOpenDisk, "ID_DISK"},
        {ActWidgetBook, "ID_BOOK"},        {ActWidgetSlideshower, "ID_IMG"},
        {ActWidgetFileEx, "ID_FILEEX"}};
    // The id is copied into a QString the lambda owns. Several actions may show one tool;
    // ActNewMemory and ActWidgetMemData both show "ID_MEMDT".
    for (auto [action, id] : commands)
        connect(Action(action), &QAction::triggered, this, [this, id = QString(id)] {
            // a docked widget is already in sight
            if (FLeftDockArea->HasWidget(id) || FRightDockArea->HasWidget(id)) return;
            // Builds the window at its first use; null for an unknown id.
            if (TTemplateWidgetForm* window = WidgetWindow(id)) {
                window->show();
                window->raise();
            }
        });
    // Connected after the generic handler, so the find window is shown first and its box focused
    // next.
    connect(Action(ActWidgetFind), &QAction::triggered, FFindForm, &TFindWidgetForm::FocusFindBox);
}

QWidget* TMainForm::CreateScreenSetsForm() {
    return new TScreenSetsWidgetForm(
        {[this] { return FFolders.AppDataPath + "/ScreenSets"; },
         [this](const QString&) {
             // Only an Ok answer allows the overwrite; the path itself is not looked at.
             return ConfirmBox(Tr("This screen-set file is already existing, should it "
                                  "be overwritten ?")) == TDialogs::Ok;
         },
         [this](const QString& path) { LoadScreenSetFile(path); },
         [this](const QString& path) { SaveScreenSetFile(path); },
         [this](const QString& text) { ShowError(text); }},
        Action(ActDefaultScreenSet));
}

QWidget* TMainForm::CreateScriptingForm() {
    auto* scripting = new TScriptingWidgetForm(
        {[this] {
             // Without a documents folder, the scripts folder is empty too.
             return FFolders.AppDocsPath.isEmpty() ? QString() : FFolders.AppDocsPath + "/Scripts";
         },
         [this](const QString& path) { RunScriptFile(path); },
         [this](const QString& path) {
             // a program that is not there must not look like a click that did nothing
             if (!OpenInExternalEditor(FExternalScriptEditor, path))
                 ShowError(Tr("Cannot start the script editor for \"%1\"").arg(path));
         },
         [this](const QString& text) { ShowInfo(text); },
         [this](const QString& text) { ShowError(text); }},
        FScriptHost->Engine());
    connect(scripting, &TScriptingWidgetForm::HintChanged, FLblHints, &QLabel::setText);
    return scripting;
}

void TMainForm::AddTool(const char* id, const char* caption, std::function<QWidget*()> content,
                        QSize clientSize, bool sizeable, const char* before) {
    // The window and its `content` are made only when the tool is first used. `id` and `caption`
    // are captured as pointers, so they must outlive the tool list; every caller passes literals.
    FTools.Add(
        id,
        [=, this] {
            return new TTemplateWidgetForm(id, caption, content(), clientSize, sizeable, this);
        },
        before ? QString(before) : QString());
}

QWidget* TMainForm::WidgetContent(const QString& uniqueId) {
    TTemplateWidgetForm* window = WidgetWindow(uniqueId);
    // An unknown id gives null.
    return window ? window->Content() : nullptr;
}

TTemplateWidgetForm* TMainForm::WidgetWindow(const QString& uniqueId) {
    return FTools.Window(uniqueId);
}

// --- documents -----------------------------------------------------------------------------------

void TMainForm::RegisterDocument(std::unique_ptr<TStateStream> stream, const QString& fileName,
                                 TDocumentSource source) {
    QByteArray viewState;
    // Only an opened file held by the cache gets a stored view; new files, data and volumes start
    // with an empty state.
    if (source == dsOpenedFile && FEditorCache && FEditorCache->HasCachedView(fileName))
        FEditorCache->LoadCachedView(fileName, viewState);
    // A loaded state that comes back empty also counts as not cached, so the default layout
    // applies.
    const bool cached = !viewState.isEmpty();
    ActivateDocument(FDocuments->Register(std::move(stream), fileName, viewState));
    if (!cached) {
        Editor1->ApplyLayout(FDefaultLayout);
        FFormatForm->SetValueFromCurrentEditor(); // the widget shows what the document got
    }
    // Generated data and volumes (dsNoFile) never enter the recent files.
    if (source != dsNoFile) InsertRecent(FRecentLists.FileMRU.get(), fileName);
}

void TMainForm::ActivateDocument(int index) {
    // When the document list refuses the index, nothing else is refreshed.
    if (!FDocuments->Activate(index)) return;
    Editor1->setFocus();
    Editor1->Realign();
    Editor1->Repaint();
    FFormatForm->SetValueFromCurrentEditor();
    RefreshDocLists();
    UpdateActions();
}

void TMainForm::RefreshDocLists() {
    // FDocumentsForm exists from the start, since "ID_DOC" is among the windows built in
    // CreateWidgets.
    QTableWidget* list = FDocumentsForm->List;
    // Rows are resized, and every item is replaced; the table takes ownership of each new item.
    list->setRowCount(DocumentCount());
    for (int i = 0; i < DocumentCount(); ++i) {
        TStateStreamInfos infos;
        Document(i)->GetInfos(infos);
        list->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(infos.FileName)));
        list->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(infos.Description)));
    }
    // Without a current document (-1), no row is selected.
    if (CurrentIndex() >= 0) list->selectRow(CurrentIndex());
    // The comparator's list and the history follow the documents.
    RefreshToolDocuments();
}

// --- messages ------------------------------------------------------------------------------------

void TMainForm::Notify(const QString& text) {
    // Kept even when notifications are off, so LastNotification still reads it.
    FLastNotification = text;
    if (FOctaroOptions & oNotify) {
        FNotifier->move(8, 8); // the top left of the editor area
        FNotifier->Notify(text);
    }
}

TDialogs::TAnswer TMainForm::ConfirmBox(const QString& text) {
    return AskBox(&TDialogs::Confirm, text);
}

TDialogs::TAnswer TMainForm::AskBox(TDialogs::TQuestion question, const QString& text) {
    PutStyleOn(); // a box of the start-up never comes over an unstyled window
    // Counts the questions open, nested ones included; the count drops back when the box answers.
    ++FConfirmations;
    // Calls the chosen member of the dialogs object, Confirm for ConfirmBox.
    TDialogs::TAnswer answer = (FDialogs.get()->*question)(this, text);
    --FConfirmations;
    return answer;
}

void TMainForm::ShowInfo(const QString& text) {
    PutStyleOn();
    FDialogs->Info(this, text);
}
void TMainForm::ShowError(const QString& text) {
    PutStyleOn();
    FDialogs->Error(this, text);
}

// --- find, replace and goto ----------------------------------------------------------------------

void TMainForm::ShowFindWidget() {
    // Goes through the action's own connects: the find window is shown unless it is docked, then
    // its box is focused.
    Action(ActWidgetFind)->trigger();
}

void TMainForm::AddRecentSearch(const QString& text) {
    InsertRecent(FRecentLists.FindMRU.get(), text);
}
void TMainForm::AddRecentReplacement(const QString& text) {
    InsertRecent(FRecentLists.ReplaceMRU.get(), text);
}

// --- wait layer ---------------------------------------------------------------------------------

void TMainForm::ShowWait(const QString& text) {
    FWaitLayer->ShowWait(text);
}
void TMainForm::HideWait() {
    FWaitLayer->HideWait();
}
void TMainForm::WaitProgress(int64_t done, int64_t total) {
    FWaitLayer->SetProgress(done, total);
}
bool TMainForm::WaitCancelled() {
    return FWaitLayer->Cancelled();
}

// --- update timer --------------------------------------------------------------------------------

// The first tick: the data folders, the recent lists, the settings, the arrangement last in
// force (the default one when it does not come back), then the files waiting to open.
void TMainForm::DeferredStartup() {
    // Until this succeeds, FFolders.AppDataPath stays empty. closeEvent then skips SaveAtExit,
    // which is why the close below writes nothing.
    const TAppFolders found = FindAppFolders(FAppName);
    if (!found.Error.isEmpty()) {
        // no folder of ours is kept: nothing is written into one at exit
        ShowError(found.Error);
        close();
        return;
    }
    FFolders = found;
    SetSlideShowFolder();
    // A cache set through SetEditorCache before the first tick is kept.
    if (!FEditorCache)
        FEditorCache = std::make_unique<TFileEditorCache>(FFolders.AppDataPath + "/Editor cache");
    LoadRecentLists();
    // Each docking would restyle the docked tree under a sheet: the window is arranged without
    // one (the settings only note the style they name), then styled once. The built-in
    // arrangement is set up only when the last one does not come back.
    LoadSettingsFile(FFolders.AppDataPath + "/Settings.txt");
    // The default arrangement comes only when the last one's file is missing or cannot be opened.
    if (!LoadScreenSetFile(FFolders.AppDataPath + "/CurrentScreenSet.txt"))
        ActDefaultScreenSetExecute();
    PutStyleOn();
    // Last, so the files open into the arranged and styled window.
    OpenPendingFiles();
}

void TMainForm::Updater() {
    // FStarted is set before DeferredStartup, so a tick that arrives while one of its dialogs is
    // open does not run it again.
    if (!FStarted) {
        FStarted = true;
        FUpdateTimer.setInterval(40);
        DeferredStartup();
    }
    FLblKeyboardstatus->setText(
        KeyboardStatusText(!Editor1->OverwriteMode(), FKeyboardReader->Read()));
    if (TStateStream* document = CurrentDocument()) {
        const int count = document->UndoList().Count();
        // The caret and selection start are shown as 8 upper-case hex digits, and the counts as 4
        // decimal digits. With the caret at 6699 and 5 bytes selected, the label reads "OFFS:
        // 0x00001A2B" and "0005".
        FLblEditorInfos->setText(
            QString("OFFS: 0x%1   SELECTION: 0x%2\\%3   UNDO index\\count\\limit: %4\\%5\\%6 ")
                .arg(QString::number(Editor1->CaretPosition(), 16).toUpper(), 8, '0')
                .arg(QString::number(Editor1->SelStart(), 16).toUpper(), 8, '0')
                .arg(Editor1->SelCount(), 4, 10, QChar('0'))
                .arg(document->HistoryIndex(), 4, 10, QChar('0'))
                .arg(count, 4, 10, QChar('0'))
                .arg(document->HistoryLimit(), 4, 10, QChar('0')));
        WarnOfRecycling(*document);
    }
    UpdateTitle();
    // Set only while no document is open.
    if (!CurrentDocument()) Editor1->SetEmptyHint(EmptyEditorHint()); // shown only then
    // Once per tick, so a run of caret moves between ticks costs one refresh of each tool.
    RunPendingToolRefreshes();
    UpdateActions();
}

// Told once per remaining count: repeated on every tick, the warning could never be read and
// would wipe every other notification.
void TMainForm::WarnOfRecycling(TStateStream& document) {
    // The warning is the number of changes left when the count is within 10 below the limit,
    // otherwise 0. With limit 100: count 95 gives 5, count 90 gives 0, and count 100 gives 0.
    const int limit = document.HistoryLimit();
    const int count = document.UndoList().Count();
    const TRecyclingWarning warning{&document,
                                    count < limit && count > limit - 10 ? limit - count : 0};
    // The pair holds the document, so switching to another document close to its limit warns
    // again.
    if (warning == FRecyclingWarned) return;
    // A 0 is stored too, so coming back into range later warns again.
    FRecyclingWarned = warning;
    if (warning.second > 0)
        Notify(Tr("intial changes constant recycling starts in %1changes").arg(warning.second));
}

// --- window --------------------------------------------------------------------------------------

void TMainForm::closeEvent(QCloseEvent* event) {
    // Each round closes one document. When the count does not drop, the close was refused, and the
    // window stays open.
    while (DocumentCount() > 0) {
        const int before = DocumentCount();
        ActCloseExecute();
        if (DocumentCount() == before) { // the user kept a document
            event->ignore();
            return;
        }
    }
    // the options and the arrangement in force come back at the next start
    if (!FFolders.AppDataPath.isEmpty()) SaveAtExit();
    // Each built tool window is closed with the main window.
    for (TTemplateWidgetForm* window : FTools.Built())
        window->close();
    event->accept();
}

bool TMainForm::event(QEvent* event) {
    // hints go to the status label, never to tooltips
    if (event->type() == QEvent::StatusTip) {
        // Taken here, so the tip goes no further.
        FLblHints->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::RunScriptFile(const QString& fileName) {
    FScriptHost->RunScriptFile(fileName);
}

} // namespace octaro
