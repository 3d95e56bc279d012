// Octaro's script host on its own: running a script file against the editor's document, what the
// user is told when it cannot run, the inspector's way out, the texts the dialogs get and give,
// and the platform's message boxes answering with the button pressed.
#include "OctaroScriptHost.h"

#include "EditorFixture.h"
#include "Folders.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace octaro;
using namespace octaro::script;
using octaro::test::TEditorFixture;

namespace {

// Answers as told and notes what each dialog was shown.
class TScriptedDialogs : public TScriptDialogs {
public:
    // Each recording method appends to the one Shown list with its own prefix, so a test can
    // compare the order and wording of everything the host showed in a single comparison.
    void ShowStr(const QString& text) override { Shown << "ShowStr: " + text; }
    // Records the text together with the decoded style's button count and its default button as a
    // number, then answers with the preset Button whatever buttons the style offered.
    TMessageButton ModalShowStr(QWidget*, const TMessageBoxStyle& style,
                                const QString& text) override {
        Shown << QString("ModalShowStr: %1 (%2 buttons, default %3)")
                     .arg(text)
                     .arg(style.Buttons.size())
                     .arg(int(style.Default));
        return Button;
    }
    // Open and save record nothing and hand back Path; dialogsTakeAndGiveTheScriptsText shows that
    // the host turns an empty Path into no answer, which is how a test plays a cancelled dialog.
    QString OpenDialog(QWidget*) override { return Path; }
    QString SaveDialog(QWidget*) override { return Path; }
    QString SelectDir(QWidget*, const QString& start) override {
        Shown << "SelectDir: " + start;
        return Path;
    }
    // Typed is returned as it stands; leaving it as nullopt plays the user cancelling the query.
    std::optional<QString> InputQuery(QWidget*, const QString& prompt,
                                      const QString& value) override {
        Shown << "InputQuery: " + prompt + " = " + value;
        return Typed;
    }
    // Returning LeaveAtBreak as true asks the host to leave the current stack at the break, which
    // exitCurrentStackSkipsTheRestOfTheList relies on; false lets the script go on.
    bool Inspect(QWidget*, const QString& where, const TBreakPlace&) override {
        Shown << "Inspect: " + where;
        return LeaveAtBreak;
    }

    QStringList Shown;
    TMessageButton Button = mbOk;
    QString Path;
    std::optional<QString> Typed;
    bool LeaveAtBreak = false;
};

// Members are built in declaration order, so Dir, Fixture, Dialogs, Errors and Folders all exist
// before Host, which is declared last and is handed references to them; moving Host up would give
// it objects not yet built.
struct THostFixture {
    // The host calls the document getter when it needs the stream; with withDocument false it
    // answers nullptr, which plays an editor with no document open. Errors collects every message
    // the host reports, in order.
    explicit THostFixture(const QByteArray& bytes, bool withDocument = true)
        : Fixture(bytes),
          Host(
              *Fixture.Editor,
              [this, withDocument] { return withDocument ? Fixture.Stream.get() : nullptr; },
              Dialogs, [this](const QString& text) { Errors << text; }, Folders) {}

    // Writes the script into the temporary folder and returns its full path, or an empty string
    // when the file cannot be created; the QFile closes when the function returns, so the bytes
    // are on disk before the host reads them.
    QString WriteScript(const QString& name, const QByteArray& text) {
        QFile file(Dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(text);
        return file.fileName();
    }

    QTemporaryDir Dir;
    TEditorFixture Fixture;
    TScriptedDialogs Dialogs;
    QStringList Errors;
    TAppFolders Folders;
    TOctaroScriptHost Host;
};

// Lines end in CR LF. The tests expect this script to remove the first byte, "ABCD" becoming
// "BCD", as one change the editor's undo reverses.
const QByteArray DeleteFirstByte =
    "SCRIPT/\r\nDECLARATION\r\nIMPLEMENTATION\r\nMov(1, SCRIPT.DATASIZE)\r\n"
    "Mov(1, SCRIPT.CREATEUNDO)\r\nCallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_DELETE)\r\nSCRIPT\\";

// Runs `answer` on the message box that is about to open.
void WhenTheBoxOpens(std::function<void(QMessageBox&)> answer) {
    // A zero-delay timer fires only once the event loop runs again, which is inside the message
    // box's own modal loop; so this must be called before the call that opens the box and blocks.
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        answer(*box);
    });
}

