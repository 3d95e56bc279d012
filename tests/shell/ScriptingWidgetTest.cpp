// The "QUILLET Scripts" widget in the main window, driven with the mouse: the scripts folder's
// list, the check with its message grid and boxes, runs on the current document, and the
// external editor started with the script's path.
#include "MainFormTesting.h"
#include "MainUnit.h"
#include "Widget_Scripting.h"
#include "Widget_Template.h"
#include "vgCustomClasses.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace octaro;
using octaro::test::DocumentBytes;
using octaro::test::TScriptedDialogs;

namespace {

// Reads the second byte and writes it over the first, journalled: "ABCD" becomes "BBCD".
const QByteArray CopySecondByteOverFirst =
    "SCRIPT/\r\nDECLARATION\r\nVAR SINT32 A;\r\nIMPLEMENTATION\r\n"
    "Mov(1, SCRIPT.POSITION)\r\nCallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_SEEK)\r\n"
    "Mov(1, SCRIPT.DATASIZE)\r\nCallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_READ)\r\n"
    "Mov(0, SCRIPT.POSITION)\r\nCallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_SEEK)\r\n"
    "Mov(1, SCRIPT.CREATEUNDO)\r\nCallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_OVERWRITE)\r\n"
    "SCRIPT\\";

// An argument nobody declared, on line 4 counted from 0; LF line ends, as many editors save.
const QByteArray UndeclaredArgument = "SCRIPT/\nDECLARATION\nVAR SINT32 A;\nIMPLEMENTATION\n"
                                      "Inc(NOPE)\nSCRIPT\\\n";

// Collects the text of every column in one row, with an empty string where a cell has no item, so
// a row can be compared with a plain list without null checks.
QStringList Row(const QTableWidget& grid, int row) {
    QStringList cells;
    for (int column = 0; column < grid.columnCount(); ++column)
        cells << (grid.item(row, column) ? grid.item(row, column)->text() : QString());
    return cells;
}

} // namespace

