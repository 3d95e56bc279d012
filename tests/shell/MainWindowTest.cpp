// The main window driven as a user drives it: documents opened, edited, switched, saved and
// closed through its commands, checked by the bytes on disk, the journal and the texts shown.
#include "Bookmarks.h"
#include "FileNameModel.h"
#include "MainFormTesting.h"
#include "MainUnit.h"
#include "StateStreams.h"
#include "Widget_FileExplorer.h"
#include "Widget_ScreenSets.h"
#include "Widget_SlideShow.h"
#include "Widget_Template.h"
#include "Widget_file.h"
#include "platform/File.h"
#include "vgCustomClasses.h"
#include "vgHexEditor.h"
#include "vgMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtEndian>
#include <QtTest>
#include <deque>
#include <functional>
#include <utility>

using namespace octaro;
using octaro::test::MakeFile;
using octaro::test::NewMainForm;
using octaro::test::ReadAll;
using octaro::test::TScriptedDialogs;
using octaro::test::UseFoldersIn;
using octaro::test::WriteAll;

namespace {

// Reads up to count bytes at pos and shrinks the result to what Read returned, so a read running
// past the end gives fewer bytes; the stream's position is moved as a side effect.
QByteArray ReadAt(TStateStream& stream, int64_t pos, int count) {
    QByteArray bytes(count, '\0');
    stream.SetPos(pos);
    bytes.resize(stream.Read(bytes.data(), count));
    return bytes;
}

// An editor cache that keeps its views in memory.
class TMemoryEditorCache : public TEditorCache {
public:
    // Views are keyed by the file name exactly as given, so two spellings of one path are two
    // separate keys.
    QMap<QString, QByteArray> Views;

    bool HasCachedView(const QString& fileName) override { return Views.contains(fileName); }
    // When no view is stored under that name, viewState is left as the caller passed it in.
    void LoadCachedView(const QString& fileName, QByteArray& viewState) override {
        if (Views.contains(fileName)) viewState = Views[fileName];
    }
    // Every save succeeds here and returns an empty string.
    QString SaveCachedView(const QString& fileName, const QByteArray& viewState) override {
        Views[fileName] = viewState;
        return {};
    }
    // ClearCachedViews empties the whole map at once.
    void ClearCachedViews() override { Views.clear(); }
};

// A recent list that records what it is given, as "index: entry".
class TRecordedRecentList : public TMRUList {
public:
    // Each Insert call appends one entry, for example "0: 20" for the search text 20 inserted at
    // the top; theRecentListsTakeFilesAndSearches compares these lists.
    QStringList Inserted;

    void Insert(int index, const QString& entry) override {
        Inserted << QString::number(index) + ": " + entry;
    }
};

// The main window with a hook into the progress of its long operations and a record of every
// notification, for what happens while a command runs and how often the user is told.
class TProbedMainForm : public TMainForm {
public:
    using TMainForm::TMainForm;

    // The hook is swapped out for null before it runs, so it fires at most once; a test can then
    // check that it is empty to prove a progress report happened.
    std::function<void()> OnProgress; // runs once, at the next progress report
    QStringList Notifications;

    // The base report runs first and the hook after it, so input sent from the hook arrives while
    // the long operation is still inside its progress handling.
    void WaitProgress(int64_t done, int64_t total) override {
        TMainForm::WaitProgress(done, total);
        if (auto hook = std::exchange(OnProgress, nullptr)) hook();
    }
    // Every text is recorded before the base class sees it; LastNotification shows only the latest
    // text, so tests that count repeats read Notifications instead.
    void Notify(const QString& text) override {
        Notifications << text;
        TMainForm::Notify(text);
    }
};

// Sends one key press per character, with Qt::Key_unknown and the character as its text and no
// release, straight to the widget; "41" sends '4' then '1', which the hex pane turns into the byte
// 0x41.
void Type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
    }
}

// Bytes as a test spells them: hexadecimal pairs, and texts with their length byte first.
QByteArray H(const char* hex) {
    // QByteArray::fromHex skips characters that are not hex digits, so the spaced pairs used below
    // such as "05 00 00" read as plain bytes.
    return QByteArray::fromHex(hex);
}
QByteArray S(const QByteArray& text) {
    // A length byte followed by the text: S("Top") gives the byte 3 and then "Top".
    return char(text.size()) + text;
}

// One saved widget of a dock area: sizes and place as 80-bit floats in hexadecimal, a place at
// the top of the docker left out.
QByteArray SavedWidget(const char* width, const char* height, const char* top, const char* align,
                       const char* id) {
    // Each property is its name as written by S, a one-byte tag and the value; Top is left out
    // entirely when top is null, and the widget's entry ends with a zero byte.
    return H("01") + S("Width") + H("05") + H(width) + S("Height") + H("05") + H(height) +
           (top ? S("Top") + H("05") + H(top) : QByteArray()) + S("Align") + H("07") + S(align) +
           S("UniqueID") + H("06") + S(id) + S("WidgetClass") + H("06") + S("TvgDockableWidget") +
           H("00");
}

// A dock area of the design, 210 wide and 470 high, with its widgets.
QByteArray DesignedArea(const char* name, const char* align, const char* point, const char* padding,
                        char tabOrder, const QByteArray& widgets) {
    // The area block is the "TPF0" header, the class and component names, then name, tag and value
    // for each property in a fixed order; the widgets follow the 0E tag and are closed by one zero
    // byte and then two more.
    return "TPF0" + S("TvgDockArea") + S(name) +                 //
           S("Align") + H("07") + S(align) +                     //
           S("Position.Point") + H("06") + S(point) +            //
           S("Width") + H("05 00 00 00 00 00 00 00 D2 06 40") +  //
           S("Height") + H("05 00 00 00 00 00 00 00 EB 07 40") + //
           S("Padding.Rect") + H("06") + S(padding) +            //
           S("ClipChildren") + H("09") +                         //
           S("Hint") + H("06") + S("widget docker") +            //
           S("ShowHint") + H("09") +                             //
           S("TabOrder") + H("02") + tabOrder +                  //
           S("AreaDirection") + H("07") + S("adVertical") +      //
           S("Widgets") + H("0E") + widgets + H("00") + H("00 00");
}

} // namespace

// QTest runs every slot on one instance, so Dir and the folders that initTestCase points into it
// are shared by all tests, while init and cleanup give each test its own window.
class MainWindowTest : public QObject {
    Q_OBJECT

    TScriptedDialogs* Dialogs = nullptr;
    std::unique_ptr<TProbedMainForm> Main;
    QTemporaryDir Dir;

    // As the update timer would between two user actions: enabling first, then the command.
    void Run(const char* action) {
        // UpdateActions comes first because triggering a disabled QAction does nothing, and
        // actions are only enabled by that update.
        Main->UpdateActions();
        Main->Action(action)->trigger();
    }
    // 01 02 03 04 05 in memory, with 02 03 04 selected.
    void OpenFiveBytesWithThreeSelected(const QString& name) {
        // With the caret on byte 1 and three bytes selected, the selection is 02 03 04;
        // UpdateActions then enables Copy, Cut and Paste for it.
        Main->OpenFileInMemory(MakeFile(Dir, name, QByteArray("\x01\x02\x03\x04\x05", 5)));
        Main->FocusedEditor()->SetCaretPosition(1);
        Main->FocusedEditor()->SetSelCount(3);
        Main->UpdateActions();
    }
    QByteArray DocumentBytes() { return test::DocumentBytes(*Main); }

private slots:
    // HOME and the XDG folders are redirected before any window exists, so every data and
    // configuration folder of the run lands inside Dir.
    void initTestCase() { UseFoldersIn(Dir); }

    // Dialogs is left pointing at the new window's scripted dialogs, which the window owns.
    void init() { Main = NewMainForm<TProbedMainForm>(Dialogs); }
    // Answers are emptied before the window is destroyed, so any question asked while it closes
    // gets the default Ok; Dialogs points at freed dialogs until the next init.
    void cleanup() {
        Dialogs->Answers.clear();
        Main.reset();
    }

    // A memory document keeps edits in memory: the typed byte is in the document, the file on disk
    // stays all zeros until Save, and Undo becomes available.
    void opensAFileInMemoryAndEditsItUntilSaved() {
        const QString path = MakeFile(Dir, "memory.bin", QByteArray(16, '\0'));
        Dialogs->FileNames = {path};
        Run(ActOpenFileMemory);
        QCOMPARE(Main->DocumentCount(), 1);
        Type(Main->FocusedEditor(), "41");
        QCOMPARE(DocumentBytes().at(0), char(0x41));
        QCOMPARE(ReadAll(path), QByteArray(16, '\0')); // memory documents wait for Save
        // Updater refreshes the status labels; after the two typed digits the caret stands on
        // offset 1.
        Main->Updater();
        QVERIFY(Main->LblEditorInfos()->text().startsWith(
            "OFFS: 0x00000001   SELECTION: 0x00000001\\0000"));
        QVERIFY(Main->Action(ActUndo)->isEnabled());
        Run(ActSave);
        QCOMPARE(ReadAll(path).at(0), char(0x41));
        QCOMPARE(Main->LastNotification(), QString("document saved"));
    }

    // A document opened from disk writes each edit through at once, so Save only tells the user
    // that with an information box.
    void opensAFileFromDiskAndWritesAtOnce() {
        const QString path = MakeFile(Dir, "disk.bin", QByteArray(8, '\x11'));
        Dialogs->FileNames = {path};
        Run(ActOpenFileStandard);
        Type(Main->FocusedEditor(), "FF");
        QCOMPARE(ReadAll(path).at(0), char(0xFF));
        Run(ActSave);
        QCOMPARE(Dialogs->Infos,
                 QStringList{"current editor changes are directly written to the disk"});
    }

    // Both open paths return false for a missing file and for a folder, and each failure raises
    // its own error box, two in all.
    void anUnreadableFileIsReported() {
        QVERIFY(!Main->OpenFileInMemory(Dir.filePath("missing.bin")));
        QVERIFY(!Main->OpenFileFromDiskStandard(Dir.path())); // a folder is no file
        QCOMPARE(Main->DocumentCount(), 0);
        QCOMPARE(Dialogs->Errors.size(), 2);
        QVERIFY(Dialogs->Errors[0].endsWith("\" has not been opened"));
    }

