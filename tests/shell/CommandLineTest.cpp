// The window as the desktop meets it: the command line as the program reads it, the files it
// names opened in the window, the title, and the hint of an empty editor.
#include "CommandLine.h"

#include "MainFormTesting.h"
#include "StateFileStream.h"

#include <QAction>
#include <QTest>

using namespace octaro;
using namespace octaro::test;

// Drives ParseCommandLine with argument lists and a fixed working folder, then drives a window
// made in the test: queued file opening, the title as documents change, and the empty editor's
// hint text and drawing.
class CommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;

private slots:
    // Runs once before every test of the class, with the temporary folder that lives as long as
    // the test object.
    void initTestCase() { UseFoldersIn(Dir); }

    void parses_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("message");
        // Held as int because the "kind" column is int; parses() compares it with int(line.Kind).
        const int run = TCommandLine::clRun, error = TCommandLine::clError;
        QTest::newRow("nothing") << QStringList{} << run << false << QStringList{} << "";
        // Relative names are resolved against "/work/dir", the folder handed to ParseCommandLine:
        // "a.bin" becomes "/work/dir/a.bin" and "../b.bin" collapses to "/work/b.bin". Absolute
        // names pass unchanged.
        QTest::newRow("files-relative-and-absolute")
            << QStringList{"a.bin", "../b.bin", "/data/c.bin"} << run << false
            << QStringList{"/work/dir/a.bin", "/work/b.bin", "/data/c.bin"} << "";
        // "--in-place" sets InPlace wherever it stands and is not itself taken as a file.
        QTest::newRow("in-place-anywhere")
            << QStringList{"a.bin", "--in-place", "b.bin"} << run << true
            << QStringList{"/work/dir/a.bin", "/work/dir/b.bin"} << "";
        // Parsing does not check that a file exists, so the missing name stays in the list;
        // opens_files_after_start_up shows the window then reporting it.
        QTest::newRow("missing-file-kept-for-its-error-box")
            << QStringList{"a.bin", "no such file", "b.bin"} << run << false
            << QStringList{"/work/dir/a.bin", "/work/dir/no such file", "/work/dir/b.bin"} << "";
        // After "--", arguments that look like options are kept as file names.
        QTest::newRow("dash-dash-ends-options")
            << QStringList{"--", "--in-place", "-x"} << run << false
            << QStringList{"/work/dir/--in-place", "/work/dir/-x"} << "";
        // "--help" yields clHelp with no files, even with a file before it.
        QTest::newRow("help-wins-over-files")
            << QStringList{"a.bin", "--help"} << int(TCommandLine::clHelp) << false << QStringList{}
            << "Usage: octaro [--in-place] [FILE...]";
        // Messages are compared by prefix only, so "Octaro " matches whatever follows the name.
        QTest::newRow("version") << QStringList{"--version"} << int(TCommandLine::clVersion)
                                 << false << QStringList{} << "Octaro ";
        // Error rows expect an empty file list, even when a file came before the bad option.
        QTest::newRow("unknown-long-option") << QStringList{"a.bin", "--bogus"} << error << false
                                             << QStringList{} << "unknown option --bogus";
        QTest::newRow("unknown-short-option")
            << QStringList{"-z"} << error << false << QStringList{} << "unknown option -z";
        QTest::newRow("lone-dash")
            << QStringList{"-"} << error << false << QStringList{} << "unknown option -";
        // "-platform" and "-style" each take the next argument as their value, and
        // "--style=fusion" and "-reverse" stand alone; none of these reaches Files.
        QTest::newRow("qt-options-left-to-qt")
            << QStringList{"-platform", "offscreen", "a.bin",  "--style=fusion",
                           "-reverse",  "-style",    "fusion", "b.bin"}
            << run << false << QStringList{"/work/dir/a.bin", "/work/dir/b.bin"} << "";
        // The attached "=value" form is refused for "-platform", though "--style=fusion" in the
        // row above is accepted.
        QTest::newRow("qt-option-value-attached-only-where-qt-takes-it")
            << QStringList{"-platform=xcb"} << error << false << QStringList{}
            << "unknown option -platform=xcb";
        // "-style" as the last argument has no value to take, so the line is an error naming it.
        QTest::newRow("qt-option-without-its-value")
            << QStringList{"a.bin", "-style"} << error << false << QStringList{}
            << "unknown option -style";
        // Without a dash, "style" is a file; after "--", "-platform" is a file too and does not
        // take "x" as its value.
        QTest::newRow("qt-option-names-are-files-without-a-dash")
            << QStringList{"style", "--", "-platform", "x"} << run << false
            << QStringList{"/work/dir/style", "/work/dir/-platform", "/work/dir/x"} << "";
        // An empty argument is an error and does not resolve to the working folder.
        QTest::newRow("empty-name")
            << QStringList{""} << error << false << QStringList{} << "an empty file name";
    }
    void parses() {
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QFETCH(bool, inPlace);
        QFETCH(QStringList, files);
        QFETCH(QString, message);
        // action
        const TCommandLine line = ParseCommandLine(arguments, "/work/dir");
        // check
        QCOMPARE(int(line.Kind), kind);
        QCOMPARE(line.InPlace, inPlace);
        QCOMPARE(line.Files, files);
        // An empty expected message requires an empty Message; any other is a prefix. On failure
        // the actual Message is printed.
        QVERIFY2(message.isEmpty() ? line.Message.isEmpty() : line.Message.startsWith(message),
                 qPrintable(line.Message));
        // Exit code 2 for errors and 0 for run, help and version.
        QCOMPARE(line.ExitCode(), kind == TCommandLine::clError ? 2 : 0);
        // Each error message also carries the usage text.
        if (kind == TCommandLine::clError) QVERIFY(line.Message.contains("Usage: octaro"));
    }

    // Opened once the window has started, through the open commands: a missing file gets its
    // box and the files after it still open, each one on the recent list.
    void opens_files_after_start_up_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("in-memory") << false;
        QTest::newRow("in-place") << true;
    }
    void opens_files_after_start_up() {
        QFETCH(bool, inPlace);
        // The two files differ in contents, so the bytes shown tell which one is current.
        const QString a = Dir.filePath("a.bin"), b = Dir.filePath("b.bin");
        WriteAll(a, "AAAA");
        WriteAll(b, "BB");
        // NewMainForm sets this to the window's scripted dialogs, whose Errors the test reads at
        // 216.
        TScriptedDialogs* said = nullptr;
        const auto main = NewMainForm(said, TShowing::Hidden);
        // action
        main->OpenFiles({a, Dir.filePath("missing.bin"), b}, inPlace);
        // Before the first Updater pass the names are only held; nothing is opened yet.
        QCOMPARE(main->DocumentCount(), 0); // not before the start-up
        // The first pass opens the held names in order, and a failed one does not stop those after
        // it.
        main->Updater();
        // check
        QCOMPARE(main->DocumentCount(), 2);
        QCOMPARE(QString::fromStdString(main->Document(0)->FileName), a);
        // "BB" is b's contents, so the document shown is the last one opened, not the first.
        QCOMPARE(DocumentBytes(*main), QByteArray("BB"));
        QCOMPARE(said->Errors,
                 QStringList{"\"" + Dir.filePath("missing.bin") + "\" has not been opened"});
        // In-place opening gives a TStateFileStream; in-memory opening gives some other stream.
        QCOMPARE(dynamic_cast<TStateFileStream*>(main->Document(0)) != nullptr, inPlace);
        // Only the two files that opened reach the recent list, not the missing one.
        QCOMPARE(main->RecentLists().FileMRU->Count(), 2);
        // once started, more files open at once
        main->OpenFiles({a}, inPlace);
        QCOMPARE(main->DocumentCount(), 3);
    }

    void title_names_current_document() {
        TMainForm main(std::make_unique<TScriptedDialogs>());
        main.Updater();
        QCOMPARE(main.windowTitle(), QString("Octaro"));
        // The title shows only the last part of the path.
        AddMemoryDocument(main, "0123", "/some/where/name.bin");
        main.Updater();
        QCOMPARE(main.windowTitle(), QString("Octaro - name.bin"));
        // action: a byte typed over
        main.FocusedEditor()->setFocus();
        // A key typed on the viewport, not the editor widget, changes a byte.
        QTest::keyClicks(main.FocusedEditor()->viewport(), "7");
        main.Updater();
        // check
        QCOMPARE(main.windowTitle(), QString("Octaro - name.bin *"));
        main.ActUndoExecute();
        main.Updater();
        QCOMPARE(main.windowTitle(), QString("Octaro - name.bin"));
        main.ActCloseExecute();
        main.Updater();
        QCOMPARE(main.windowTitle(), QString("Octaro"));
    }

    void empty_editor_hint_follows_shortcuts_and_drop_option_data() {
        QTest::addColumn<bool>("drops");
        QTest::newRow("drops-allowed") << true;
        QTest::newRow("drops-refused") << false;
    }
    void empty_editor_hint_follows_shortcuts_and_drop_option() {
        QFETCH(bool, drops);
        TMainForm main(std::make_unique<TScriptedDialogs>());
        main.Updater();
        // The hint holds each open action's shortcut in brackets as it stands when Updater runs.
        QVERIFY(main.FocusedEditor()->EmptyHint().contains("Open file in memory (Ctrl+O)"));
        // action
        main.Action(ActOpenFileMemory)->setShortcut(QKeySequence("Ctrl+M"));
        main.SetOctaroOption(oDragFile, drops);
        main.Updater();
        // check
        const QString hint = main.FocusedEditor()->EmptyHint();
        QVERIFY2(hint.contains("Open file in memory (Ctrl+M)"), qPrintable(hint));
        QVERIFY2(hint.contains("Open file from disk (Ctrl+Alt+O)"), qPrintable(hint));
        // The drop sentence appears only when the oDragFile option is on.
        QCOMPARE(hint.contains("or drop a file here"), drops);
    }

    // Centred, on the middle rows only, and gone with a document.
    void empty_editor_paints_its_hint() {
        TMainForm main(std::make_unique<TScriptedDialogs>());
        main.show();
        // Waits until the window is on screen before rendering, so the editor has its real size.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.Updater();
        // action
        const QImage empty = main.FocusedEditor()->Render();
        // check
        const QRect ink = InkBounds(empty);
        QVERIFY(!ink.isEmpty());
        // The hint's centre may be up to 3 pixels off the image's centre on each axis.
        QVERIFY2(qAbs(ink.center().x() - empty.width() / 2) <= 3, qPrintable(Describe(ink)));
        QVERIFY2(qAbs(ink.center().y() - empty.height() / 2) <= 3, qPrintable(Describe(ink)));
        // The hint covers less than a quarter of the height, so it sits on the middle rows only.
        QVERIFY(ink.height() < empty.height() / 4);
        AddMemoryDocument(main, QByteArray(16, '\0'), "zeros.bin");
        const QImage shown = main.FocusedEditor()->Render();
        // With 16 zero bytes, drawing begins above the hint's old top, so the rows replace the
        // hint.
        QVERIFY(InkBounds(shown).top() < ink.top()); // rows from the top, not the hint
    }

private:
    // Where the image differs from its top left pixel, the background.
    static QRect InkBounds(const QImage& image) {
        // Grows by a 1x1 rect per differing pixel; if every pixel matches the corner it stays
        // empty, and the caller's isEmpty check catches it. Example: differing pixels at (2,3) and
        // (5,7) give 2,3 4x5.
        QRect bounds;
        const QRgb background = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background) bounds |= QRect(x, y, 1, 1);
        return bounds;
    }
    // Formats as "x,y wxh", e.g. "2,3 4x5", for failure messages.
    static QString Describe(const QRect& r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
};

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
