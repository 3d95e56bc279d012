// "Settings.txt" in the window: written at exit with the state in force, read back in the
// deferred start-up of the next run, and a damaged or unwritable file costing no setting.
#include "ActionIds.h"
#include "FontPixels.h"
#include "MainFormTesting.h"
#include "MainUnit.h"
#include "vgHexEditor.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace octaro;
using namespace octaro::test;

namespace {

// Adds the object header and the closing "end" around the lines; each line must bring its own
// CRLF.
QByteArray SettingsText(const QByteArray& lines) {
    return "object TOctaroPersistence\r\n" + lines + "end\r\n";
}

} // namespace

// init removes any settings file, and each test calls Start itself, so a test can write a settings
// file before the window reads it.
class SettingsFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    TScriptedDialogs* Dialogs = nullptr;
    std::unique_ptr<TMainForm> Main;
    // Found once in initTestCase; it is the folder that the window reads its settings from and
    // writes them to.
    QString Data;

    QString SettingsFile() const { return Data + "/Settings.txt"; }
    // The settings are read only during Updater's deferred start-up, not while the window is being
    // built.
    void Start() {
        Main = NewMainForm(Dialogs);
        Main->Updater(); // the deferred start-up
    }
    // Closing the window writes the settings at exit; the next Start reads back what was written.
    void Restart() {
        QVERIFY(Main->close());
        Main.reset();
        Start();
    }
    // What a row of the table below looks at in the live objects.
    QString Observed(const QString& what) const {
        if (what == "history") return QString::number(Main->CommonHistoryLimit());
        if (what == "group") return QString::number(Main->CommonGroupThresh());
        if (what == "style") return Main->VisualStyleName();
        if (what == "editor") return Main->ExternalScriptEditor();
        if (what == "margin") return QString::number(Main->DefaultLayout().PaneMargin);
        if (what == "font") return QString::number(FontPixels(Main->FocusedEditor()->Font()));
        if (what == "options") return QString::number(int(Main->OctaroOptions()), 16);
        return Main->Action(what)->shortcut().toString(QKeySequence::PortableText);
    }