// The wait layer of a run: notes what it shows; the user presses Escape as soon as it shows.
class TEscapingWatch : public TScriptRunWatch {
public:
    // WaitCancelled answers true as soon as anything has been noted, that is once ShowWait has
    // run, so the host sees no cancel before the wait shows and a cancel at its first check after
    // it.
    void ShowWait(const QString& text) override { Seen << "show " + text; }
    void HideWait() override { Seen << "hide"; }
    bool WaitCancelled() override { return !Seen.isEmpty(); }
    QStringList Seen;
};

} // namespace

// The class is declared in this source file, so the moc include at its end supplies the
// meta-object; QTEST_MAIN runs each private slot as one test, a _data slot feeding rows to the
// slot of the same name.
class OctaroScriptHostTest : public QObject {
    Q_OBJECT

private slots:
    void runScriptFileNeedsADocument();
    void runScriptFileRunsAndResetsTheEngine();
    void aTextThatDoesNotCompileIsToldByName();
    void anUnreadableFileIsTold();
    void exitCurrentStackSkipsTheRestOfTheList();
    void dialogsTakeAndGiveTheScriptsText();
    void standardMessageBoxAnswersThePressedButton_data();
    void standardMessageBoxAnswersThePressedButton();
    void standardInspectorLeavesOnlyWhenAsked_data();
    void standardInspectorLeavesOnlyWhenAsked();
    void escapeStopsARunawayScriptKeepingItsEdits();
};

void OctaroScriptHostTest::runScriptFileNeedsADocument() {
    // Without a document the run is skipped silently: nothing is parsed, nothing is reported and
    // no dialog is shown.
    THostFixture f("ABCD", false);
    const QString script = f.WriteScript("delete.q", DeleteFirstByte);

    // action
    f.Host.RunScriptFile(script);
    // check
    QVERIFY(!f.Host.Engine().Parsed());
    QCOMPARE(f.Errors, QStringList());
    QCOMPARE(f.Dialogs.Shown, QStringList());
    QCOMPARE(f.Fixture.Bytes(), QByteArray("ABCD"));
}

void OctaroScriptHostTest::runScriptFileRunsAndResetsTheEngine() {
    THostFixture f("ABCD");
    const QString script = f.WriteScript("delete.q", DeleteFirstByte);

    // action
    f.Host.RunScriptFile(script);
    // check
    QCOMPARE(f.Fixture.Bytes(), QByteArray("BCD"));
    // After a file run the host leaves the engine unlinked and its data table empty, so one run's
    // data does not reach the next.
    QCOMPARE(f.Errors, QStringList());
    QVERIFY(!f.Host.Engine().Linked());
    QVERIFY(f.Host.Engine().Runtime().DataTable.empty());
    // journalled, so the editor's undo takes it back
    QVERIFY(f.Fixture.Stream->Undo());
    QCOMPARE(f.Fixture.Bytes(), QByteArray("ABCD"));
}

void OctaroScriptHostTest::aTextThatDoesNotCompileIsToldByName() {
    THostFixture f("ABCD");
    const QString script = f.WriteScript("bad.q", "SCRIPT/\r\nDECLARATION\r\nIMPLEMENTATION\r\n"
                                                  "Inc(NOPE)\r\nSCRIPT\\");
    // Guards the expected message below, which assumes a path long enough to be shortened to its
    // first three characters, "..." and the file name: "/tmp/OctaroTest-aBcDeF/bad.q" would turn
    // into "/tm.../bad.q".
    QVERIFY(script.size() > 24);

    // action
    f.Host.RunScriptFile(script);
    // check: a long path of an existing file is shortened
    QCOMPARE(f.Errors, QStringList({"\"" + script.left(3) +
                                    ".../bad.q\" is not a valid script "
                                    "and has not been executed"}));
}

void OctaroScriptHostTest::anUnreadableFileIsTold() {
    THostFixture f("ABCD");
    // A path that cannot be opened is reported in full, not shortened, and the document stays as
    // it was.
    f.Host.RunScriptFile("/nonexistent/folder/x.q");
    QCOMPARE(f.Errors, QStringList({"cannot open /nonexistent/folder/x.q"}));
    QCOMPARE(f.Fixture.Bytes(), QByteArray("ABCD"));
}

void OctaroScriptHostTest::exitCurrentStackSkipsTheRestOfTheList() {
    THostFixture f("ABCD");
    // The fake inspector asks to leave the current stack at the first break.
    f.Dialogs.LeaveAtBreak = true;

    // action
    QVERIFY(f.Host.Run("SCRIPT/\r\nDECLARATION\r\nVAR SINT32 A;\r\nIMPLEMENTATION\r\nInc(A)\r\n"
                       "DebugBreak(A, A, A)\r\nInc(A)\r\nSCRIPT\\",
                       "break.q"));
    // check
    QCOMPARE(f.Dialogs.Shown, QStringList({"Inspect: DEBUGBREAK (line 5, char 11)"}));
    // A counts the increments that ran: the one before the break makes it 1 and the one after it
    // is skipped, so 2 would mean the script went on.
    const TQuillet& engine = f.Host.Engine();
    QCOMPARE(engine.IntegerItem(engine.ScriptLayer().FindData("SCRIPT.A")), 1);
}