// Each test gets a new main window from init and loses it in cleanup; Dir lives for the whole run,
// so files written in one test stay in the folders for the next unless init removes them.
class ScriptingWidgetTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    // Set by NewMainForm in init; records the error and info messages the window would have shown,
    // so tests read them instead of closing dialogs.
    TScriptedDialogs* Dialogs = nullptr;
    // Owned here; resetting it in cleanup destroys the window, and Form then dangles until the
    // next init.
    std::unique_ptr<TMainForm> Main;
    // Not owned: the content widget lives inside Main's floating window.
    TScriptingWidgetForm* Form = nullptr;

    // AppDocsPath points inside Dir, because initTestCase redirects the application folders there.
    QString ScriptsFolder() const { return Main->Folders().AppDocsPath + "/Scripts"; }
    // Writes straight to disk, so the widget's list shows the file only after a refresh with
    // Button1; the full path is returned for comparing with what the editor or a message receives.
    QString AddScript(const QString& name, const QByteArray& text) {
        const QString path = ScriptsFolder() + "/" + name;
        test::WriteAll(path, text);
        return path;
    }
    // As a user picks a script: refresh, then a click on its row.
    void ClickScript(const QString& name) {
        // Button1 refreshes the list; without it a script added after init is not in it.
        QTest::mouseClick(Form->Button1, Qt::LeftButton);
        // Exactly one match is required, so a wrong or doubled name fails here rather than during
        // a later click.
        const QList<QListWidgetItem*> found = Form->ListScripts->findItems(name, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // List items are not widgets: the click goes to the viewport at the centre of the item's
        // rectangle.
        const QRect rect = Form->ListScripts->visualItemRect(found.first());
        QTest::mouseClick(Form->ListScripts->viewport(), Qt::LeftButton, {}, rect.center());
        // Run, check and edit act on the selection, so the helper proves the click selected the
        // row.
        QCOMPARE(Form->ListScripts->selectedItems(), found);
    }

private slots:
    // Runs once for all tests: every folder the window uses is placed inside the temporary Dir.
    void initTestCase() { test::UseFoldersIn(Dir); }
    void init() {
        Main = test::NewMainForm(Dialogs);
        Main->Updater(); // the deferred start-up finds the folders
        // Dir is shared across tests, so scripts from an earlier test would otherwise appear in
        // this test's list.
        QDir(ScriptsFolder()).removeRecursively();
        // the command shows the widget: it is in no arrangement of its own
        Main->Action(ActWidgetScripting)->trigger();
        // The window must be exposed before QTest mouse clicks can reach its buttons.
        TTemplateWidgetForm* window = Main->WidgetWindow("ID_SCRIPT");
        QVERIFY(window && window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // qobject_cast yields null if the content has another type, and the QVERIFY below stops
        // the test then.
        Form = qobject_cast<TScriptingWidgetForm*>(Main->WidgetContent("ID_SCRIPT"));
        QVERIFY(Form);
    }
    void cleanup() { Main.reset(); }

    // With no folder, a refresh creates the scripts folder and leaves the list empty.
    void theListHoldsTheFilesOfTheScriptsFolder() {
        // action: the folder is missing
        QTest::mouseClick(Form->Button1, Qt::LeftButton);
        // check: made, and empty
        QVERIFY(QFileInfo(ScriptsFolder()).isDir());
        QCOMPARE(Form->ListScripts->count(), 0);

        // Empty files are enough because only names are listed; b is written before a, and a
        // folder named like a script is added.
        AddScript("b.q", "");
        AddScript("a.q", "");
        QVERIFY(QDir(ScriptsFolder()).mkdir("sub.q"));
        // action
        QTest::mouseClick(Form->Button1, Qt::LeftButton);
        // check: the folder is no script
        QStringList names;
        for (int i = 0; i < Form->ListScripts->count(); ++i)
            names << Form->ListScripts->item(i)->text();
        // The folder is left out, and the names come sorted even though b.q was written first.
        QCOMPARE(names, (QStringList{"a.q", "b.q"}));
    }

    // Checking a script with an undeclared argument fills the grid and reports an error; checking
    // a valid one afterwards shows only its own log and an info message.
    void theCheckFillsTheGridAndTellsTheOutcome() {
        AddScript("bad.q", UndeclaredArgument);
        ClickScript("bad.q");
        // action
        QTest::mouseClick(Form->Button3, Qt::LeftButton);
        // check
        QStringList headers;
        for (int column = 0; column < Form->List->columnCount(); ++column)
            headers << Form->List->horizontalHeaderItem(column)->text();
        QCOMPARE(headers, (QStringList{"Line#", "Char#", "message", "other informations"}));
        QStringList errors;
        for (int row = 0; row < Form->List->rowCount(); ++row)
            if (Row(*Form->List, row)[2].startsWith("ERROR_")) errors << Row(*Form->List, row)[0];
        QCOMPARE(errors, QStringList{"4"});
        // the line and column counted in the line, the texts joined by two blanks
        QCOMPARE(Row(*Form->List, 1),
                 (QStringList{"4", "9", "ERROR_IMPL_02: invalid argument, argument is not declared",
                              "NOPE  "}));
        // The message names the script by its file name, not its path.
        QCOMPARE(Dialogs->Errors, QStringList{"\"bad.q\" contains errors and cannot be executed"});
        QCOMPARE(Dialogs->Infos, QStringList());
        // the log is emptied, the grid keeps its rows
        QVERIFY(Main->ScriptHost().Engine().Log().empty());
        QVERIFY(Form->List->rowCount() > 0);

        // Errors is cleared so the second check's messages are judged on their own; Infos is still
        // empty from the failed check.
        AddScript("good.q", CopySecondByteOverFirst);
        ClickScript("good.q");
        Dialogs->Errors.clear();
        // action
        QTest::mouseClick(Form->Button3, Qt::LeftButton);
        // check: the new log only, without an error
        QVERIFY(Form->List->rowCount() > 0);
        // On failure, the whole offending row is printed, joined with " | ".
        for (int row = 0; row < Form->List->rowCount(); ++row)
            QVERIFY2(!Row(*Form->List, row)[2].startsWith("ERROR_"),
                     qPrintable(Row(*Form->List, row).join(" | ")));
        // The first row now comes from good.q, so no rows from bad.q remain above it.
        QCOMPARE(Row(*Form->List, 0),
                 (QStringList{"4", "4", "function keyword", "MOV  function 0"}));
        QCOMPARE(Dialogs->Infos, QStringList{"\"good.q\" is a valid script"});
        QCOMPARE(Dialogs->Errors, QStringList());
    }

    void theGridsHintIsTheCellUnderTheMouse() {
        AddScript("bad.q", UndeclaredArgument);
        ClickScript("bad.q");
        QTest::mouseClick(Form->Button3, Qt::LeftButton);
        // Hinting the last row proves more than hinting row 0; the QVERIFY guards against item()
        // returning null on an empty grid.
        const int last = Form->List->rowCount() - 1;
        QVERIFY(last >= 0);
        // action
        const QRect cell = Form->List->visualItemRect(Form->List->item(last, 2));
        // sent to the grid itself: offscreen, a moved cursor may land on another window
        QMouseEvent move(QEvent::MouseMove, cell.center(),
                         Form->List->viewport()->mapToGlobal(cell.center()), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers the move event at once, so the hint can be read on the next line
        // without waiting.
        QCoreApplication::sendEvent(Form->List->viewport(), &move);
        // check
        QCOMPARE(Main->LblHints()->text(), Form->List->item(last, 2)->text());
    }

    // The same run is done once with the Run button and once by double-clicking the script in the
    // list.
    void runningTheSelectedScriptEditsTheDocument_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("run-button") << false;
        QTest::newRow("double-click-on-the-list") << true;
    }
    void runningTheSelectedScriptEditsTheDocument() {
        QFETCH(bool, doubleClick);
        // The document lives in Dir too, so it is removed together with the other test files.
        const QString file = Dir.filePath("doc.bin");
        test::WriteAll(file, "ABCD");
        QVERIFY(Main->OpenFileInMemory(file));
        AddScript("copy.q", CopySecondByteOverFirst);
        ClickScript("copy.q");
        // action
        if (doubleClick) {
            // Row 0 is copy.q, because init emptied the folder and this is the only script.
            const QRect rect = Form->ListScripts->visualItemRect(Form->ListScripts->item(0));
            QTest::mouseDClick(Form->ListScripts->viewport(), Qt::LeftButton, {}, rect.center());
        } else {
            QTest::mouseClick(Form->Button2, Qt::LeftButton);
        }
        // check
        QCOMPARE(Dialogs->Errors, QStringList());
        // The script copies the second byte over the first: "ABCD" becomes "BBCD".
        QCOMPARE(DocumentBytes(*Main), QByteArray("BBCD"));
        // The actions are updated after the edit before Undo is triggered; trigger() does nothing
        // on a disabled QAction.
        Main->UpdateActions();
        Main->Action(ActUndo)->trigger();
        // The undo works because the script set CREATEUNDO before it overwrote.
        QCOMPARE(DocumentBytes(*Main), QByteArray("ABCD"));
    }

    // A refresh without a click leaves nothing selected, so run and check must change nothing and
    // say nothing.
    void withoutASelectionRunAndCheckDoNothing() {
        const QString file = Dir.filePath("doc.bin");
        test::WriteAll(file, "ABCD");
        QVERIFY(Main->OpenFileInMemory(file));
        AddScript("copy.q", CopySecondByteOverFirst);
        QTest::mouseClick(Form->Button1, Qt::LeftButton);
        QCOMPARE(Form->ListScripts->count(), 1);
        // action
        QTest::mouseClick(Form->Button2, Qt::LeftButton);
        QTest::mouseClick(Form->Button3, Qt::LeftButton);
        // check
        QCOMPARE(DocumentBytes(*Main), QByteArray("ABCD"));
        // Neither the grid nor the dialogs receive anything, and the document keeps its bytes.
        QCOMPARE(Form->List->rowCount(), 0);
        QCOMPARE(Dialogs->Infos + Dialogs->Errors, QStringList());
    }

    // The editor gets the path as one argument, never through a shell that would read it.
    void theExternalEditorGetsThePath() {
        // The fake editor writes its first argument into this file, which is how the test sees
        // what the editor received.
        const QString heard = Dir.filePath("heard");
        const QString editor = Dir.filePath("editor.sh");
        // printf '%s' writes the argument unchanged, with no newline, so the file holds exactly
        // the path.
        test::WriteAll(editor, "#!/bin/sh\nprintf '%s' \"$1\" > '" + heard.toUtf8() + "'\n");
        // Owner execute permission is set so the script can be started directly as a program.
        QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Main->SetExternalScriptEditor(editor);
        // A quote, a $HOME and a semicolon in the name would be split, expanded or cut by a shell,
        // so they only survive if the path is passed as a single argument.
        const QString script = AddScript("it's $HOME; x.q", "");
        ClickScript("it's $HOME; x.q");
        // action
        QTest::mouseClick(Form->Button4, Qt::LeftButton);
        // check
        QTRY_VERIFY(QFileInfo(heard).size() > 0);
        QFile file(heard);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), script);
    }

    void anEditorThatCannotStartIsTold() {
        // An editor path that does not exist makes the start fail, and that failure is reported
        // under the script's full path.
        Main->SetExternalScriptEditor(Dir.filePath("no-such-editor"));
        const QString script = AddScript("x.q", "");
        ClickScript("x.q");
        // action
        QTest::mouseClick(Form->Button4, Qt::LeftButton);
        // check
        QCOMPARE(Dialogs->Errors,
                 QStringList{"Cannot start the script editor for \"" + script + "\""});
    }

    // An empty setting and notepad.exe, in any case and with any folder before it, stand for the
    // desktop's editor; a name that only contains notepad.exe, or a folder named that way, do not.
    void theDesktopsEditorStandsForTheDefaultOne_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("none") << "" << true;
        QTest::newRow("notepad") << "notepad.exe" << true;
        QTest::newRow("notepad-other-platform-path")
            << "C:\\WINDOWS\\system32\\NOTEPAD.EXE" << true;
        QTest::newRow("program") << "/usr/bin/gedit" << false;
        QTest::newRow("program-named-like-notepad") << "/opt/notepad.exe.sh" << false;
        QTest::newRow("notepad-folder-program") << "/opt/notepad.exe/run" << false;
    }
    void theDesktopsEditorStandsForTheDefaultOne() {
        QFETCH(QString, setting);
        QFETCH(bool, desktop);
        QCOMPARE(IsDesktopTextEditor(setting), desktop);
    }

    // Once the widget is docked, the floating window is hidden, and the command does not show it
    // again.
    void aDockedWidgetIsNotShownAgainByItsCommand() {
        TTemplateWidgetForm* window = Main->WidgetWindow("ID_SCRIPT");
        window->Widget->SetAlign(vaBottom);
        Main->RightDockArea()->AddObject(window->Widget);
        QVERIFY(Main->RightDockArea()->HasWidget("ID_SCRIPT"));
        QVERIFY(!window->isVisible());
        // action
        Main->Action(ActWidgetScripting)->trigger();
        // check
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(ScriptingWidgetTest)
#include "ScriptingWidgetTest.moc"
