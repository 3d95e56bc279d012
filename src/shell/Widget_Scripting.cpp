/*
 * Lists the script files of the host's folder and runs, checks or edits the selected one through
 * the host's callbacks. A check reads the file, compiles it with the shared engine and copies the
 * engine's log into a four-column grid, then clears the engine's log. The grid keeps those rows
 * until the next check. Status tips that reach this widget are emitted as HintChanged and go no
 * further. The two free functions choose between the desktop's own file opener and an editor
 * program started directly.
 */
#include "Widget_Scripting.h"

#include "Main_CommonTypes.h"
#include "Quillet2.h"
#include "ScriptText.h"
#include "Translate.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>

namespace octaro {

namespace {

// A named push button whose hint is its status tip, so the hint travels as a status-tip event.
QPushButton* MakeButton(const char* name, const QString& caption, const QString& hint,
                        QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setStatusTip(hint);
    return button;
}

// Takes the length from the view, so the log text does not need a terminating null; AnsiText does
// the byte-to-text conversion.
QString LogText(std::string_view text) {
    return AnsiText(QByteArray(text.data(), qsizetype(text.size())));
}

} // namespace

// The panes are built before the connections because the builders create the buttons and the list
// that the connections use. A double click on a script runs it, just as Button2 does.
TScriptingWidgetForm::TScriptingWidgetForm(THost host, script::TQuillet& engine, QWidget* parent)
    : QWidget(parent), FHost(std::move(host)), FEngine(engine) {
    setObjectName("ScriptingWidgetForm");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName("Splitter");
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(BuildScriptsPane());
    splitter->addWidget(BuildMessageGrid());
    // With equal stretch factors, extra height is shared evenly between the script pane and the
    // message grid.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);
    connect(Button1, &QPushButton::clicked, this, &TScriptingWidgetForm::ReFreshScriptList);
    connect(Button2, &QPushButton::clicked, this, &TScriptingWidgetForm::Button2Click);
    connect(ListScripts, &QListWidget::itemDoubleClicked, this,
            &TScriptingWidgetForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TScriptingWidgetForm::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TScriptingWidgetForm::Button4Click);
}

QWidget* TScriptingWidgetForm::BuildScriptsPane() {
    auto* pane = new QWidget(this);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    ListScripts = new QListWidget(pane);
    ListScripts->setObjectName("ListScripts");
    ListScripts->setStatusTip("avalaible script. Double click to execute directly");
    Button1 = MakeButton("Button1", "Refresh list", "scan for new scripts", pane);
    Button2 = MakeButton("Button2", "Run script", "execute selected script", pane);
    Button4 = MakeButton("Button4", "Edit script in external editor",
                         "edit selected script in a pre-defined editor", pane);
    Button3 = MakeButton("Button3", "Syntax and compilation check",
                         "check if the script can be executed", pane);
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    row->addWidget(Button1);
    row->addWidget(Button2);
    layout->addWidget(ListScripts, 1);
    layout->addLayout(row);
    // In the layout, the edit button (Button4) sits above the check button (Button3).
    layout->addWidget(Button4);
    layout->addWidget(Button3);
    return pane;
}

QTableWidget* TScriptingWidgetForm::BuildMessageGrid() {
    // Starts with no rows. The four columns hold the line, the column, the message, and the detail
    // plus extra text.
    List = new QTableWidget(0, 4, this);
    List->setObjectName("List");
    List->setHorizontalHeaderLabels(
        {Tr("Line#"), Tr("Char#"), Tr("message"), Tr("other informations")});
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->verticalHeader()->hide();
    // one line per log line, however long: the hint shows the whole text
    List->setWordWrap(false);
    // Each row is the font height plus 4 pixels, enough for one unwrapped line.
    List->verticalHeader()->setDefaultSectionSize(List->fontMetrics().height() + 4);
    List->horizontalHeader()->setStretchLastSection(true);
    List->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    List->setColumnWidth(0, 40);
    List->setColumnWidth(1, 40);
    List->setColumnWidth(2, 150);
    List->setMouseTracking(true);
    // long log texts are read in the hint of the cell under the mouse
    connect(List, &QTableWidget::cellEntered, this, [this](int row, int column) {
        const QTableWidgetItem* item = List->item(row, column);
        // An empty cell clears the tip. The event goes to the viewport so that it can travel up
        // the parent chain to this widget's event().
        List->setStatusTip(item ? item->text() : QString());
        QStatusTipEvent hint(List->statusTip());
        QCoreApplication::sendEvent(List->viewport(), &hint);
    });
    return List;
}

bool TScriptingWidgetForm::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // Accepting the event here keeps it from reaching any parent. The main window gets the
        // text through the signal instead.
        emit HintChanged(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QWidget::event(event);
}

void TScriptingWidgetForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ReFreshScriptList();
}