// Scripts keep their texts in the ANSI page, paths in the file system's encoding.
void OctaroScriptHostTest::dialogsTakeAndGiveTheScriptsText() {
    THostFixture f("ABCD");
    // Called through the TScriptHost base, the interface scripts use, so the conversions checked
    // are the ones a script meets.
    TScriptHost& host = f.Host;
    f.Dialogs.Button = mbNo;
    // The literal is split after the hex escapes because an escape takes every hex digit that
    // follows it and "a" is a hex digit; written as one literal the letter would run into the
    // escape. The expected answer of InputQuery is split for the same reason.
    f.Dialogs.Typed = QString::fromUtf8("\xC3\xA7"
                                        "a");
    f.Dialogs.Path = QString::fromUtf8("/tmp/\xC3\xA9t\xC3\xA9");

    // action, check
    host.ShowStr("caf\xE9");
    // The numeric style goes through the host, which decodes it before calling the dialogs; the
    // fake's record of it is compared below, and the pressed button comes back as its number.
    QCOMPARE(host.ModalShowStr(0x124, "go?"), int32_t(mbNo));
    // Texts cross in the script's single-byte page: the value handed to the query and the answer
    // typed back are converted both ways, so the answer arrives as one byte for each character.
    QCOMPARE(host.InputQuery("Name", "\xE9t\xE9"), std::optional<std::string>("\xE7"
                                                                              "a"));
    // Paths are not converted to that page: the chosen path reaches the script as the same UTF-8
    // bytes the dialog gave.
    QCOMPARE(host.OpenDialog(), std::optional<std::string>("/tmp/\xC3\xA9t\xC3\xA9"));
    // The start folder goes the other way in the same encoding, and the fake records it as decoded
    // text.
    QCOMPARE(host.SelectDir("/tmp/\xC3\xA9"), std::optional<std::string>("/tmp/\xC3\xA9t\xC3\xA9"));
    QCOMPARE(f.Dialogs.Shown,
             QStringList({QString::fromUtf8("ShowStr: caf\xC3\xA9"),
                          "ModalShowStr: go? (2 buttons, default 7)",
                          QString::fromUtf8("InputQuery: Name = \xC3\xA9t\xC3\xA9"),
                          QString::fromUtf8("SelectDir: /tmp/\xC3\xA9")}));
    // nothing chosen, nothing typed: cancelled
    f.Dialogs.Path.clear();
    f.Dialogs.Typed.reset();
    // An empty path counts as a cancelled dialog, not as an empty answer.
    QCOMPARE(host.SaveDialog(), std::optional<std::string>());
    QCOMPARE(host.InputQuery("Name", ""), std::optional<std::string>());
}

void OctaroScriptHostTest::standardMessageBoxAnswersThePressedButton_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("key"); // 0: the button named by `button` is clicked
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");

    // The style column holds the number a script passes; each row's name tells the buttons
    // expected and what is pressed.
    QTest::newRow("yes-no-click-no") << 0x4 << 0 << int(QMessageBox::No) << int(mbNo);
    QTest::newRow("ok-cancel-escape") << 0x21 << int(Qt::Key_Escape) << 0 << int(mbCancel);
    // Return presses the box's default button, which for this row is expected to be the second of
    // its three.
    QTest::newRow("yes-no-cancel-enter-takes-the-second")
        << 0x103 << int(Qt::Key_Return) << 0 << int(mbNo);
    QTest::newRow("abort-retry-ignore-click-retry")
        << 0x12 << 0 << int(QMessageBox::Retry) << int(mbRetry);
}

// Uses the real message boxes: WhenTheBoxOpens is scheduled before ModalShowStr blocks, so the
// answer is given from inside the box's loop, and the button pressed must come back as the host's
// own button value.
void OctaroScriptHostTest::standardMessageBoxAnswersThePressedButton() {
    QFETCH(int, style);
    QFETCH(int, key);
    QFETCH(int, button);
    QFETCH(int, answer);
    TStandardScriptDialogs dialogs;
    WhenTheBoxOpens([&](QMessageBox& box) {
        // Checked before the press, while the box is still open.
        QCOMPARE(box.windowTitle(), QString("Quillet"));
        if (key)
            QTest::keyClick(&box, Qt::Key(key));
        else
            box.button(QMessageBox::StandardButton(button))->click();
    });
    QCOMPARE(int(dialogs.ModalShowStr(nullptr, DecodeMessageBoxStyle(style), "go?")), answer);
}