private slots:
    void initTestCase() {
        UseFoldersIn(Dir);
        Data = FindAppFolders(AppNameOf(QCoreApplication::applicationFilePath())).AppDataPath;
        // An empty Data would make SettingsFile resolve to "/Settings.txt" at the filesystem root.
        QVERIFY(!Data.isEmpty());
    }
    // Any exit in an earlier test writes Settings.txt, so without removing it, each test would
    // start from another test's settings.
    void init() {
        QFile::remove(SettingsFile());
        QFile::remove(SettingsFile() + ".damaged");
    }
    void cleanup() { Main.reset(); }

    // A first start writes the state in force: the properties in the file's order, each in its
    // notation, one line per action.
    void firstExitWritesTheStateInForce() {
        Start();
        QVERIFY(Main->close());

        const QByteArray text = ReadAll(SettingsFile());
        // Splitting on '\n' leaves a '\r' at the end of each line, which is why the expected lines
        // below end with "\r".
        const QList<QByteArray> lines = text.split('\n');
        QVERIFY(text.startsWith("object TOctaroPersistence\r\n"));
        QVERIFY(text.endsWith("\r\nend\r\n"));
        QStringList names;
        // Properties are indented by two spaces and shortcut strings by four; the name is the text
        // before the first blank, " = " coming after it.
        for (const QByteArray& line : lines)
            if (line.startsWith("  ") && !line.startsWith("    "))
                names << QString(line.trimmed().split(' ').first());
        // The first 21 property names must appear in this exact order.
        QCOMPARE(names.mid(0, 21),
                 QStringList({"ClassCompatNumber", "VisualStyleIndex", "FocusEffect",
                              "AllowFileDrop",     "DropInFileStream", "AutoLng",
                              "ShowNotifier",      "AnimatedCarets",   "StyleName",
                              "LogLevel",          "HistoryLimit",     "GroupThresh",
                              "AutoPurge",         "EditorBorders",    "FontName",
                              "FontSize",          "FontStyle",        "DefBytePerGroup",
                              "DefGroupPerRow",    "DefGroupSpacing",  "DefTopSpacing"}));
        // Everything from ShortCuts.Strings to the end of the list must appear in this order.
        QCOMPARE(names.mid(names.indexOf("ShortCuts.Strings")),
                 QStringList({"ShortCuts.Strings", "AlwaysOnTop", "AnimateCollapsing",
                              "AutoInspect", "AutoBitRead", "AutoHistoryList"}));
        // contains() needs whole lines, including the trailing '\r', so both the value and its
        // notation are checked.
        for (const char* line : {"  ShowNotifier = True\r",
                                 "  StyleName = 'Style_Air'\r",
                                 "  LogLevel = [lcErrors, lcNewArg, lcNewFunction]\r",
                                 "  HistoryLimit = 1024\r",
                                 "  GroupThresh = 128\r",
                                 "  FontName = 'Consolas'\r",
                                 "  FontSize = 13.000000000000000000\r",
                                 "  FontStyle = 1\r",
                                 "  DefBytePerGroup = 1\r",
                                 "  DefGroupPerRow = 16\r",
                                 "  DefGroupSpacing = 5.000000000000000000\r",
                                 "  DefTopSpacing = 2.000000000000000000\r",
                                 "  ShortCuts.Strings = (\r",
                                 "    'ActNewMemory=Ctrl+N'\r",
                                 "    'ActNewFile=Ctrl+Alt+N'\r",
                                 "    'ActSave=Ctrl+S'\r",
                                 "    'ActShellExecute=Shift+F9'\r",
                                 "    'ActClearEditCache='\r",
                                 "  AutoInspect = True\r",
                                 "  AutoBitRead = True\r",
                                 "  AutoHistoryList = True\r"})
            QVERIFY2(lines.contains(line), line);
        QCOMPARE(Dialogs->Errors, QStringList());
    }

    // What the user set comes back at the next start.
    void restartKeepsWhatTheUserSet() {
        Start();
        // oNotify and oAutoInspect are cleared here; oAutoHistory and oAutoBitRead keep their
        // defaults and must come back set.
        Main->SetOctaroOption(oDragFile, true);
        Main->SetOctaroOption(oNotify, false);
        Main->SetOctaroOption(oPurgeHistoryOnSave, true);
        Main->SetOctaroOption(oAutoInspect, false);
        Main->SetExternalScriptEditor("/usr/bin/it's mine");
        Main->ScriptHost().Engine().SetLogLevel({script::lcTokens});
        Main->SetHistoryLimit(2048);
        Main->SetGroupThresh(64);
        // before the brushes: a style brings its own editor colours
        QVERIFY(Main->SetVisualStyleName("Style_Vista"));
        TvgHexEditor& editor = *Main->FocusedEditor();
        editor.SetDrawBorder(TvgHexEditor::dbRow | TvgHexEditor::dbBorders);
        QFont font("DejaVu Sans Mono");
        font.setPixelSize(15);
        font.setItalic(true);
        editor.SetFont(font);
        // An opaque colour for the hex pane and no brush for the selection, so that both a colour
        // and an empty brush are round-tripped.
        editor.SetBackBrushHex(QColor::fromRgba(0xFF112233));
        editor.SetBackBrushSelect(Qt::NoBrush);
        // The fifth value, set here to 8.0, reads back as 10.0 after the restart, the same margin
        // the nothing-but-frame row gets from an empty file.
        Main->SetDefaultLayout({8, 2, 3.5f, 4.25f, 8.0f});
        Main->Action(ActSave)->setShortcut(QKeySequence("Ctrl+Shift+S"));
        Main->Action(ActCopy)->setShortcut({});

        Restart();

        QCOMPARE(Main->OctaroOptions(),
                 TOctaroOptions(oDragFile | oPurgeHistoryOnSave | oAutoHistory | oAutoBitRead));
        QCOMPARE(Main->ExternalScriptEditor(), QString("/usr/bin/it's mine"));
        QVERIFY(Main->ScriptHost().Engine().LogLevel() == script::TLogLevel({script::lcTokens}));
        QCOMPARE(Main->CommonHistoryLimit(), 2048);
        QCOMPARE(Main->CommonGroupThresh(), 64);
        TvgHexEditor& again = *Main->FocusedEditor();
        QCOMPARE(again.DrawBorder(), TvgHexEditor::dbRow | TvgHexEditor::dbBorders);
        QCOMPARE(again.Font().family(), QString("DejaVu Sans Mono"));
        QCOMPARE(again.Font().pixelSize(), 15);
        QVERIFY(again.Font().italic() && !again.Font().bold());
        QCOMPARE(again.BackBrushHex(), QBrush(QColor::fromRgba(0xFF112233)));
        QCOMPARE(again.BackBrushSelect().style(), Qt::NoBrush);
        const THexLayout layout = Main->DefaultLayout();
        // Comparing tuples checks all five layout values in one comparison and shows every one of
        // them on failure.
        QCOMPARE(std::tuple(layout.GroupPerRow, layout.BytesPerGroup, layout.TopSpacing,
                            layout.GroupSpacing, layout.PaneMargin),
                 std::tuple(uint8_t(8), uint8_t(2), 3.5f, 4.25f, 10.0f));
        QCOMPARE(Main->Action(ActSave)->shortcut(), QKeySequence("Ctrl+Shift+S"));
        QCOMPARE(Main->Action(ActCopy)->shortcut(), QKeySequence());
        QCOMPARE(Main->VisualStyleName(), QString("Style_Vista"));
        QCOMPARE(Dialogs->Errors, QStringList());
    }

    // Some rows have no indent and no blanks around '=', which shows the reader accepts both; the
    // limits are also corrected as they are read, for example HistoryLimit 1000 reads as 1024 and
    // GroupThresh 2 as 16.
    void fileApplies_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        QTest::newRow("limit-snaps") << QByteArray("  HistoryLimit = 1000\r\n") << "history"
                                     << "1024";
        QTest::newRow("limit-clamps-low") << QByteArray("HistoryLimit=100\r\n") << "history"
                                          << "512";
        QTest::newRow("limit-clamps-high") << QByteArray("HistoryLimit = 99999\r\n") << "history"
                                           << "51712";
        QTest::newRow("grouping-clamps") << QByteArray("GroupThresh = 2\r\n") << "group"
                                         << "16";
        QTest::newRow("grouping-snaps") << QByteArray("GroupThresh = 135\r\n") << "group"
                                        << "128";
        QTest::newRow("style-any-case") << QByteArray("StyleName = 'style_vista'\r\n") << "style"
                                        << "Style_Vista";
        QTest::newRow("style-unknown") << QByteArray("StyleName = 'Dark'\r\n") << "style"
                                       << "Style_Air";
        // An empty editor setting reads back as notepad.exe, which IsDesktopTextEditor treats as
        // the desktop's editor.
        QTest::newRow("editor-empty") << QByteArray("ScriptEditor = ''\r\n") << "editor"
                                      << "notepad.exe";
        // A string split with + over two lines is joined into one value.
        QTest::newRow("editor-joined")
            << QByteArray("ScriptEditor = '/usr/'+\r\n 'bin/ed'\r\n") << "editor"
            << "/usr/bin/ed";
        // An unknown action is skipped, names match in any case with the later entry winning, an
        // empty key clears a shortcut, an unreadable key leaves none, and an action not named
        // keeps its default.
        const QByteArray shortcuts("  ShortCuts.Strings = (\r\n    'ActGone=Ctrl+Q'\r\n"
                                   "    'ActSave=Ctrl+Shift+S'\r\n    'actsave=F2'\r\n"
                                   "    'ActCopy='\r\n    'ActPaste=Ctrl+Nope')\r\n");
        QTest::newRow("shortcut-later-wins") << shortcuts << ActSave << "F2";
        QTest::newRow("shortcut-emptied") << shortcuts << ActCopy << "";
        QTest::newRow("shortcut-unreadable") << shortcuts << ActPaste << "";
        QTest::newRow("shortcut-not-named") << shortcuts << ActCut << "Ctrl+X";
        // With another ClassCompatNumber, the rest of the file is ignored and the default 1024
        // stays; fileApplies also checks that no error is shown.
        QTest::newRow("other-version")
            << QByteArray("ClassCompatNumber = 2\r\nHistoryLimit = 4096\r\n") << "history"
            << "1024";
        // A whole size is shown as 15, while a fraction such as 13.2 is kept.
        QTest::newRow("font-whole") << QByteArray("FontSize = 15.0\r\n") << "font"
                                    << "15";
        QTest::newRow("font-fractional") << QByteArray("FontSize = 13.2\r\n") << "font"
                                         << "13.2";
        QTest::newRow("nothing-but-frame") << QByteArray() << "margin"
                                           << "10";
        // Two properties on one line: oAutoHistory is removed, oDragFile is added, and the other
        // defaults stay.
        QTest::newRow("options-any-order")
            << QByteArray("AutoHistoryList = False AllowFileDrop = True\r\n") << "options"
            << QString::number(int(oAutoInspect | oAutoBitRead | oNotify | oDragFile), 16);
    }
    // What a file says, read at start-up, reaches the live objects as the options' controls
    // would take it.
    void fileApplies() {
        QFETCH(QByteArray, lines);
        QFETCH(QString, what);
        QFETCH(QString, expected);
        WriteAll(SettingsFile(), SettingsText(lines));

        Start();

        // Errors must be empty: each row is a file the reader accepts, not a damaged one.
        QCOMPARE(Observed(what), expected);
        QCOMPARE(Dialogs->Errors, QStringList());
    }

    // The options slider sets sizes in fifths of a pixel; the file keeps them as pixels.
    void aFractionalFontSizeSurvivesARestart() {
        Start();
        QFont font = Main->FocusedEditor()->Font();
        // 13.2 pixels is a size the slider's fifths can give but a whole pixel size cannot.
        SetFontPixels(font, 13.2);
        Main->FocusedEditor()->SetFont(font);

        Restart();

        QCOMPARE(Observed("font"), QString("13.2"));
    }

    // The start-up runs once: a file written after it waits for the next run.
    void laterTicksReadNothing() {
        Start();
        // Written after Start's Updater, so this file is only read at a later start.
        WriteAll(SettingsFile(), SettingsText("  HistoryLimit = 2048\r\n"));

        // A second Updater tick does not read the file again, so the default 1024 remains.
        Main->Updater();

        QCOMPARE(Main->CommonHistoryLimit(), 1024);
    }

    void damagedFileGoesAside_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown-property") << QByteArray("  HistoryLimit = 4096\r\n  Foo = 1\r\n")
                                          << "Property Foo does not exist on line 3";
        QTest::newRow("wrong-kind")
            << QByteArray("  HistoryLimit = 'many'\r\n") << "Invalid property value on line 2";
        QTest::newRow("bad-notation") << QByteArray("  HistoryLimit = = 4\r\n") << "on line 2";
    }
    // The settings in force stay, the damaged file is kept beside under a name of its own and
    // told of once, and the exit writes the settings in force.
    void damagedFileGoesAside() {
        QFETCH(QByteArray, lines);
        QFETCH(QString, message);
        const QByteArray damaged = SettingsText(lines);
        WriteAll(SettingsFile(), damaged);

        Start();

        // The message is shown once, quotes the reader's complaint and names the file set aside.
        QCOMPARE(Dialogs->Errors.size(), 1);
        QVERIFY2(Dialogs->Errors[0].contains(message), qPrintable(Dialogs->Errors[0]));
        QVERIFY2(Dialogs->Errors[0].contains("Settings.txt.damaged"),
                 qPrintable(Dialogs->Errors[0]));
        QCOMPARE(Main->CommonHistoryLimit(), 1024);
        // The damaged copy is kept byte for byte.
        QCOMPARE(ReadAll(SettingsFile() + ".damaged"), damaged);
        QVERIFY(Main->close());
        // The exit writes the settings in force over the damaged file.
        QVERIFY(ReadAll(SettingsFile()).contains("\r\n  HistoryLimit = 1024\r\n"));
        Restart();
        // The next start reads the file written at exit, so no message appears.
        QCOMPARE(Dialogs->Errors, QStringList()); // told once
    }

    // A settings file that cannot be written is told, and the arrangement and the recent lists
    // are still written.
    void exitWritesTheRestAfterAFailure() {
        Start();
        // A folder named Settings.txt makes it impossible to create the file.
        QVERIFY(QDir(Data).mkdir("Settings.txt")); // a folder where the file goes
        // The other two files are removed so their presence afterwards proves this exit wrote
        // them.
        for (const char* name : {"CurrentScreenSet.txt", "MostRecentsFiles.txt"})
            QFile::remove(Data + "/" + name);

        QVERIFY(Main->close());

        QCOMPARE(Dialogs->Errors.size(), 1);
        QVERIFY2(Dialogs->Errors[0].startsWith("Cannot create file \"" + SettingsFile() + "\". "),
                 qPrintable(Dialogs->Errors[0]));
        for (const char* name : {"CurrentScreenSet.txt", "MostRecentsFiles.txt"})
            QVERIFY2(QFile::exists(Data + "/" + name), name);
        // Removed here because init's QFile::remove would not delete a folder, and it would block
        // every later test.
        QVERIFY(QDir(Data).rmdir("Settings.txt"));
    }
};

QTEST_MAIN(SettingsFileTest)
#include "SettingsFileTest.moc"