void TScriptingWidgetForm::ReFreshScriptList() {
    ListScripts->clear();
    const QString folder = FHost.Folder();
    // An empty folder leaves the list empty, and no folder is created.
    if (folder.isEmpty()) return;
    // the folder is where users put their scripts: a missing one is made, not reported
    QDir().mkpath(folder);
    // Sorted by name, with sub-folders left out.
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        ListScripts->addItem(name);
}

QString TScriptingWidgetForm::SelectedName() const {
    const QList<QListWidgetItem*> selected = ListScripts->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void TScriptingWidgetForm::Button2Click() {
    const QString name = SelectedName();
    // With no selection, nothing runs.
    if (!name.isEmpty()) FHost.Run(FHost.Folder() + "/" + name);
}

void TScriptingWidgetForm::Button3Click() {
    const QString name = SelectedName();
    if (name.isEmpty()) return;
    std::string text;
    // The path is converted with the file system's local encoding. A read failure is shown in the
    // error box, and the check stops there with the grid unchanged.
    try {
        text = script::LoadScriptFile(QFile::encodeName(FHost.Folder() + "/" + name).toStdString());
    } catch (const std::exception& error) {
        FHost.Error(QString::fromLocal8Bit(error.what()));
        return;
    }
    // The grid is filled whether or not the compile succeeded, so it shows the errors of a failed
    // check.
    const bool valid = FEngine.Compile(text);
    FillMessageGrid();
    if (valid)
        FHost.Info(Tr("\"%1\" is a valid script").arg(name));
    else
        FHost.Error(Tr("\"%1\" contains errors and cannot be executed").arg(name));
    // the rows stay; the compiled script stays until the next compile or run
    FEngine.ClearLog();
}

void TScriptingWidgetForm::FillMessageGrid() {
    const auto& log = FEngine.Log();
    // Setting the row count to the log size drops rows left from an earlier check. An empty log
    // empties the grid.
    List->setRowCount(int(log.size()));
    int row = 0;
    for (const script::TLogLine& line : log) {
        // The last column joins the detail and the extra text with two spaces.
        const QString cells[] = {QString::number(line.Position.Line),
                                 QString::number(line.Position.Column), LogText(line.Message()),
                                 LogText(line.Detail()) + "  " + LogText(line.Extra())};
        for (int column = 0; column < 4; ++column)
            List->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
}

void TScriptingWidgetForm::Button4Click() {
    const QString name = SelectedName();
    if (!name.isEmpty()) FHost.Edit(FHost.Folder() + "/" + name);
}

bool IsDesktopTextEditor(const QString& editor) {
    // a path of the other platform keeps its backslashes here
    const QString program = editor.section('/', -1).section('\\', -1);
    return program.isEmpty() || program.compare("notepad.exe", Qt::CaseInsensitive) == 0;
}

bool OpenInExternalEditor(const QString& editor, const QString& path) {
    // The desktop's handler opens the file as a local URL. Any other editor is started detached
    // with the path as its only argument, and the result tells whether it started.
    if (IsDesktopTextEditor(editor)) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return QProcess::startDetached(editor, {path});
}

} // namespace octaro