void OctaroScriptHostTest::standardInspectorLeavesOnlyWhenAsked_data() {
    QTest::addColumn<QString>("press"); // a button's text, "close" for the close box, or empty
                                        // for Escape
    QTest::addColumn<bool>("leaves");

    // Only the "Exit current stack" button makes Inspect answer true; Continue, Escape and the
    // window's close box all let the script go on.
    QTest::newRow("continue") << "Continue" << false;
    QTest::newRow("exit-current-stack") << "Exit current stack" << true;
    QTest::newRow("escape-goes-on") << "" << false;
    QTest::newRow("close-box-goes-on") << "close" << false;
}

// The engine is compiled only so the break place handed to Inspect refers to a real engine; the
// script never runs here.
void OctaroScriptHostTest::standardInspectorLeavesOnlyWhenAsked() {
    QFETCH(QString, press);
    QFETCH(bool, leaves);
    TQuillet engine;
    QVERIFY(engine.Compile("SCRIPT/\r\nDECLARATION\r\nVAR SINT32 A;\r\nIMPLEMENTATION\r\n"
                           "DebugBreak(A, A, A)\r\nSCRIPT\\"));
    TStandardScriptDialogs dialogs;
    // Fires inside the inspector's modal loop once it is showing.
    QTimer::singleShot(0, [&] {
        QWidget* inspector = QApplication::activeModalWidget();
        QVERIFY(inspector);
        QCOMPARE(inspector->windowTitle(), QString("Quillet runtime inspector"));
        // The label shows the where text passed to Inspect, so the two strings must match.
        QCOMPARE(inspector->findChild<QLabel*>("InfoLbl")->text(),
                 QString("DEBUGBREAK (line 5, char 11)"));
        if (press == "close")
            inspector->close();
        else if (press.isEmpty())
            QTest::keyClick(inspector, Qt::Key_Escape);
        // A button is clicked only when its text equals press, which the empty Escape row never
        // matches.
        for (QPushButton* b : inspector->findChildren<QPushButton*>())
            if (!press.isEmpty() && b->text() == press) b->click();
    });
    QCOMPARE(dialogs.Inspect(nullptr, "DEBUGBREAK (line 5, char 11)", {engine, 0, 0, 0}), leaves);
}

// QTEST_MAIN needs only the class declaration, so the last slot can be defined after it.
QTEST_MAIN(OctaroScriptHostTest)
// A script that never ends: the wait shows after a short delay, Escape stops it where it
// stands, and the edit it made before stays, journalled.
void OctaroScriptHostTest::escapeStopsARunawayScriptKeepingItsEdits() {
    // The script deletes the first byte and then loops on Goto without end; only the watch's
    // cancel can stop it.
    THostFixture f("ABCD");
    // Cancels as soon as the wait is shown, and lives until the end of the test, past the run it
    // watches.
    TEscapingWatch watch;
    f.Host.SetRunWatch(&watch);
    const QString script = f.WriteScript(
        "forever.q", "SCRIPT/\r\nDECLARATION\r\nLABEL AGAIN;\r\nIMPLEMENTATION\r\n"
                     "Mov(1, SCRIPT.DATASIZE)\r\nMov(1, SCRIPT.CREATEUNDO)\r\n"
                     "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_DELETE)\r\n>AGAIN>\r\n"
                     "Goto(AGAIN)\r\nSCRIPT\\");

    // action
    f.Host.RunScriptFile(script);
    // check
    QCOMPARE(watch.Seen, QStringList({"show running script...", "hide"}));
    // The wait was shown once with its text and hidden once; exactly one error follows, naming the
    // Goto where the loop was stopped, and QVERIFY2 prints the actual message when it differs.
    QCOMPARE(f.Errors.size(), 1);
    QVERIFY2(f.Errors[0].startsWith("script stopped in GOTO"), qPrintable(f.Errors[0]));
    // The delete made before the loop stays, and stays undoable.
    QCOMPARE(f.Fixture.Bytes(), QByteArray("BCD"));
    QVERIFY(f.Fixture.Stream->Undo());
    QCOMPARE(f.Fixture.Bytes(), QByteArray("ABCD"));
}

#include "OctaroScriptHostTest.moc"
