/*
 * Builds the options window. A category list on the left switches a stack of panels, and each
 * panel is built by its own method. Option and log check boxes are generated from the spec tables
 * and carry their number in a "Tag" property, which the change handlers and lookups read back.
 * FormShow runs each time the window opens: it snapshots the live option set and log level, which
 * BtnCancelClick restores, and syncs the boxes with their signals blocked. Every other change
 * reaches the main form at once, so confirming only closes the window.
 */
#include "Widget_Options.h"

#include "GroupBox.h"
#include "MainActions.h"
#include "MainUnit.h"
#include "NamedControl.h"
#include "OptionLimits.h"
#include "OptionsEditorPage.h"
#include "OptionsShortcutsPage.h"
#include "VisualStyles.h"
#include "vgHexEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace octaro {

namespace {

// the panel groups the option check boxes sit in
enum TOptionGroup { ogApplication, ogWidgetsVisual, ogWidgetsAuto, ogHistory };

// One check box of the options panels: its object name, caption, status hint, bit number in the
// option set and the group box it goes in.
struct TOptionSpec {
    const char* Name;
    const char* Text;
    const char* Hint;
    int Member; // its number in the option set
    TOptionGroup Group;
};

// Table order sets the order of the boxes within each group. Member numbers are bit positions, so
// "ChkFocus" with 5 stands for option bit 1 << 5 = 32.
const TOptionSpec OptionSpecs[] = {
    {"ChkFocus", "Focus effect", "draw the glow effect around controls", 5, ogApplication},
    {"ChkDragFile", "Allow editor file dropping",
     "allow file(s) to be dragged from a third party application to the editor", 8, ogApplication},
    {"ChkDragStreamDisk", "Open droped files in file streams",
     "dropped files won't be loaded in memory but in a direct from disk stream", 9, ogApplication},
    {"ChkNotify", "Dynamic notifier", "displays a small message to confirm each application action",
     7, ogApplication},
    {"ChkAnimateCaret", "Animated carets",
     "set carets animation state for each text editor/text fields", 10, ogApplication},
    {"ChkWidgetAnim", "Animated collapsing", "allows wigets to animate their collapsing", 4,
     ogWidgetsVisual},
    {"ChkWidgetOnTop", "Always on top", "", 6, ogWidgetsVisual},
    {"ChkAutoInspect", "Interpreter auto update",
     "allow the interpreter to automatically update the values", 1, ogWidgetsAuto},
    {"ChkAutoHistory", "Undo history auto update", "", 2, ogWidgetsAuto},
    {"ChkAutoBitRead", "Bit editor auto update", "", 3, ogWidgetsAuto},
    {"ChkPurgeHistoryOnSave", "Purge history on save",
     "delete changes history on save, only applicable to document loaded in memory", 0, ogHistory},
};

// One logging check box of the engine panel, tied to one log category of the script engine.
struct TLogSpec {
    const char* Name;
    const char* Text;
    const char* Hint;
    script::TLogCat Category;
};

// Each box stores its category as an int tag, and LogCategoryChange acts only on tags from 0 to 7.
const TLogSpec LogSpecs[] = {
    {"ChkLogTokens", "Log parser tokens", "add a log line for every tokens found by the parser",
     script::lcTokens},
    {"ChkLogNewData", "Log data creation", "add a log line when the engine create a new variable",
     script::lcNewData},
    {"ChkLogErrors", "Log errors", "add a log line when the parser find a syntaxic error",
     script::lcErrors},
    {"ChkLogNewArg", "Log function argument linking",
     "add a log line when the engine links an argument to a function", script::lcNewArg},
    {"ChkLogNewFunction", "Log function creation",
     "add a log line when the engine add a function on the stack", script::lcNewFunction},
};

// The display texts of the style list, one per row. ListStyleChange and FormShow pair a row with
// VisualStyleNames by its index, not by this text.
const char* const StyleItems[] = {"Adobe AIR - style",    "Apple - MAC OS - style",
                                  "Bee style ( default)", "Extreme style",
                                  "Flat style ( Blend )", "Microsot VISTA - style"};

// a member number above the set's 16 is no option
TOctaroOption OptionOfMember(int member) {
    // Example: member 5 gives 1 << 5 = 32, while member 16 or -1 gives 0, which OptionChange then
    // ignores.
    return TOctaroOption(member >= 0 && member < 16 ? 1 << member : 0);
}

// The dynamic property under which each check box keeps its member or category number.
const char* const TagProperty = "Tag";

// The slider starts at the live value, which the settings file or the slider itself sets later.
QSlider* HistorySlider(const char* name, const QString& hint, const TSliderRange& range,
                       int value) {
    // Slider positions are ticks from 0 to SliderTickCount(range). SliderTicks maps a value onto
    // them here, and SliderValue maps a tick back in the labels and change handlers.
    auto* slider = Named(new QSlider(Qt::Horizontal), name, hint);
    slider->setRange(0, SliderTickCount(range));
    slider->setValue(SliderTicks(range, value));
    return slider;
}

QLabel* ValueLabel(const char* name) {
    auto* label = Named(new QLabel, name);
    // The fixed minimum width keeps the label from resizing, and the slider beside it from moving,
    // as the number of digits changes.
    label->setMinimumWidth(44);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

TOptionsWidgetForm::TOptionsWidgetForm(TMainForm& main, QWidget* parent)
    : QWidget(parent), FMain(main) {
    setObjectName("OptionsWidgetForm");
    CatSel = Named(new QListWidget, "CatSel");
    CatSel->setFixedWidth(130);
    Panels = new QStackedWidget;
    // FocusedEditor's result is dereferenced, so an editor must be focused when this form is
    // built.
    EditorPage = new TOptionsEditorPage(*FMain.FocusedEditor());
    // The shortcuts page gets two callbacks: one lists each action of ActionTable with its default
    // shortcut parsed from portable text, the other reports errors through the main form.
    ShortcutsPage = new TOptionsShortcutsPage(
        [this] {
            std::vector<TOptionsShortcutsPage::TRow> rows;
            for (const TActionSpec& spec : ActionTable())
                rows.push_back({FMain.Action(spec.Name),
                                QKeySequence(spec.Shortcut, QKeySequence::PortableText)});
            return rows;
        },
        [this](const QString& text) { FMain.ShowError(text); });
    // Each category adds one list row and one stacked panel in the same call, so a row's index
    // equals its panel's index, which the connect below relies on.
    AddCategory("Application", "select the application settings panel", ApplicationPanel());
    AddCategory("Widgets", "select the widgets settings panel", WidgetsPanel());
    AddCategory("Editor visual", "select the editor settings panel", EditorPage);
    AddCategory("QUILLET engine", "select the scripting settings panel", EnginePanel());
    AddCategory("Shortcuts", "select the shortcuts settings panel", ShortcutsPage);
    AddCategory("Documents", "", DocumentsPanel());
    connect(CatSel, &QListWidget::currentRowChanged, Panels, &QStackedWidget::setCurrentIndex);
    BtnCancel = Named(new QPushButton("Cancel and restore"), "BtnCancel",
                      "recover previous application state and close the option editor");
    BtnConfirm = Named(new QPushButton("Confirm and close"), "BtnConfirm");
    connect(BtnCancel, &QPushButton::clicked, this, &TOptionsWidgetForm::BtnCancelClick);
    connect(BtnConfirm, &QPushButton::clicked, this, &TOptionsWidgetForm::BtnConfirmClick);
    auto* panes = new QHBoxLayout;
    panes->addWidget(CatSel);
    panes->addWidget(Panels, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnCancel);
    buttons->addWidget(BtnConfirm);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(panes, 1);
    layout->addLayout(buttons);
}

void TOptionsWidgetForm::AddCategory(const QString& name, const QString& hint, QWidget* panel) {
    auto* item = new QListWidgetItem(name, CatSel);
    item->setStatusTip(hint);
    item->setSizeHint(QSize(0, 24));
    Panels->addWidget(panel);
}

QWidget* TOptionsWidgetForm::OptionGroup(const QString& title, int group) {
    auto* boxes = new QVBoxLayout;
    for (const TOptionSpec& spec : OptionSpecs) {
        if (spec.Group != group) continue;
        auto* box = Named(new QCheckBox(spec.Text), spec.Name, spec.Hint);
        // The member number travels on the box itself, so OptionChange and OptionBox can find the
        // option without a separate map.
        box->setProperty(TagProperty, spec.Member);
        // The box starts from the default option set; FormShow later replaces this with the live
        // set.
        box->setChecked(kDefaultOctaroOptions.testFlag(OptionOfMember(spec.Member)));
        // Capturing the box lets one handler serve every option box.
        connect(box, &QCheckBox::toggled, this, [this, box] { OptionChange(box); });
        FOptionBoxes << box;
        boxes->addWidget(box);
    }
    return Grouped(title, boxes);
}

QWidget* TOptionsWidgetForm::ApplicationPanel() {
    ListStyle = Named(new QListWidget, "ListStyle");
    ListStyle->setAlternatingRowColors(true);
    for (const char* text : StyleItems)
        (new QListWidgetItem(text, ListStyle))->setSizeHint(QSize(0, 19));
    connect(ListStyle, &QListWidget::currentRowChanged, this, &TOptionsWidgetForm::ListStyleChange);
    auto* style = new QVBoxLayout;
    style->addWidget(ListStyle);
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(OptionGroup("Applications options", ogApplication));
    layout->addWidget(Grouped("visual style", style), 1);
    return panel;
}

QWidget* TOptionsWidgetForm::WidgetsPanel() {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(OptionGroup("Widgets visual", ogWidgetsVisual));
    layout->addWidget(OptionGroup("Widgets automatic features", ogWidgetsAuto));
    layout->addStretch();
    return panel;
}

QWidget* TOptionsWidgetForm::EnginePanel() {
    auto* logs = new QVBoxLayout;
    for (const TLogSpec& spec : LogSpecs) {
        auto* box = Named(new QCheckBox(spec.Text), spec.Name, spec.Hint);
        box->setProperty(TagProperty, int(spec.Category));
        connect(box, &QCheckBox::toggled, this, [this, box] { LogCategoryChange(box); });
        FLogBoxes << box;
        logs->addWidget(box);
    }
    Txtpath = Named(new QLineEdit, "Txtpath");
    // The filter lets eventFilter check the path when the mouse leaves the box, and returnPressed
    // checks it as well.
    Txtpath->installEventFilter(this);
    connect(Txtpath, &QLineEdit::returnPressed, this, &TOptionsWidgetForm::TxtpathCheck);
    BtnSel =
        Named(new QPushButton("Select..."), "BtnSel", "select the external script editor filename");
    connect(BtnSel, &QPushButton::clicked, this, &TOptionsWidgetForm::BtnSelClick);
    auto* editor = new QHBoxLayout;
    editor->addWidget(Txtpath, 1);
    editor->addWidget(BtnSel);
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Grouped("QUILLET logging category", logs));
    layout->addWidget(Grouped("Script editor", editor));
    layout->addStretch();
    return panel;
}

QWidget* TOptionsWidgetForm::DocumentsPanel() {
    // Both sliders start at the main form's current history limits.
    TrkHistStep = HistorySlider("TrkHistStep", "maximal number of avalaible undo/redo",
                                HistoryLimitRange, FMain.CommonHistoryLimit());
    TrkHistGroupThresh = HistorySlider(
        "TrkHistGroupThresh", "don't create undo if change position is less than this value",
        GroupThreshRange, FMain.CommonGroupThresh());
    LblHistStep = ValueLabel("LblHistStep");
    LblHistGroupThresh = ValueLabel("LblHistGroupThresh");
    LblHistStep->setText(QString::number(SliderValue(HistoryLimitRange, TrkHistStep->value())));
    LblHistGroupThresh->setText(
        QString::number(SliderValue(GroupThreshRange, TrkHistGroupThresh->value())));
    // The handlers are connected after HistorySlider has set each value, so building the panel
    // sends nothing to the main form; for the same reason the labels are filled just above.
    connect(TrkHistStep, &QSlider::valueChanged, this, &TOptionsWidgetForm::TrkHistStepChange);
    connect(TrkHistGroupThresh, &QSlider::valueChanged, this,
            &TOptionsWidgetForm::TrkHistGroupThreshChange);
    auto* history = new QGridLayout;
    history->addWidget(new QLabel("Max steps"), 0, 0);
    history->addWidget(TrkHistStep, 0, 1);
    history->addWidget(LblHistStep, 0, 2);
    history->addWidget(new QLabel("Position grouping threshold"), 1, 0);
    history->addWidget(TrkHistGroupThresh, 1, 1);
    history->addWidget(LblHistGroupThresh, 1, 2);
    // The casts rely on OptionGroup returning a QGroupBox laid out by a QVBoxLayout. Inserting at
    // 0 puts the sliders above the History check box.
    auto* boxes = qobject_cast<QGroupBox*>(OptionGroup("History", ogHistory));
    static_cast<QVBoxLayout*>(boxes->layout())->insertLayout(0, history);
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(boxes);
    layout->addStretch();
    return panel;
}

// Linear search over the option boxes; gives nullptr when no box carries that option.
QCheckBox* TOptionsWidgetForm::OptionBox(TOctaroOption option) const {
    for (QCheckBox* box : FOptionBoxes)
        if (OptionOfMember(box->property(TagProperty).toInt()) == option) return box;
    return nullptr;
}

// Same search over the log boxes by category number; nullptr when none matches.
QCheckBox* TOptionsWidgetForm::LogBox(script::TLogCat category) const {
    for (QCheckBox* box : FLogBoxes)
        if (box->property(TagProperty).toInt() == int(category)) return box;
    return nullptr;
}

void TOptionsWidgetForm::FormShow() {
    // The snapshot is taken at every opening, so cancelling restores the state from the last
    // opening, not from program start.
    FSavedOptions = FMain.OctaroOptions();
    FSavedLogLevel = FMain.ScriptHost().Engine().LogLevel();
    Txtpath->setText(FMain.ExternalScriptEditor());
    EditorPage->FormShow();
    ShortcutsPage->FormShow();
    // the boxes now match the live values: their handlers would change nothing
    for (QCheckBox* box : FLogBoxes) {
        QSignalBlocker block(box);
        box->setChecked(
            FSavedLogLevel.Contains(script::TLogCat(box->property(TagProperty).toInt())));
    }
    for (QCheckBox* box : FOptionBoxes) {
        QSignalBlocker block(box);
        box->setChecked(FSavedOptions.testFlag(OptionOfMember(box->property(TagProperty).toInt())));
    }
    {
        QSignalBlocker block(ListStyle);
        // VisualStyleIndex gives -1 for an unknown name, which leaves the list with no current
        // row.
        ListStyle->setCurrentRow(VisualStyleIndex(FMain.VisualStyleName()));
    }
    // The first opening shows the first category, and later openings keep the category last
    // viewed.
    if (CatSel->currentRow() < 0) CatSel->setCurrentRow(0);
}

// Signals are not blocked, so a changed tick runs the change handlers, which update the labels and
// send the values to the main form again.
void TOptionsWidgetForm::SetHistorySliders(int limit, int thresh) {
    TrkHistStep->setValue(SliderTicks(HistoryLimitRange, limit));
    TrkHistGroupThresh->setValue(SliderTicks(GroupThreshRange, thresh));
}

void TOptionsWidgetForm::OptionChange(QCheckBox* box) {
    const TOctaroOption option = OptionOfMember(box->property(TagProperty).toInt());
    // An option of 0, from a member number out of range, is ignored.
    if (option != 0) FMain.SetOctaroOption(option, box->isChecked());
}

void TOptionsWidgetForm::LogCategoryChange(QCheckBox* box) {
    const int member = box->property(TagProperty).toInt();
    // Category numbers outside 0 to 7 leave the log level unchanged.
    if (member < 0 || member > 7) return;
    // The level is read, one category is toggled, and the whole level is set back, so the other
    // categories keep their state.
    script::TQuillet& engine = FMain.ScriptHost().Engine();
    script::TLogLevel level = engine.LogLevel();
    if (box->isChecked())
        level.Include(script::TLogCat(member));
    else
        level.Exclude(script::TLogCat(member));
    engine.SetLogLevel(level);
}

void TOptionsWidgetForm::ListStyleChange() {
    const int index = ListStyle->currentRow();
    // The -1 of a cleared selection ends here without any change.
    if (index < 0 || index >= int(VisualStyleNames.size())) return;
    FMain.SetVisualStyleName(VisualStyleNames[size_t(index)]);
    // Repaints the focused editor so the new style shows at once.
    FMain.FocusedEditor()->Repaint();
}

bool TOptionsWidgetForm::eventFilter(QObject* watched, QEvent* event) {
    // The path is checked whenever the mouse leaves the box, so a typed path takes effect without
    // pressing Return.
    if (watched == Txtpath && event->type() == QEvent::Leave) TxtpathCheck();
    return QWidget::eventFilter(watched, event);
}

void TOptionsWidgetForm::TxtpathCheck() {
    // an empty box stands for the desktop's text editor, which is always there
    const QString path = Txtpath->text();
    // A path that names no existing file clears the box, and the empty text is what gets stored
    // below.
    if (!path.isEmpty() && !QFileInfo(path).isFile()) {
        Txtpath->clear();
        FMain.ShowError(
            "the editor application does not exist, it has been set on Windows notepad");
    }
    FMain.SetExternalScriptEditor(Txtpath->text());
}

void TOptionsWidgetForm::BtnSelClick() {
    // An empty result leaves the stored editor and the box as they were.
    const QString path = FMain.AskOpenFileName("Select...");
    if (path.isEmpty()) return;
    FMain.SetExternalScriptEditor(path);
    Txtpath->setText(path);
}

void TOptionsWidgetForm::TrkHistStepChange() {
    // Every slider move sends the converted value to the main form at once, not on confirm.
    const int limit = int(SliderValue(HistoryLimitRange, TrkHistStep->value()));
    LblHistStep->setText(QString::number(limit));
    FMain.SetHistoryLimit(limit);
}

void TOptionsWidgetForm::TrkHistGroupThreshChange() {
    const int thresh = int(SliderValue(GroupThreshRange, TrkHistGroupThresh->value()));
    LblHistGroupThresh->setText(QString::number(thresh));
    FMain.SetGroupThresh(thresh);
}

void TOptionsWidgetForm::BtnCancelClick() {
    // the check boxes keep what the user gave them until the window is shown again
    FMain.SetOctaroOptions(FSavedOptions);
    FMain.ScriptHost().Engine().SetLogLevel(FSavedLogLevel);
    EditorPage->Restore();
    window()->close();
}

void TOptionsWidgetForm::BtnConfirmClick() {
    // All changes are already live, so confirming needs no step of its own.
    window()->close();
}

} // namespace octaro