    // The second open of the same path still adds a document, and the window only notifies;
    // QuotedName ends in a space, which is why the texts are joined without one.
    void openingTheSamePathTwiceNotifiesOnce() {
        const QString path = MakeFile(Dir, "twice.bin", "abc");
        QVERIFY(Main->OpenFileInMemory(path));
        QVERIFY(Main->OpenFileFromDiskStandard(path));
        QCOMPARE(Main->DocumentCount(), 2);
        QCOMPARE(Main->LastNotification(),
                 QuotedName(path) + "is already opened in another stream");
    }

    // The hex pane takes "4142" as bytes 0x41 and 0x42; the click inside the text column of byte
    // 5, at row height 5, moves the caret there, and 'z' is then written as its character.
    void typingUndoRedoInBothPanes() {
        const QString path = MakeFile(Dir, "panes.bin", QByteArray(32, '\0'));
        Main->OpenFileInMemory(path);
        TvgHexEditor* editor = Main->FocusedEditor();
        Type(editor, "4142");
        const QPointF text(editor->Metrics().TextCellX(5) + 3, 5);
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, text.toPoint());
        Type(editor, "z");
        QCOMPARE(DocumentBytes().left(6), QByteArray("\x41\x42\x00\x00\x00z", 6));
        Run(ActUndo); // the caret's move after the typed character: the byte stays
        QCOMPARE(DocumentBytes().at(5), 'z');
        Run(ActUndo);
        QCOMPARE(DocumentBytes().at(5), '\0');
        QCOMPARE(Main->LastNotification(), QString("last change reverted"));
        Run(ActRedo);
        QCOMPARE(DocumentBytes().at(5), 'z');
        QCOMPARE(Main->LastNotification(), QString("last change repeated"));
    }

    // Copy puts the selection on the clipboard as hex text, Cut removes it and leaves 01 05, and
    // Paste in insert mode at offset 2 appends the three bytes.
    void copyCutAndPasteThroughTheClipboard() {
        Main->OpenFileInMemory(MakeFile(Dir, "clip.bin", QByteArray("\x01\x02\x03\x04\x05", 5)));
        TvgHexEditor* editor = Main->FocusedEditor();
        editor->SetCaretPosition(1);
        editor->SetSelCount(3);
        Main->UpdateActions();
        Run(ActCopy);
        QCOMPARE(QApplication::clipboard()->text(), QString("020304"));
        Run(ActCut);
        QCOMPARE(DocumentBytes(), QByteArray("\x01\x05", 2));
        editor->SetCaretPosition(2);
        editor->SetOverwriteMode(false);
        Run(ActPaste);
        QCOMPARE(DocumentBytes(), QByteArray("\x01\x05\x02\x03\x04", 5));
        QCOMPARE(Main->LastNotification(), QString("clipboard pasted"));
        Run(ActUndo); // the paste
        QCOMPARE(DocumentBytes(), QByteArray("\x01\x05", 2));
        // Undo runs until the editor can undo no more, since caret moves are journalled too and
        // the exact number of entries before the cut is not fixed here.
        while (Main->FocusedEditor()->CanUndo())
            Run(ActUndo); // the caret moves and the cut
        QCOMPARE(DocumentBytes(), QByteArray("\x01\x02\x03\x04\x05", 5));
    }

    // The text-pane selection covers 41 00 42, but the copied text stops at the zero byte, so only
    // "A" is on the clipboard; pasted at offset 3 it replaces 7E and the document keeps four
    // bytes.
    void clipboardTextEndsAtItsFirstZeroByte() {
        Main->OpenFileInMemory(MakeFile(Dir, "zero.bin", QByteArray("\x41\x00\x42\x7E", 4)));
        TvgHexEditor* editor = Main->FocusedEditor();
        const QPointF text(editor->Metrics().TextCellX(0) + 3, 5);
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, text.toPoint());
        editor->SetSelCount(3);
        Run(ActCopy);
        editor->SetCaretPosition(3);
        Run(ActPaste);
        QCOMPARE(DocumentBytes(), QByteArray("\x41\x00\x42\x41", 4));
    }

    // With a focused line edit in the Documents widget, Copy, Cut and Paste act on the box and not
    // on the two selected document bytes; Cut empties the box and the document stays four 0x10
    // bytes.
    void aTextBoxTakesTheClipboardCommands() {
        Main->OpenFileInMemory(MakeFile(Dir, "box.bin", QByteArray(4, '\x10')));
        Main->Action(ActWidgetDocs)->trigger();
        QWidget* documents = Main->WidgetContent("ID_DOC");
        auto* box = new QLineEdit(documents);
        box->setText("search me");
        box->show();
        box->setFocus();
        QApplication::setActiveWindow(documents->window());
        Main->FocusedEditor()->SetSelCount(2);
        Main->UpdateActions();
        const QString before = Main->LastNotification();
        Run(ActCopy);
        QCOMPARE(QApplication::clipboard()->text(), QString("search me"));
        QCOMPARE(Main->LastNotification(), before); // no notification for a text box
        Run(ActCut);
        QVERIFY(box->text().isEmpty());
        QApplication::clipboard()->setText("pasted");
        Run(ActPaste);
        QCOMPARE(box->text(), QString("pasted"));
        QCOMPARE(DocumentBytes(), QByteArray(4, '\x10'));
    }

    // The clipboard keys in a box of a window that is not ours (a file or input dialog) do
    // what the box does with them, and never touch the document.
    void aForeignTextBoxKeepsItsClipboardKeys_data() {
        // "name.bin" has its first four characters selected: copy leaves the box as it is and puts
        // "name" on the clipboard, cut removes "name", and paste replaces it with "pasted".
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("copy") << QKeySequence("Ctrl+C") << "name.bin"
                              << "name";
        QTest::newRow("cut") << QKeySequence("Ctrl+X") << ".bin"
                             << "name";
        QTest::newRow("paste") << QKeySequence("Ctrl+V") << "pasted.bin"
                               << "pasted";
    }
    // The dialog is an application-modal child of the main window; its box keeps the shortcut
    // keys, while the document still has 02 03 04 selected and must stay untouched.
    void aForeignTextBoxKeepsItsClipboardKeys() {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, box);
        QFETCH(QString, clipboard);
        OpenFiveBytesWithThreeSelected("foreign.bin");
        QApplication::clipboard()->setText("pasted");
        QDialog dialog(Main.get());
        dialog.setWindowModality(Qt::ApplicationModal);
        auto* name = new QLineEdit("name.bin", &dialog);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        name->setFocus();
        name->setSelection(0, 4);

        // action
        QTest::keySequence(name, keys);

        // check
        QCOMPARE(DocumentBytes(), QByteArray("\x01\x02\x03\x04\x05", 5));
        QCOMPARE(name->text(), box);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
    }

    // A box of a floating widget that had the focus before the editor took it is no target.
    void theClipboardKeysFollowTheFocus_data() {
        // The keys act on the editor's 02 03 04 selection: paste writes AA BB over the document
        // from the selection's start, so 04 05 remain and the length stays five.
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("copy") << QKeySequence("Ctrl+C") << QByteArray("\x01\x02\x03\x04\x05", 5)
                              << "020304";
        QTest::newRow("cut") << QKeySequence("Ctrl+X") << QByteArray("\x01\x05", 2) << "020304";
        QTest::newRow("paste") << QKeySequence("Ctrl+V") << QByteArray("\x01\xAA\xBB\x04\x05", 5)
                               << "AABB";
    }
    // The find box had the focus in its own window before the editor took it back in the main
    // window; the keys must follow the current focus and leave the box's "DEAD" alone.
    void theClipboardKeysFollowTheFocus() {
        QFETCH(QKeySequence, keys);
        QFETCH(QByteArray, document);
        QFETCH(QString, clipboard);
        OpenFiveBytesWithThreeSelected("focus.bin");
        QApplication::clipboard()->setText("AABB");
        Main->Action(ActWidgetFind)->trigger();
        QWidget* find = Main->WidgetContent("ID_FIND");
        auto* box = find->findChild<QLineEdit*>("TxtFind");
        QApplication::setActiveWindow(find->window());
        box->setFocus();
        box->setText("DEAD");
        QApplication::setActiveWindow(Main.get());
        Main->FocusedEditor()->setFocus();

        // action
        QTest::keySequence(Main->FocusedEditor(), keys);

        // check
        QCOMPARE(DocumentBytes(), document);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        QCOMPARE(box->text(), QString("DEAD"));
    }

    // Each document keeps its own caret, selection and bookmarks: switching by a click on row 0 of
    // the documents list brings back caret 120, five selected bytes and the bookmark.
    void switchingDocumentsKeepsEachCaretAndSelection() {
        Main->OpenFileInMemory(MakeFile(Dir, "a.bin", QByteArray(300, 'a')));
        Main->FocusedEditor()->SetCaretPosition(120);
        Main->FocusedEditor()->SetSelCount(5);
        Main->FocusedEditor()->AddBookmark(3, "mark", 40, 30);
        Main->OpenFileFromDiskStandard(MakeFile(Dir, "b.bin", QByteArray(300, 'b')));
        QCOMPARE(Main->CurrentIndex(), 1);
        QCOMPARE(Main->FocusedEditor()->CaretPosition(), 0);
        QCOMPARE(Main->FocusedEditor()->Bookmarks()->Count(), 0);
        Main->FocusedEditor()->SetCaretPosition(7);
        auto* list = Main->findChild<QTableWidget*>("List");
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->item(1, 1)->text(), QString("file directly read/written from disk"));
        QCOMPARE(list->item(0, 1)->text(), QString("file loaded in memory"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0, 0)).center());
        QCOMPARE(Main->CurrentIndex(), 0);
        QCOMPARE(Main->FocusedEditor()->CaretPosition(), 120);
        QCOMPARE(Main->FocusedEditor()->SelCount(), 5);
        QCOMPARE(Main->FocusedEditor()->Bookmarks()->Count(), 1);
        Main->ActivateDocument(1);
        QCOMPARE(Main->FocusedEditor()->CaretPosition(), 7);
    }

    // Save As on a disk document moves the document onto the new file: later edits land in the
    // copy, here 00 written over the '1', and the original keeps "12345".
    void saveAsContinuesOnTheNewFile() {
        const QString original = MakeFile(Dir, "orig.bin", "12345");
        const QString copy = Dir.filePath("copy.bin");
        Main->OpenFileFromDiskStandard(original);
        Dialogs->FileNames = {copy};
        Run(ActSaveAs);
        QCOMPARE(QString::fromStdString(Main->CurrentDocument()->FileName), copy);
        QCOMPARE(Main->findChild<QTableWidget*>("List")->item(0, 0)->text(), copy);
        Type(Main->FocusedEditor(), "00");
        QCOMPARE(ReadAll(copy), QByteArray("\x00"
                                           "2345",
                                           5));
        QCOMPARE(ReadAll(original), QByteArray("12345"));
    }

    // Typing 5A writes 'Z' over 'a'; the copy holds "Zbc", while the document stays on the
    // original file.
    void saveACopyKeepsEditingTheOriginal() {
        const QString original = MakeFile(Dir, "keep.bin", "abc");
        const QString copy = Dir.filePath("keep-copy.bin");
        Main->OpenFileInMemory(original);
        Type(Main->FocusedEditor(), "5A");
        Dialogs->FileNames = {copy};
        Run(ActSaveCopyAs);
        QCOMPARE(ReadAll(copy), QByteArray("Zbc"));
        QCOMPARE(QString::fromStdString(Main->CurrentDocument()->FileName), original);
        QCOMPARE(Main->LastNotification(), QString("document copy created"));
    }

    // Two commands times memory or disk times Ok or Cancel give eight rows, each tagged from its
    // three parts.
    void savingOverAnExistingFileAsksFirst_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("fromDisk");
        QTest::addColumn<int>("answer");
        for (const char* command : {ActSaveAs, ActSaveCopyAs})
            for (bool fromDisk : {false, true})
                for (TDialogs::TAnswer answer : {TDialogs::Ok, TDialogs::Cancel})
                    QTest::addRow("%s-%s-%s", command, fromDisk ? "file" : "memory",
                                  answer == TDialogs::Ok ? "ok" : "cancel")
                        << command << fromDisk << int(answer);
    }
    // Each case asks exactly once; only Ok replaces the target, only Save As with Ok moves the
    // document onto it, and only Save Copy As with Ok notifies a created copy.
    void savingOverAnExistingFileAsksFirst() {
        QFETCH(QString, command);
        QFETCH(bool, fromDisk);
        QFETCH(int, answer);
        const QString original = MakeFile(Dir, "mine.bin", "new content");
        const QString target = MakeFile(Dir, "theirs.bin", "old");
        // The ternary is used only to choose which way the original is opened.
        fromDisk ? Main->OpenFileFromDiskStandard(original) : Main->OpenFileInMemory(original);
        Dialogs->FileNames = {target};
        Dialogs->Answers = {TDialogs::TAnswer(answer)};

        // action
        Run(qPrintable(command));

        // check
        const bool replaced = answer == TDialogs::Ok;
        QCOMPARE(Dialogs->Confirmations,
                 QStringList{QuotedName(target) +
                             "already exists, all its content is about to be replaced"});
        QCOMPARE(ReadAll(target), replaced ? QByteArray("new content") : QByteArray("old"));
        const bool moved = replaced && command == ActSaveAs;
        QCOMPARE(QString::fromStdString(Main->CurrentDocument()->FileName),
                 moved ? target : original);
        QCOMPARE(Main->Notifications.contains("document copy created"),
                 replaced && command == ActSaveCopyAs);
        QVERIFY(Dialogs->Errors.isEmpty());
    }

    void aFailedCopyIsNotReportedAsCreated_data() {
        QTest::addColumn<bool>("fromDisk");
        QTest::newRow("memory") << false;
        QTest::newRow("file") << true;
    }
    // The target folder does not exist, so the copy cannot be written: one error box, and no
    // "created" notification in either mode.
    void aFailedCopyIsNotReportedAsCreated() {
        QFETCH(bool, fromDisk);
        const QString original = MakeFile(Dir, "copied.bin", "abc");
        fromDisk ? Main->OpenFileFromDiskStandard(original) : Main->OpenFileInMemory(original);
        Dialogs->FileNames = {Dir.filePath("no-such-folder/copy.bin")};

        Run(ActSaveCopyAs);

        QCOMPARE(Dialogs->Errors.size(), 1);
        QVERIFY(!Main->Notifications.contains("document copy created"));
    }

    // A document registered without a file has no name to save under, so Save asks for one through
    // the file dialog and the document then carries that name.
    void saveOfGeneratedDataAsksForAName() {
        auto stream = std::make_unique<TStateMemoryStream>();
        stream->Write("xyz", 3);
        Main->RegisterDocument(std::move(stream), "new memory data 1", TMainForm::dsNoFile);
        const QString target = Dir.filePath("generated.bin");
        Dialogs->FileNames = {target};
        Run(ActSave);
        QCOMPARE(ReadAll(target), QByteArray("xyz"));
        QCOMPARE(QString::fromStdString(Main->CurrentDocument()->FileName), target);
    }

    // With purge on save set, the save empties the history, so Undo and Delete history are both
    // disabled afterwards.
    void purgeOnSaveDisablesUndo() {
        Main->SetOctaroOptions(Main->OctaroOptions() | oPurgeHistoryOnSave);
        Main->OpenFileInMemory(MakeFile(Dir, "purge.bin", QByteArray(4, '\0')));
        Type(Main->FocusedEditor(), "77");
        Run(ActSave);
        Main->UpdateActions();
        QVERIFY(!Main->Action(ActUndo)->isEnabled());
        QVERIFY(!Main->Action(ActPurgeHistory)->isEnabled());
    }

    // Only the modified memory document asks before it closes: Cancel keeps all three, Ok closes
    // it, and the disk document and the unmodified memory one close without a question.
    void closingAsksForModifiedMemoryDocumentsOnly() {
        Main->OpenFileInMemory(MakeFile(Dir, "one.bin", QByteArray(4, '\0')));
        Main->OpenFileFromDiskStandard(MakeFile(Dir, "two.bin", QByteArray(4, '\0')));
        Main->OpenFileInMemory(MakeFile(Dir, "three.bin", QByteArray(4, '\0')));
        Type(Main->FocusedEditor(), "11");
        Dialogs->Answers = {TDialogs::Cancel};
        Run(ActClose);
        QCOMPARE(Main->DocumentCount(), 3);
        QVERIFY(Dialogs->Confirmations.last().endsWith(
            "\" has changed since last save, do you still whish to close it ?"));
        Dialogs->Answers = {TDialogs::Ok};
        Run(ActClose);
        QCOMPARE(Main->DocumentCount(), 2);
        QCOMPARE(Main->CurrentIndex(), 1); // the neighbour before it
        Run(ActClose);                     // a file document: no question
        QCOMPARE(Dialogs->Confirmations.size(), 2);
        Main->ActivateDocument(0);
        Run(ActClose);
        QCOMPARE(Main->DocumentCount(), 0);
        // After the last document closes the editor has no stream, and Save is disabled.
        QCOMPARE(Main->FocusedEditor()->Stream(), nullptr);
        QCOMPARE(Main->LastNotification(), QString("document closed"));
        Main->UpdateActions();
        QVERIFY(!Main->Action(ActSave)->isEnabled());
    }

    // Closing the window asks for each modified memory document in turn: Ok closes the first,
    // Cancel stops at the second and the window stays open; the second close gets the default Ok.
    void closingTheWindowClosesEveryDocumentOrStops() {
        Main->OpenFileInMemory(MakeFile(Dir, "m1.bin", QByteArray(4, '\0')));
        Type(Main->FocusedEditor(), "11");
        Main->OpenFileInMemory(MakeFile(Dir, "m2.bin", QByteArray(4, '\0')));
        Type(Main->FocusedEditor(), "22");
        Dialogs->Answers = {TDialogs::Ok, TDialogs::Cancel};
        QVERIFY(!Main->close());
        QCOMPARE(Main->DocumentCount(), 1);
        QCOMPARE(Dialogs->Confirmations.size(), 2);
        QVERIFY(Main->close());
    }

    // The Screen sets widget floats in a window of its own, which the caption bar's minimise hides
    // with the main window and showNormal shows again.
    void minimisingTakesTheFloatingWindowsAlong() {
        Main->Updater(); // Find, among others, docked: its window stays hidden
        Main->Action(ActWidgetScreenSets)->trigger();
        TTemplateWidgetForm* floating = Main->WidgetWindow("ID_SCREEN");
        QVERIFY(floating->isVisible());
        QTest::mouseClick(Main->findChild<QToolButton*>("BtnMinimize"), Qt::LeftButton);
        QVERIFY(Main->isMinimized());
        QVERIFY(!floating->isVisible());
        Main->showNormal();
        QVERIFY(floating->isVisible());
        QVERIFY(!Main->WidgetWindow("ID_FIND")->isVisible());
    }

    // New file over an existing path asks first: Cancel leaves the file and opens nothing; the
    // second run gets the default Ok, empties the file and opens it.
    void newFileAsksBeforeEmptyingAnExistingOne() {
        const QString path = MakeFile(Dir, "existing.bin", "data");
        Dialogs->FileNames = {path};
        Dialogs->Answers = {TDialogs::Cancel};
        Run(ActNewFile);
        QCOMPARE(Main->DocumentCount(), 0);
        QCOMPARE(ReadAll(path), QByteArray("data"));
        Dialogs->FileNames = {path};
        Run(ActNewFile);
        QCOMPARE(Main->DocumentCount(), 1);
        QCOMPARE(ReadAll(path), QByteArray());
        QVERIFY(Dialogs->Confirmations.last().endsWith(
            "\" already exists, all its content is about to be deleted"));
    }

    // The open with false as its second argument asks first and takes the queued Cancel, so it
    // fails; the open with true succeeds, and the volume of 8 x 512 = 4096 bytes becomes the
    // document.
    void volumesOpenAfterAWarning() {
        const QString image = MakeFile(Dir, "volume.img", QByteArray(8 * 512, '\x5A'));
        Dialogs->Answers = {TDialogs::Cancel};
        QVERIFY(!Main->OpenVolume(image, false, 512));
        QVERIFY(Main->OpenVolume(image, true, 512));
        QCOMPARE(Main->CurrentDocument()->GetSize(), 8 * 512);
        Run(ActSaveAs);
        QCOMPARE(Dialogs->Infos.last(), Main->AppName() + " does not save volume or disk copies");
    }

    // A writable volume whose write-back is refused (someone else holds it): the edit stays in
    // memory, the user is told once, by a notification, never by a box from inside painting.
    TFile OpenRefusingVolume(const QString& name) {
        // Sixteen sectors of 512 zero bytes; an empty TFile is returned when the volume does not
        // open, and callers check IsValid.
        const QString image = MakeFile(Dir, name, QByteArray(16 * 512, '\0'));
        if (!Main->OpenVolume(image, false, 512)) return {};
        // The holder keeps its own handle on the image for as long as the caller keeps the
        // returned TFile.
        TFile holder = TFile::Open(image.toStdString(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, TDisposition::OpenExisting);
        Main->FocusedEditor()->SetOverwriteMode(true);
        Type(Main->FocusedEditor(), "41");
        Main->FocusedEditor()->SetCaretPosition(
            600); // the next cluster: the edited one is written back
        return holder;
    }
    // Counts every notification about a write-back the volume refused, whatever its offset.
    int RefusalsTold() const {
        return int(Main->Notifications.filter("could not be written to the volume").size());
    }

    // Repaints and caret moves across both clusters must not tell the user again: one
    // notification, no error box, and one cluster still waiting to be written.
    void aRefusedVolumeWriteBackIsToldOnce() {
        const TFile holder = OpenRefusingVolume("told.img");
        QVERIFY(holder.IsValid());
        QCOMPARE(RefusalsTold(), 1);
        QVERIFY(Main->Notifications.last().startsWith(QuotedName(Dir.filePath("told.img")) +
                                                      "changes at 0x0 could not be written"));

        // action: repaints that read both clusters, caret moves across them
        for (int i = 0; i < 3; ++i) {
            Main->FocusedEditor()->grab();
            // i % 2 alternates the caret between offset 3 in the edited cluster and 600 in the
            // next, three moves in all.
            Main->FocusedEditor()->SetCaretPosition(i % 2 ? 600 : 3);
        }

        // check
        QCOMPARE(RefusalsTold(), 1);
        QVERIFY(Dialogs->Errors.isEmpty());
        QCOMPARE(dynamic_cast<TStateDiskStream*>(Main->CurrentDocument())->UnwrittenClusters(),
                 size_t(1));
    }

    // Each row gives the queued answers, whether the holder lets go first, whether the window or
    // the Close command closes, and the expected questions, closing and byte on disk.
    void closingAVolumeWithRefusedEditsAsks_data() {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("released"); // the holder lets the volume go before the close
        QTest::addColumn<bool>("viaWindow");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        const int retry = TDialogs::Retry, discard = TDialogs::Discard, cancel = TDialogs::Cancel;
        QTest::newRow("cancel") << QList<int>{cancel} << false << false << 1 << false << false;
        // Retry is refused again while the holder still holds the image, so each Retry asks once
        // more: Retry, Retry and then Cancel make three questions.
        QTest::newRow("retry-refused-again")
            << QList<int>{retry, retry, cancel} << false << false << 3 << false << false;
        QTest::newRow("discard") << QList<int>{discard} << false << false << 1 << true << false;
        QTest::newRow("window-cancel")
            << QList<int>{cancel} << false << true << 1 << false << false;
        // With the holder closed first, the write-back succeeds during the close without any
        // question, and the image's first byte becomes 0x41.
        QTest::newRow("volume-free") << QList<int>{} << true << false << 0 << true << true;
    }
    void closingAVolumeWithRefusedEditsAsks() {
        QFETCH(QList<int>, answers);
        QFETCH(bool, released);
        QFETCH(bool, viaWindow);
        QFETCH(int, questions);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        const QString image = Dir.filePath("closing.img");
        TFile holder = OpenRefusingVolume("closing.img");
        QVERIFY(holder.IsValid());
        if (released) holder.Close();
        // Counted after the volume is open, so only the close's own questions are compared below.
        const qsizetype asked = Dialogs->Confirmations.size();
        for (int answer : answers)
            Dialogs->Answers.push_back(TDialogs::TAnswer(answer));

        // action
        viaWindow ? void(Main->close()) : Run(ActClose);

        // check
        QCOMPARE(Dialogs->Confirmations.size() - asked, questions);
        if (questions)
            QCOMPARE(Dialogs->Confirmations.last(),
                     QuotedName(image) + "holds changes the volume refused to take: retry "
                                         "writing them, discard them, or cancel ?");
        QCOMPARE(Main->DocumentCount(), closed ? 0 : 1);
        QCOMPARE(ReadAll(image).at(0), written ? '\x41' : '\0');
        // Retries during the close add no new refusal notification to the one told while editing.
        QCOMPARE(RefusalsTold(), 1);
        QVERIFY(Dialogs->Errors.isEmpty());
    }

    void theKeyboardStatusFollowsTheLockKeys_data() {
        QTest::addColumn<bool>("capsLock");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("numLock");
        QTest::addColumn<QString>("status");
        // The status reads insert or overwrite, then MAJ or MIN, then NUM or ARROW; Caps Lock or
        // Shift alone gives MAJ, both together give MIN.
        QTest::newRow("all-off") << false << false << false << "  OVW   MIN ARROW";
        QTest::newRow("caps-lock") << true << false << true << "  OVW   MAJ   NUM";
        QTest::newRow("shift-held") << false << true << true << "  OVW   MAJ   NUM";
        QTest::newRow("shift-undoes-caps-lock") << true << true << false << "  OVW   MIN ARROW";
    }
    void theKeyboardStatusFollowsTheLockKeys() {
        QFETCH(bool, capsLock);
        QFETCH(bool, shift);
        QFETCH(bool, numLock);
        QFETCH(QString, status);
        // A fixed keyboard replaces the real reading, so the status does not depend on the
        // machine's lock keys.
        struct TFixedKeyboard : TKeyboardReader {
            TKeyboardState State;
            TKeyboardState Read() const override { return State; }
        };
        auto keyboard = std::make_unique<TFixedKeyboard>();
        keyboard->State = {capsLock, shift, numLock};
        Main->SetKeyboardReader(std::move(keyboard));
        Main->Updater();
        QCOMPARE(Main->LblKeyboardstatus()->text(), status);
        Main->FocusedEditor()->SetOverwriteMode(false);
        Main->Updater();
        // Only the first five characters change to "  INS"; mid(5) keeps the rest of the expected
        // status.
        QCOMPARE(Main->LblKeyboardstatus()->text(), "  INS" + status.mid(5));
    }

    // Limits below their floor are raised: a history limit of 3 becomes 10 and a group threshold
    // of 0 becomes 4, and every open document receives the raised values.
    void commonLimitsReachEveryDocument() {
        Main->OpenFileInMemory(MakeFile(Dir, "l1.bin", "a"));
        Main->OpenFileInMemory(MakeFile(Dir, "l2.bin", "b"));
        Main->SetHistoryLimit(3);
        Main->SetGroupThresh(0);
        QCOMPARE(Main->CommonHistoryLimit(), 10);
        QCOMPARE(Main->CommonGroupThresh(), 4);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(Main->Document(i)->HistoryLimit(), 10);
            QCOMPARE(Main->Document(i)->GroupThresh, uint16_t(4));
        }
    }

    void theRecyclingWarningComesOncePerRemainingCount() {
        Main->SetHistoryLimit(20);
        Main->OpenFileInMemory(MakeFile(Dir, "recycle.bin", QByteArray(64, '\0')));
        TStateStream* document = Main->CurrentDocument();
        // Each change writes at the offset equal to the current undo count, so successive changes
        // hit fresh offsets 0, 1, 2 and so on.
        auto change = [&] { // one journalled overwrite, one more record pair
            const char byte = char(document->UndoList().Count());
            document->SetPos(document->UndoList().Count());
            document->Overwrite(&byte, 1, true);
        };
        while (document->UndoList().Count() < 15)
            change();
        // With a limit of 20 and 15 records the warning counts 20 - 15 = 5; its text is compared
        // character for character, as the window writes it.
        auto warnings = [&] {
            return Main->Notifications.filter("intial changes constant recycling starts in");
        };

        // action: ticks without a change, another notification between them
        Main->Updater();
        Main->Updater();
        Main->Notify("history cleared");
        Main->Updater();
        // check
        QCOMPARE(warnings(), QStringList{"intial changes constant recycling starts in 5changes"});
        QCOMPARE(Main->LastNotification(), QString("history cleared"));

        // One more change brings the count down to 4, and the next tick gives exactly one new
        // warning.
        change();
        Main->Updater();
        Main->Updater();
        QCOMPARE(warnings(), (QStringList{"intial changes constant recycling starts in 5changes",
                                          "intial changes constant recycling starts in 4changes"}));
    }

    // A long path keeps its first three characters, then "..." and the file name; a short name is
    // only quoted, and both end with a space.
    void messagesQuoteLongPathsShortened() {
        const QString path = MakeFile(Dir, "a-rather-long-file-name-for-quoting.bin", "x");
        QCOMPARE(QuotedName(path),
                 "\"" + path.left(3) + "..." + "/" + "a-rather-long-file-name-for-quoting.bin\" ");
        QCOMPARE(QuotedName("short.bin"), QString("\"short.bin\" "));
    }

    // The mouse over a button or a Documents cell: its hint in the status label, never a
    // tooltip, and the buttons carry their commands' captions as written.
    void hintsGoToTheStatusLabel() {
        const QString first = MakeFile(Dir, "first.bin", "1");
        const QString second = MakeFile(Dir, "second.bin", "2");
        Main->OpenFileInMemory(first);
        Main->OpenFileInMemory(second);
        Main->Updater(); // the default arrangement docks File, Edition and Documents
        auto* newFile = Main->findChild<QToolButton*>("BtnNewFile");
        auto* open = Main->findChild<QToolButton*>("BtnOpenFileMemory");
        auto* undo = Main->findChild<QToolButton*>("BtnUndo");
        auto* byDefault = Main->WidgetContent("ID_SCREEN")->findChild<QToolButton*>("BtnDef");
        QVERIFY(newFile && open && undo && byDefault);
        QCOMPARE(newFile->text(), QString("New file..."));
        QCOMPARE(open->text(), QString("Open file in memory..."));
        for (QToolButton* button : {newFile, open, undo, byDefault})
            QVERIFY2(button->toolTip().isEmpty(), qPrintable(button->objectName()));

        QTest::mouseMove(newFile, newFile->rect().center());
        QCOMPARE(Main->LblHints()->text(), QString("create a new file to a specified location"));
        QTest::mouseMove(undo, undo->rect().center());
        QCOMPARE(Main->LblHints()->text(), QString("undo previous change"));

        // Rows 1 and 0 show the full paths of second.bin and first.bin as their hints.
        auto* list = qobject_cast<TDocumentsWidgetForm*>(Main->WidgetContent("ID_DOC"))->List;
        for (int row : {1, 0}) {
            QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(row, 0)).center());
            QCOMPARE(Main->LblHints()->text(), row == 0 ? first : second);
        }
        list->scrollToItem(list->item(0, 1)); // the type column lies right of a docked list's view
        QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(0, 1)).center());
        QCOMPARE(Main->LblHints()->text(), list->item(0, 1)->text());
    }

    // The options decide drops: none refuses them, oDragFile opens into memory, and adding
    // oDragStreamDisk opens from disk.
    void droppedFilesOpenWhenTheOptionsSaySo_data() {
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("documents");
        QTest::addColumn<bool>("fromDisk");
        QTest::newRow("drops-off") << 0 << 0 << false;
        QTest::newRow("into-memory") << int(oDragFile) << 1 << false;
        QTest::newRow("from-disk") << int(oDragFile | oDragStreamDisk) << 1 << true;
    }
    void droppedFilesOpenWhenTheOptionsSaySo() {
        QFETCH(int, options);
        QFETCH(int, documents);
        QFETCH(bool, fromDisk);
        Main->SetOctaroOptions(TOctaroOptions(options));
        QMimeData data;
        // The folder among the dropped URLs is skipped, so at most one document opens.
        data.setUrls({QUrl::fromLocalFile(MakeFile(Dir, "dropped.bin", "drop")),
                      QUrl::fromLocalFile(Dir.path())}); // a folder is not opened
        QCOMPARE(Main->AcceptsDrop(&data), documents > 0);
        Main->DropFiles(&data);
        QCOMPARE(Main->DocumentCount(), documents);
        if (documents)
            QCOMPARE(dynamic_cast<TStateFileStream*>(Main->CurrentDocument()) != nullptr, fromDisk);
    }

    // What the file explorer hands to a drag is what the editor's drop opens.
    void aFileExplorerEntryDroppedOpensTheFile() {
        // The explorer lists its folder asynchronously; QTRY_VERIFY waits until listing ends
        // before the entry is matched by its display name.
        Main->SetOctaroOptions(TOctaroOptions(oDragFile));
        const QString path = MakeFile(Dir, "explored.bin", "abc");
        auto* explorer = qobject_cast<TFileExplorerWidgetForm*>(Main->WidgetContent("ID_FILEEX"));
        QVERIFY(explorer);
        explorer->Files->SetFolder(Dir.path());
        QTRY_VERIFY(!explorer->Files->Listing());
        const QModelIndexList entry =
            explorer->Files->match(explorer->Files->index(0), Qt::DisplayRole, "explored.bin");
        QCOMPARE(entry.size(), 1);
        // The model's mime data is owned by the caller, and the drop handler reads its URLs.
        std::unique_ptr<QMimeData> mime(explorer->Files->mimeData(entry));
        Main->DropFiles(mime.get());
        QCOMPARE(Main->DocumentCount(), 1);
        QCOMPARE(Main->CurrentDocument()->GetSize(), 3);
    }

    // Under the mask 0x3F, 41 07 43 at offset 1 matches the pattern 41 3F 43; Replace next then
    // finds 41 42 43 at offset 4 and puts the single byte 58 in its place, so eight bytes become
    // six.
    void findAndReplaceFromTheFindWidget() {
        Main->OpenFileInMemory(
            MakeFile(Dir, "find.bin", QByteArray("\x00\x41\x07\x43\x41\x42\x43\x00", 8)));
        Main->Action(ActWidgetFind)->trigger();
        QWidget* find = Main->WidgetContent("ID_FIND");
        QVERIFY(find->isVisible());
        auto* text = find->findChild<QLineEdit*>("TxtFind");
        QTest::keyClicks(text, "41 3F 43");
        find->findChild<QAbstractButton*>("ChkMask")->click();
        auto* mask = find->findChild<QLineEdit*>("TxtBytemask");
        mask->selectAll();
        QTest::keyClicks(mask, "0x3F");
        Run(ActFindNext);
        QCOMPARE(Main->FocusedEditor()->SelStart(), 1);
        QCOMPARE(Main->FocusedEditor()->SelCount(), 3);
        QCOMPARE(Main->LastNotification(), QString("match found"));
        QTest::keyClicks(find->findChild<QLineEdit*>("TxtReplace"), "58");
        Run(ActReplaceNext); // from the caret just after the first match: the second one
        QCOMPARE(DocumentBytes(), QByteArray("\x00\x41\x07\x43\x58\x00", 6));
        QCOMPARE(Main->LastNotification(), QString("match found and replaced"));
    }

    // With the text and Unicode boxes checked, "AB" is searched as UTF-16: 41 00 42 00 at offset
    // 2, four bytes; the address "x6" then moves the caret to offset 6.
    void findsUtf16TextAndGoesToAnOffset() {
        Main->OpenFileInMemory(MakeFile(Dir, "wide.bin",
                                        QByteArray("..A\x00"
                                                   "B\x00..",
                                                   8)));
        QWidget* find = Main->WidgetContent("ID_FIND");
        QTest::keyClicks(find->findChild<QLineEdit*>("TxtFind"), "AB");
        find->findChild<QAbstractButton*>("ChkText")->click();
        find->findChild<QAbstractButton*>("ChkUni")->click();
        Run(ActFindNext);
        QCOMPARE(Main->FocusedEditor()->SelStart(), 2);
        QCOMPARE(Main->FocusedEditor()->SelCount(), 4);
        auto* address = find->findChild<QLineEdit*>("AddressField");
        QTest::keyClicks(address, "x6");
        find->findChild<QAbstractButton*>("BtnGoto")->click();
        QCOMPARE(Main->FocusedEditor()->CaretPosition(), 6);
        // With an empty find text, Find next only shows an information box.
        Main->Search().SetFind("");
        Run(ActFindNext);
        QCOMPARE(Dialogs->Infos.last(),
                 QString("The string to find is empty, operation cancelled"));
    }

    // Keys, clicks and shortcuts that arrive while a search runs: only Escape gets through.
    void inputWaitsWhileASearchRuns_data() {
        // An input starting with "Btn" names a button clicked twice; any other input is a key
        // sequence sent to the window.
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("cancels");
        // the first Undo takes back the caret's move after the typed byte, the second the byte
        QTest::newRow("undo-keys") << "Ctrl+Z, Ctrl+Z" << false;
        QTest::newRow("cut-key") << "Ctrl+X" << false;
        QTest::newRow("paste-key") << "Ctrl+V" << false;
        QTest::newRow("save-as-key") << "Ctrl+Alt+S" << false;
        QTest::newRow("undo-button") << "BtnUndo" << false;
        QTest::newRow("escape") << "Esc" << true;
    }
    // The document is 100,000,000 bytes with AA BB at its end, so the search passes through
    // progress reports, where OnProgress sends the input.
    void inputWaitsWhileASearchRuns() {
        QFETCH(QString, input);
        QFETCH(bool, cancels);
        Main->Updater(); // the start-up: the widgets docked in the window
        // longer than one scan block, so that the search reports progress
        constexpr int64_t size = 100'000'000;
        auto stream = std::make_unique<TStateMemoryStream>();
        stream->SetSize(size);
        stream->SetPos(size - 2);
        stream->Write("\xAA\xBB", 2);
        Main->RegisterDocument(std::move(stream), "long data", TMainForm::dsNoFile);
        TStateStream* document = Main->CurrentDocument();
        Type(Main->FocusedEditor(), "11"); // a change Undo would take back
        Main->FocusedEditor()->SetSelCount(3);
        const int64_t selStart = Main->FocusedEditor()->SelStart();
        const QByteArray head = ReadAt(*document, 0, 16);
        QApplication::clipboard()->setText("4142");
        // The save target is named after the data row, so no row can see another row's file.
        const QString saved = Dir.filePath(QTest::currentDataTag() + QString(".bin"));
        Dialogs->FileNames = {saved};
        Main->Search().SetFind("AABB");
        QApplication::setActiveWindow(Main.get());
        Main->OnProgress = [&] {
            if (input.startsWith("Btn")) {
                auto* button = Main->findChild<QAbstractButton*>(input);
                QTest::mouseClick(button, Qt::LeftButton);
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                QTest::keySequence(Main.get(), QKeySequence(input));
            }
        };

        // action
        Run(ActFindNext);

        // check
        QVERIFY(!Main->OnProgress); // the input came while the search ran
        QCOMPARE(document->GetSize(), size);
        QCOMPARE(ReadAt(*document, 0, 16), head);
        QCOMPARE(QApplication::clipboard()->text(), QString("4142"));
        QVERIFY(!QFileInfo::exists(saved));
        QCOMPARE(Main->LastNotification(), cancels ? "search cancelled" : "match found");
        QCOMPARE(Main->FocusedEditor()->SelStart(), cancels ? selStart : size - 2);
    }

    // Each shortcut only fires while its action is enabled, so UpdateActions runs before each one;
    // F3 finds 20 at offset 1 and then at offset 3.
    void shortcutsRunTheCommands() {
        const QString path = MakeFile(Dir, "keys.bin", QByteArray("\x10\x20\x30\x20", 4));
        Dialogs->FileNames = {path};
        QApplication::setActiveWindow(Main.get());
        Main->FocusedEditor()->setFocus();
        QTest::keyClick(Main->FocusedEditor(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Main->DocumentCount(), 1);
        Main->Search().SetFind("20");
        Main->UpdateActions();
        QTest::keyClick(Main->FocusedEditor(), Qt::Key_F3);
        QCOMPARE(Main->FocusedEditor()->SelStart(), 1);
        Main->UpdateActions();
        QTest::keyClick(Main->FocusedEditor(), Qt::Key_F3);
        QCOMPARE(Main->FocusedEditor()->SelStart(), 3);
        QTest::keyClick(Main->FocusedEditor(), Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(Main->DocumentCount(), 0);
    }

    // The copy command in a text box takes the box's whole text even when only part of it is
    // selected, and gives no notification.
    void ctrlCInATextBoxCopiesItsWholeText() {
        Main->OpenFileInMemory(MakeFile(Dir, "ctrlc.bin", QByteArray(4, '\x10')));
        Main->Action(ActWidgetFind)->trigger();
        QWidget* find = Main->WidgetContent("ID_FIND");
        auto* box = find->findChild<QLineEdit*>("TxtFind");
        QApplication::setActiveWindow(find->window());
        box->setFocus();
        QTest::keyClicks(box, "DEAD BEEF");
        box->setSelection(0, 2); // a part selected: the command still takes the whole text
        const QString before = Main->LastNotification();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("DEAD BEEF"));
        QCOMPARE(Main->LastNotification(), before);
    }

    // The file is 5 << 30 = 5,368,709,120 bytes; the edit on its last byte is written straight to
    // disk, and the caret then stands at 0x140000000, which is 5 << 30.
    void aFileLargerThan4GiBOpensFromDisk() {
        const QString path = Dir.filePath("huge.bin");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(qint64(5) << 30));
        }
        QVERIFY(Main->OpenFileFromDiskStandard(path));
        Main->FocusedEditor()->SetCaretPosition((qint64(5) << 30) - 1);
        Type(Main->FocusedEditor(), "7E");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.seek((qint64(5) << 30) - 1));
        QCOMPARE(file.read(1), QByteArray("\x7E"));
        Main->Updater();
        QVERIFY(Main->LblEditorInfos()->text().startsWith("OFFS: 0x140000000   "));
    }

    // XDG_DATA_HOME points at a plain file, so the data folder cannot be made; the variable is
    // restored right after the tick so later tests find their folder.
    void aMissingDataFolderIsReportedOnce() {
        const QString blocked = Dir.filePath("blocked");
        WriteAll(blocked, "a file where the data folder should be");
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", blocked.toUtf8());
        Main->Updater(); // the deferred start-up: the error, then the window closes
        qputenv("XDG_DATA_HOME", before);
        QCOMPARE(Dialogs->Errors,
                 QStringList{Main->AppName() + " datas location not found, application will "
                                               "stop. Please reinstall the software"});
        QVERIFY(!Main->isVisible());
    }

    // The first tick sets up the data folder and docks File, Find and Edition on the left and
    // Documents, Bookmarks and formats on the right.
    void theFirstTickShowsTheDefaultArrangement() {
        Main->Updater(); // the deferred start-up
        QVERIFY(Main->Folders().Error.isEmpty());
        QVERIFY(QFileInfo(Main->Folders().AppDataPath).isDir());
        for (const char* id : {"ID_FILE", "ID_FIND", "ID_EDIT"})
            QVERIFY2(Main->LeftDockArea()->HasWidget(id), id);
        for (const char* id : {"ID_DOC", "ID_BOOK", "ID_FORMAT"})
            QVERIFY2(Main->RightDockArea()->HasWidget(id), id);
        // the slide show got its picture folder with the others
        auto* slides = qobject_cast<TSlideShowerWidgetForm*>(Main->WidgetContent("ID_IMG"));
        QCOMPARE(slides->ImagePath, Main->Folders().SlideShowDir());
        QVERIFY(!Main->WidgetWindow("ID_FIND")->isVisible()); // docked: its window stays hidden
        Main->Action(ActWidgetFind)->trigger();
        QVERIFY(!Main->WidgetWindow("ID_FIND")->isVisible());
    }

    // Escape during a large load: no document, the wait gone, and the user told.
    void escapeCancelsALargeLoad() {
        // 96 MiB loads in more than one step, so OnProgress presses Escape during the load;
        // Notifications.value(0) is the first notification, or empty when there is none.
        const QString path = MakeFile(Dir, "large.bin", QByteArray(96 << 20, '\x5A'));
        QApplication::setActiveWindow(Main.get());
        Main->OnProgress = [&] { QTest::keyClick(Main.get(), Qt::Key_Escape); };

        QVERIFY(!Main->OpenFileInMemory(path));

        QCOMPARE(Main->DocumentCount(), 0);
        QVERIFY(!Main->findChild<QWidget*>("WaitLayer")->isVisible());
        QCOMPARE(Main->Notifications.value(0), QString("loading cancelled"));
        QCOMPARE(Dialogs->Errors, QStringList());
        // a load left alone goes to its end
        QVERIFY(Main->OpenFileInMemory(path));
        QCOMPARE(Main->CurrentDocument()->GetSize(), qint64(96) << 20);
    }

    void aFileMemoryCannotHoldIsOfferedFromDisk_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("from-disk") << int(TDialogs::Ok);
        QTest::newRow("not-at-all") << int(TDialogs::Cancel);
    }
    // A file larger than the memory available is refused before loading, with the offer to open
    // it from disk.
    void aFileMemoryCannotHoldIsOfferedFromDisk() {
        QFETCH(int, answer);
        const QString path = MakeFile(Dir, "tera.bin", "x");
        QVERIFY(QFile::resize(path, qint64(1) << 40)); // a hole of 1 TiB
        Dialogs->Answers = {TDialogs::TAnswer(answer)};

        const bool opened = Main->OpenFileInMemory(path);

        QCOMPARE(Dialogs->Confirmations.size(), 1);
        QVERIFY2(Dialogs->Confirmations[0].endsWith(
                     "is larger than the memory available. Open it with \"Open file from "
                     "disk...\" instead ?"),
                 qPrintable(Dialogs->Confirmations[0]));
        QCOMPARE(opened, answer == TDialogs::Ok);
        QCOMPARE(Main->DocumentCount(), opened ? 1 : 0);
        if (opened) {
            QVERIFY(dynamic_cast<TStateFileStream*>(Main->CurrentDocument()));
            QCOMPARE(Main->CurrentDocument()->GetSize(), qint64(1) << 40);
        }
        // The file is removed so that later tests run in a Dir without it.
        QFile::remove(path);
    }

    void controlFFocusesTheFindBox_data() {
        QTest::addColumn<bool>("docked");
        QTest::newRow("docked") << true;
        QTest::newRow("floating") << false;
    }
    // Ctrl+F puts the keys into the find box, its text selected to be typed over, wherever the
    // widget is.
    void controlFFocusesTheFindBox() {
        QFETCH(bool, docked);
        Main->Updater(); // the default arrangement docks it
        if (!docked) Main->LeftDockArea()->UndockAll();
        QVERIFY(QTest::qWaitForWindowActive(Main.get()));
        auto* box = Main->WidgetContent("ID_FIND")->findChild<QLineEdit*>("TxtFind");
        box->setText("41 42");
        Main->FocusedEditor()->setFocus();

        QTest::keyClick(Main->FocusedEditor(), Qt::Key_F, Qt::ControlModifier);

        QCOMPARE(Main->LeftDockArea()->HasWidget("ID_FIND"), docked);
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->selectedText(), QString("41 42"));
    }

    // Going inactive leaves the focus where it was; becoming active again gives it to the editor.
    void theEditorTakesTheFocusWhenTheApplicationBecomesActive() {
        Main->Updater();
        QApplication::setActiveWindow(Main.get());
        auto* list = qobject_cast<TDocumentsWidgetForm*>(Main->WidgetContent("ID_DOC"))->List;
        list->setFocus();
        QVERIFY(list->hasFocus());
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(list->hasFocus());
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(Main->FocusedEditor()->hasFocus());
    }

    // Closing the window writes the arrangement in force to CurrentScreenSet.txt; cleanup and init
    // then stand in for a new start, and its tick reads the file back.
    void theArrangementInForceComesBackAtTheNextStart() {
        Main->Updater();
        Main->LeftDockArea()->UndockAll(); // only Documents stays, on the right
        const QString current = Main->Folders().AppDataPath + "/CurrentScreenSet.txt";
        QVERIFY(Main->close());
        QVERIFY(QFileInfo::exists(current));
        cleanup();
        init();
        Main->Updater();
        QVERIFY(!Main->LeftDockArea()->HasWidget("ID_FILE"));
        QVERIFY(Main->RightDockArea()->HasWidget("ID_DOC"));
        QFile::remove(current);
    }

    // An arrangement file that cannot be opened is told of, and the start falls back on the
    // built-in arrangement.
    void anUnopenableArrangementGivesTheDefaultAtStart() {
        Main->Updater();
        const QString current = Main->Folders().AppDataPath + "/CurrentScreenSet.txt";
        cleanup();
        QFile::remove(current);
        QVERIFY(QDir().mkdir(current)); // a folder where the file goes
        init();
        Main->Updater();
        QCOMPARE(Dialogs->Errors.size(), 1);
        QVERIFY2(Dialogs->Errors[0].contains("CurrentScreenSet.txt"),
                 qPrintable(Dialogs->Errors[0]));
        QVERIFY(Main->LeftDockArea()->HasWidget("ID_FIND"));
        QVERIFY(Main->RightDockArea()->HasWidget("ID_DOC"));
        // The folder is removed while no window is alive, and a new window is made for the cleanup
        // that follows.
        cleanup();
        QVERIFY(QDir().rmdir(current));
        init();
    }

    // A file cut short before its first block: told, and the built-in arrangement stands in.
    void aCutArrangementFileGivesTheDefaultAtStart() {
        Main->Updater();
        const QString current = Main->Folders().AppDataPath + "/CurrentScreenSet.txt";
        cleanup();
        WriteAll(current, "cut");
        init();
        Main->Updater();
        QCOMPARE(Dialogs->Errors.size(), 1);
        QVERIFY(Main->LeftDockArea()->HasWidget("ID_FIND"));
        QVERIFY(Main->RightDockArea()->HasWidget("ID_DOC"));
        cleanup();
        QFile::remove(current);
        init();
    }

    // The screen set of the default arrangement in a 1000 x 480 work area: each designed area
    // placed by its padding, its widgets docked as wide as the area.
    void theDefaultArrangementSavesTheDesignedBytes() {
        Main->resize(Main->size() + QSize(1000, 480) - Main->centralWidget()->size());
        QTRY_COMPARE(Main->centralWidget()->size(), QSize(1000, 480));
        Main->Updater();
        const char* w210 = "00 00 00 00 00 00 00 D2 06 40";
        // File: half its window's 280; Find fills between File's splitter and Edition's; Edition
        // half the filling Find's 324 before it came
        const QByteArray left = DesignedArea(
            "LeftDockArea", "vaLeft", "(3,5)", "(3,5,0,5)", 0,
            SavedWidget(w210, "00 00 00 00 00 00 00 8C 06 40", nullptr, "vaTop", "ID_FILE") +
                SavedWidget(w210, "00 00 00 00 00 00 00 9C 06 40", "00 00 00 00 00 00 00 92 06 40",
                            "vaClient", "ID_FIND") +
                SavedWidget(w210, "00 00 00 00 00 00 00 A2 06 40", "00 00 00 00 00 00 00 9A 07 40",
                            "vaBottom", "ID_EDIT"));
        // Bookmarks: half the filling Documents' 470 before it came, at the top; Editor fast
        // options: half its window's 246, at the bottom; Documents fills between
        const QByteArray right = DesignedArea(
            "RightDockArea", "vaRight", "(787,5)", "(0,5,3,5)", 4,
            SavedWidget(w210, "00 00 00 00 00 00 00 C8 05 40", "00 00 00 00 00 00 00 F1 06 40",
                        "vaClient", "ID_DOC") +
                SavedWidget(w210, "00 00 00 00 00 00 00 EB 06 40", nullptr, "vaTop", "ID_BOOK") +
                SavedWidget(w210, "00 00 00 00 00 00 00 F6 05 40", "00 00 00 00 00 00 80 AD 07 40",
                            "vaBottom", "ID_FORMAT"));
        // Each block is preceded by its length as a little-endian 32-bit number, left block first.
        QByteArray expected;
        for (const QByteArray& block : {left, right}) {
            const qint32 length = qToLittleEndian(qint32(block.size()));
            expected += QByteArray(reinterpret_cast<const char*>(&length), 4) + block;
        }
        // Comparing the spaced hex text makes a mismatch show byte by byte.
        QCOMPARE(Main->SaveScreenSet().toHex(' '), expected.toHex(' '));
    }

    // Files cut at 3 bytes, 12 bytes, half and all but 3 bytes each give exactly one error, and
    // the default arrangement stays.
    void aDamagedScreenSetIsReportedAndTheDefaultStays() {
        Main->Updater();
        const QByteArray good = Main->SaveScreenSet();
        const QString path = Dir.filePath("damaged.set");
        for (int cut : {3, 12, int(good.size() / 2), int(good.size() - 3)}) {
            WriteAll(path, good.left(cut));
            Dialogs->Errors.clear();
            Main->LoadScreenSetFile(path);
            QCOMPARE(Dialogs->Errors.size(), 1);
            QVERIFY(Main->LeftDockArea()->HasWidget("ID_FIND")); // never a window without widgets
            QVERIFY(Main->RightDockArea()->HasWidget("ID_DOC"));
        }
        WriteAll(path, good);
        Dialogs->Errors.clear();
        Main->LoadScreenSetFile(path);
        QVERIFY(Dialogs->Errors.isEmpty());
        // readable, but naming no widget of this program
        QByteArray strange = good;
        // replace changes every "ID_" in the file, so no saved widget matches a widget of the
        // window.
        strange.replace("ID_", "XX_");
        WriteAll(path, strange);
        Main->LoadScreenSetFile(path);
        QCOMPARE(Dialogs->Errors.size(), 1);
        QVERIFY(Main->LeftDockArea()->HasWidget("ID_FIND"));
    }

    // Save stays disabled until a name is typed; the set is then written to ScreenSets/Work in the
    // data folder and listed.
    void screenSetsAreSavedByNameAndLoadedBack() {
        Main->Updater();
        Main->Action(ActWidgetScreenSets)->trigger();
        auto* form = qobject_cast<TScreenSetsWidgetForm*>(Main->WidgetContent("ID_SCREEN"));
        QVERIFY(form->isVisible());
        QVERIFY(!form->BtnSave->isEnabled());
        QTest::keyClicks(form->TxtName, "Work");
        QVERIFY(form->BtnSave->isEnabled());
        form->BtnSave->click();
        const QString work = Main->Folders().AppDataPath + "/ScreenSets/Work";
        QVERIFY(QFileInfo::exists(work));
        QCOMPARE(form->List->count(), 1);
        // the file: the left block's length and block, then the right block's
        const QByteArray file = ReadAll(work);
        const qint32 left = qFromLittleEndian<qint32>(file.constData());
        // Four bytes of "TPF0", the length byte 11 and the 11 letters of TvgDockArea make the 16
        // bytes after the first length.
        QVERIFY(file.mid(4, 4 + 11 + 1) == QByteArray("TPF0\x0BTvgDockArea"));
        const qint32 right = qFromLittleEndian<qint32>(file.constData() + 4 + left);
        // Two 4-byte lengths plus both blocks make up the whole file.
        QCOMPARE(file.size(), 8 + left + right);
        // saving over it asks first; Cancel keeps the old file
        Main->LeftDockArea()->UndockAll();
        // Saving under an existing name asks first, and Cancel leaves the old file byte for byte.
        Dialogs->Answers = {TDialogs::Cancel};
        form->BtnSave->click();
        QCOMPARE(ReadAll(work), file);
        QCOMPARE(Dialogs->Confirmations.last(),
                 QString("This screen-set file is already existing, should it be overwritten ?"));
        // loading it brings the left widgets back
        form->List->setCurrentRow(0);
        QVERIFY(form->BtnLoad->isEnabled());
        form->BtnLoad->click();
        QVERIFY(Main->LeftDockArea()->HasWidget("ID_FIND"));
    }

    // A name with "../" must not reach a file outside the screen sets folder; the save fails with
    // an error box instead.
    void aScreenSetNameNeverLeadsOutOfItsFolder() {
        Main->Updater();
        auto* form = qobject_cast<TScreenSetsWidgetForm*>(Main->WidgetContent("ID_SCREEN"));
        form->TxtName->setText("../outside");
        form->BtnSave->click();
        QVERIFY(!QFileInfo::exists(Main->Folders().AppDataPath + "/outside"));
        QVERIFY(Dialogs->Errors.last().startsWith("Cannot create file"));
    }

    // The fixed seed 7 makes every run change the same bytes: 200 rounds of one to four random
    // bytes each.
    void mutatedScreenSetsNeverLeaveTheWindowWithoutWidgets() {
        Main->Updater();
        const QByteArray good = Main->SaveScreenSet();
        const QString path = Dir.filePath("mutated.set");
        QRandomGenerator random(7);
        for (int round = 0; round < 200; ++round) {
            QByteArray bytes = good;
            for (int flips = 1 + random.bounded(4); flips > 0; --flips)
                bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
            WriteAll(path, bytes);
            const qsizetype errors = Dialogs->Errors.size();
            Main->LoadScreenSetFile(path);
            // a file that does not read is reported, and the default arrangement is back
            if (Dialogs->Errors.size() > errors)
                QVERIFY2(Main->LeftDockArea()->HasWidget("ID_FIND") &&
                             Main->RightDockArea()->HasWidget("ID_DOC"),
                         qPrintable(QString("round %1").arg(round)));
        }
    }

    // Each of the three menus shows its commands in the designed order with the shortcuts in
    // force (the hidden commands left out), from its first opening on, and opens on a plain
    // left press on its button, closing the other two.
    void theCaptionBarMenusFollowTheActions() {
        // For each caption menu: its button, the button's caption, the menu's object name, its
        // expected width and its items, with "-" for a separator.
        const struct {
            const char* Button;
            const char* Caption;
            const char* Menu;
            int Width;
            QStringList Items;
        } menus[] = {
            {"BtnMenuFile",
             "File",
             "Menu_File",
             290,
             {"New memory data... Ctrl+N", "New file... Ctrl+Alt+N", "-",
              "Open file in memory... Ctrl+O", "Open file from disk... Ctrl+Alt+O",
              "Open file with options...", "-", "Open volume...", "-", "Save document Ctrl+S",
              "Save document as... Ctrl+Alt+S", "Save a document copy as...", "-",
              "Close document Ctrl+W", "-", "Shell open Shift+F9", "Clear files editor cache"}},
            {"BtnMenuEdit",
             "Edit",
             "Menu_Edit",
             224,
             {"Copy Ctrl+C", "Cut Ctrl+X", "Paste Ctrl+V", "-", "Undo Ctrl+Z", "Redo Ctrl+Y", "-",
              "Delete history Ctrl+H", "-", "Find next F3", "Replace next Ctrl+Alt+F",
              "Select all Ctrl+A"}},
            {"BtnMenuWins",
             "Windows",
             "Menu_Wins",
             307,
             {"Bookmarks Alt+F1",
              "Edition Alt+F2",
              "File actions Alt+F3",
              "Find/replace/goto Ctrl+F",
              "Interpreter Alt+F5",
              "Documents list Alt+F6",
              "Comparator Alt+F7",
              "Undo history Alt+F11",
              "Memory data generator Alt+F8",
              "Advanced file opener Alt+F9",
              "Disk opener Alt+F10",
              "Bit editor Alt+F12",
              "Slide show Ctrl+Alt+F1",
              "Scripting Ctrl+Alt+F2",
              "Editor formater Ctrl+Alt+F3",
              "Screen sets Ctrl+Alt+F5",
              "File explorer",
              "Converter Ctrl+Alt+F6",
              "Options Ctrl+Alt+F4",
              "-",
              "Load default screen set"}},
        };
        Main->UpdateActions();
        for (const auto& spec : menus) {
            auto* menu = Main->findChild<TvgMenu*>(spec.Menu);
            QVERIFY2(menu, spec.Menu);
            // Items are only built on the menu's first opening.
            QVERIFY(menu->Items().isEmpty()); // until it first opens
        }
        // Each menu is opened twice; the exact item lists compared below show that the second
        // opening added nothing.
        for (int round = 0; round < 2; ++round) // the second opening adds nothing
            for (const auto& spec : menus)
                QVERIFY(test::OpenCaptionMenu(*Main, spec.Button, spec.Menu));
        for (const auto& spec : menus) {
            auto* menu = Main->findChild<TvgMenu*>(spec.Menu);
            QStringList texts;
            for (TvgMenuItem* item : menu->Items())
                texts
                    << (item->IsSeparator()
                            ? "-"
                            : QStringList{item->Text(), item->ShortCutText()}.join(' ').trimmed());
            QCOMPARE(texts, spec.Items);
            QCOMPARE(menu->Width(), double(spec.Width));
        }
        // Item 4 of Edit is Undo, which has nothing to act on without a document.
        QVERIFY(!Main->findChild<TvgMenu*>("Menu_Edit")->Items()[4]->isEnabled()); // no document
        for (const auto& spec : menus) {
            auto* button = Main->findChild<QToolButton*>(spec.Button);
            QCOMPARE(button->text(), QString(spec.Caption));
            // A press alone opens this menu and closes the other two, and the release leaves it
            // open.
            QTest::mousePress(button, Qt::LeftButton); // no release: a press alone opens
            for (const auto& other : menus)
                QCOMPARE(Main->findChild<TvgMenu*>(other.Menu)->IsOpen(), &other == &spec);
            QTest::mouseRelease(button, Qt::LeftButton);
            QVERIFY(Main->findChild<TvgMenu*>(spec.Menu)->IsOpen());
        }
        // Right and middle presses on a menu button do not open its menu.
        for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
            Main->findChild<TvgMenu*>("Menu_Wins")->close();
            QTest::mousePress(Main->findChild<QToolButton*>("BtnMenuFile"), other);
            QVERIFY(!Main->findChild<TvgMenu*>("Menu_File")->IsOpen());
        }
    }

    void theEditorCacheKeepsTheViewOfEachClosedFile_data() {
        QTest::addColumn<bool>("withCache");
        QTest::newRow("cache") << true;
        QTest::newRow("none") << false;
    }
    // A file closed with its own view opens again with it, from memory or from disk; a new
    // file made over it starts with the default view. Without a cache every file does.
    void theEditorCacheKeepsTheViewOfEachClosedFile() {
        QFETCH(bool, withCache);
        auto cache = std::make_unique<TMemoryEditorCache>();
        // The reference is taken before the move; the cache then lives either in the window or in
        // the local pointer until the test ends.
        const TMemoryEditorCache& kept = *cache;
        if (withCache) Main->SetEditorCache(std::move(cache));
        const QString path = MakeFile(Dir, "view.bin", QByteArray(64, '\x11'));
        TvgHexEditor* editor = Main->FocusedEditor();
        Main->OpenFileInMemory(path);
        editor->ApplyLayout({8, 2, 2.0f, 5.0f, 8.0f});
        editor->SetCaretPosition(5);
        editor->SetSelCount(3);
        Run(ActClose);

        // action
        Main->OpenFileFromDiskStandard(path);

        // check
        QCOMPARE(editor->Layout().BytesPerGroup, withCache ? 2 : 1);
        QCOMPARE(editor->CaretPosition(), withCache ? 5 : 0);
        QCOMPARE(editor->SelCount(), withCache ? 3 : 0);
        if (withCache) QCOMPARE(kept.Views.keys(), QStringList{path});

        // action: a new file over the cached one
        Run(ActClose);
        Dialogs->FileNames = {path};
        // A new file made over the cached path starts with the default view and not the cached
        // one.
        Run(ActNewFile);

        // check
        QCOMPARE(Main->DocumentCount(), 1);
        QCOMPARE(editor->Layout().BytesPerGroup, 1);
        QCOMPARE(editor->CaretPosition(), 0);
    }

    // The cache the window keeps in its data folder, from a start without its folder.
    QString StartWithoutEditorCache() {
        // The path is built as the window builds it, from GenericDataLocation, the application
        // name and "Editor cache"; both a file and a folder by that name are removed.
        Main->Updater(); // the deferred start-up finds the data folder
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" +
            Main->AppName() + "/Editor cache";
        QFile::remove(folder);
        QDir(folder).removeRecursively();
        return folder;
    }
    // cleanup and init stand in for a new run, and the tick runs the deferred start-up.
    void Restart() {
        cleanup();
        init();
        Main->Updater();
    }

    // A file closed in one run opens in the next with its layout and caret, under the very
    // name it was closed by only; cleared, it opens with the default view again.
    void theDataFolderKeepsTheViewOfEachClosedFileFromOneRunToTheNext() {
        const QString folder = StartWithoutEditorCache();
        const QString path = MakeFile(Dir, "kept.bin", QByteArray(64, '\x22'));
        const QString otherSpelling = Dir.filePath("./kept.bin");
        Main->OpenFileInMemory(path);
        Main->FocusedEditor()->ApplyLayout({8, 4, 2.0f, 5.0f, 8.0f});
        Main->FocusedEditor()->SetCaretPosition(9);
        Run(ActClose);
        QVERIFY(QFileInfo(folder).isDir());

        // action
        Restart();
        Main->OpenFileFromDiskStandard(path);

        // check
        TvgHexEditor* editor = Main->FocusedEditor();
        QCOMPARE(editor->Layout().BytesPerGroup, 4);
        QCOMPARE(editor->CaretPosition(), 9);

        // action: the same file by another spelling
        Run(ActClose);
        Main->OpenFileInMemory(otherSpelling);

        // check
        QCOMPARE(editor->Layout().BytesPerGroup, 1);
        QCOMPARE(editor->CaretPosition(), 0);

        // action: cleared, with a document open
        Run(ActClearEditCache);
        Run(ActClose); // kept again
        Run(ActClearEditCache);
        Main->OpenFileInMemory(path);

        // check
        QCOMPARE(Main->DocumentCount(), 1);
        QCOMPARE(editor->Layout().BytesPerGroup, 1);
        QCOMPARE(editor->CaretPosition(), 0);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    }

    // A cache that takes nothing costs the views only: every document closes, at exit too,
    // and the user is told once.
    void aViewThatCannotBeKeptIsToldOnceAndTheDocumentsStillClose() {
        // A plain file stands where the cache folder belongs, so no view can be stored: the first
        // close reports it once, and every document still closes, at exit too, with no further
        // error.
        const QString folder = StartWithoutEditorCache();
        WriteAll(folder, "a file where the folder should be");
        Main->OpenFileInMemory(MakeFile(Dir, "first.bin", "1"));
        Main->OpenFileFromDiskStandard(MakeFile(Dir, "second.bin", "2"));
        Main->OpenFileInMemory(MakeFile(Dir, "third.bin", "3"));

        // action
        Run(ActClose);

        // check
        QCOMPARE(Main->DocumentCount(), 2);
        QCOMPARE(Dialogs->Errors.size(), 1);
        QVERIFY(Dialogs->Errors[0].contains("Editor cache"));

        // action: exit
        QVERIFY(Main->close());

        // check
        QCOMPARE(Main->DocumentCount(), 0);
        QCOMPARE(Dialogs->Errors.size(), 1);
        QFile::remove(folder);
    }

    void theRecentListsTakeFilesAndSearches_data() {
        QTest::addColumn<bool>("withLists");
        QTest::newRow("lists") << true;
        QTest::newRow("none") << false;
    }
    // Opened and new files go first in the recent files, volumes never; a search its text
    // first in the searches, a replacement its text first in the replacements. Without the
    // lists the same commands run as well.
    void theRecentListsTakeFilesAndSearches() {
        QFETCH(bool, withLists);
        TMainForm::TRecentLists lists{std::make_unique<TRecordedRecentList>(),
                                      std::make_unique<TRecordedRecentList>(),
                                      std::make_unique<TRecordedRecentList>()};
        // The references are taken before the lists move into the window; the objects stay alive
        // either in the window or in lists.
        const auto& files = static_cast<const TRecordedRecentList&>(*lists.FileMRU);
        const auto& finds = static_cast<const TRecordedRecentList&>(*lists.FindMRU);
        const auto& replaces = static_cast<const TRecordedRecentList&>(*lists.ReplaceMRU);
        if (withLists) Main->SetRecentLists(std::move(lists));
        const QString volume = MakeFile(Dir, "recent.img", QByteArray(8 * 512, '\0'));
        const QString inMemory = MakeFile(Dir, "memory.bin", "  ");
        const QString fromDisk = MakeFile(Dir, "disk.bin", "2");
        const QString created = Dir.filePath("created.bin");

        // action
        Main->OpenVolume(volume, true, 512);
        Main->OpenFileInMemory(inMemory);
        Main->OpenFileFromDiskStandard(fromDisk);
        Dialogs->FileNames = {created};
        Run(ActNewFile);
        // Document 1 is the memory file holding two spaces, 20 20, where both Find next and
        // Replace next find "20".
        Main->ActivateDocument(1);
        Main->Search().SetFind("20");
        Run(ActFindNext);
        Main->Search().SetReplace("21");
        Run(ActReplaceNext);

        // check
        QCOMPARE(Main->DocumentCount(), 4);
        QCOMPARE(Main->LastNotification(), QString("match found and replaced"));
        if (!withLists) return;
        QCOMPARE(files.Inserted,
                 QStringList({"0: " + inMemory, "0: " + fromDisk, "0: " + created}));
        // Replace next also records its find text, so "20" is inserted twice.
        QCOMPARE(finds.Inserted, QStringList({"0: 20", "0: 20"}));
        QCOMPARE(replaces.Inserted, QStringList{"0: 21"});
    }

    // A document just opened has an empty undo list, so Delete history is disabled, and the first
    // edit can still be undone back to the loaded bytes.
    void aDocumentJustOpenedHasNoHistory() {
        const QByteArray bytes("\x10\x20\x30", 3);
        Main->OpenFileInMemory(MakeFile(Dir, "fresh.bin", bytes));
        Main->UpdateActions();
        QCOMPARE(Main->CurrentDocument()->UndoList().Count(), 0);
        QVERIFY(!Main->Action(ActPurgeHistory)->isEnabled());
        Type(Main->FocusedEditor(), "41"); // the first edit can still be undone
        while (Main->FocusedEditor()->CanUndo())
            Run(ActUndo);
        QCOMPARE(DocumentBytes(), bytes);
    }

    // The script's delete acts on the current document: "ABCD" becomes "CD" with no error, and one
    // Undo brings the four bytes back.
    void aScriptRunsAgainstTheCurrentDocument() {
        Main->OpenFileInMemory(MakeFile(Dir, "scripted.bin", "ABCD"));
        const QString script =
            MakeFile(Dir, "delete.q",
                     "SCRIPT/\r\nDECLARATION\r\nIMPLEMENTATION\r\nMov(2, SCRIPT.DATASIZE)\r\n"
                     "Mov(1, SCRIPT.CREATEUNDO)\r\n"
                     "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_DELETE)\r\nSCRIPT\\");
        Main->RunScriptFile(script);
        QCOMPARE(DocumentBytes(), QByteArray("CD"));
        QVERIFY(Dialogs->Errors.isEmpty());
        Run(ActUndo);
        QCOMPARE(DocumentBytes(), QByteArray("ABCD"));
    }

    // An edit that the document refuses reaches the user as an error box with the editor's text
    // unchanged.
    void anEditTheDocumentRefusesIsShownAsAnError() {
        Main->OpenFileInMemory(MakeFile(Dir, "refusing.bin", QByteArray(8, '\x01')));
        emit Main->FocusedEditor()->OnEditRefused("The change could not be made: out of memory");
        QCOMPARE(Dialogs->Errors, QStringList{"The change could not be made: out of memory"});
    }

    // Select all covers offsets 0 to 40; Delete history asks first, Cancel keeps the history, and
    // Ok empties it and notifies.
    void selectAllAndPurge() {
        Main->OpenFileInMemory(MakeFile(Dir, "all.bin", QByteArray(40, '\x01')));
        Run(ActSelAll);
        QCOMPARE(Main->FocusedEditor()->SelStart(), 0);
        QCOMPARE(Main->FocusedEditor()->SelCount(), 40);
        Type(Main->FocusedEditor(), "99");
        Dialogs->Answers = {TDialogs::Cancel};
        Run(ActPurgeHistory);
        QVERIFY(Main->CurrentDocument()->UndoList().Count() > 0);
        Dialogs->Answers = {TDialogs::Ok};
        Run(ActPurgeHistory);
        QCOMPARE(Main->CurrentDocument()->UndoList().Count(), 0);
        QCOMPARE(Main->LastNotification(), QString("history cleared"));
    }
};

// QTEST_MAIN creates the application and runs the slots in order, calling init and cleanup around
// each test.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
