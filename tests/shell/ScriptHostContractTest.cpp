// One table of script cases against both hosts, the quillet tool's and Octaro's, each over a small
// memory document: the items a script is told of, the dispatcher's work on the document and its
// journal, a debug break, faults, the log of a text that does not compile, and the folders
// plug-ins and external objects come from. Every case must come out the same on both.
#include "CommandLineHost.h"
#include "EditorFixture.h"
#include "Folders.h"
#include "OctaroScriptHost.h"
#include "QuilletRun.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sstream>
#include <vector>

using namespace octaro;
using namespace octaro::script;
using octaro::test::TEditorFixture;

namespace {

struct TDocumentSetup {
    QByteArray Bytes = "ABCDEFGH";
    qint64 Caret = 0;
    qint64 SelStart = 0;
    int SelCount = 0;
};

std::string PathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// One host under the cases: it runs a script against its document and tells what came of it.
class THostRun {
public:
    virtual ~THostRun() = default;
    // False when the text did not compile.
    virtual bool Run(const std::string& text) = 0;
    virtual TQuillet& Engine() = 0;
    virtual TStateStream& Document() = 0;
    // "start+count"
    virtual QString Selection() = 0;
    // What the user was told of during the run, in order: breaks, faults, dispatcher errors.
    virtual QStringList Reports() = 0;
};

class TQuilletRun : public THostRun {
public:
    TQuilletRun(const TDocumentSetup& setup, const TAppFolders& folders)
        : FHost(nullptr, FOut, FErr, {PathBytes(folders.PlugDir()), PathBytes(folders.ExtDir())},
                &FStream) {
        // The bytes go in first, so the file name, caret and selection below all apply to a stream
        // that already holds the case's document.
        FStream.Write(setup.Bytes.constData(), int32_t(setup.Bytes.size()));
        FStream.FileName = "case.bin";
        FStream.SetPos(setup.Caret);
        FHost.DocumentSelection = {setup.SelStart, setup.SelCount};
    }
    // A result of 1 is taken as a text that did not compile; any other result counts as run,
    // including a run a fault ended.
    bool Run(const std::string& text) override {
        return quillet::RunScript(FEngine, FHost, text, {}, FOut) != 1;
    }
    TQuillet& Engine() override { return FEngine; }
    TStateStream& Document() override { return FStream; }
    // Read back from the host's DocumentSelection, which the constructor set and a select
    // operation may move.
    QString Selection() override {
        return QString("%1+%2")
            .arg(FHost.DocumentSelection.Start)
            .arg(FHost.DocumentSelection.Count);
    }
    // Empty lines are dropped, and the 9-character "quillet: " prefix is cut, so each line can be
    // compared with Octaro's reports as they stand.
    QStringList Reports() override {
        QStringList lines = QString::fromStdString(FErr.str()).split('\n', Qt::SkipEmptyParts);
        for (QString& line : lines)
            if (line.startsWith("quillet: ")) line.remove(0, 9);
        return lines;
    }

private:
    // Declared before FHost, so the stream and both output streams are already built when the
    // host's constructor takes them; FEngine comes last because it takes &FHost.
    TStateMemoryStream FStream;
    std::ostringstream FOut, FErr;
    quillet::TCommandLineHost FHost;
    TQuillet FEngine{&FHost};
};

// The inspector goes on at every break and says where it was opened; no case opens another dialog.
class TInspectorOnly : public TScriptDialogs {
public:
    // The list is owned by the run that builds this object; only the reference is kept, so a break
    // lands in that run's reports.
    explicit TInspectorOnly(QStringList& reports) : FReports(reports) {}
    // A call here fails the case on the spot.
    void ShowStr(const QString&) override { QFAIL("no dialog expected"); }
    // Answers Cancel without showing anything.
    TMessageButton ModalShowStr(QWidget*, const TMessageBoxStyle&, const QString&) override {
        return mbCancel;
    }
    QString OpenDialog(QWidget*) override { return {}; }
    QString SaveDialog(QWidget*) override { return {}; }
    QString SelectDir(QWidget*, const QString&) override { return {}; }
    std::optional<QString> InputQuery(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    // Records only the place text it was given, then returns false, with no user input involved.
    bool Inspect(QWidget*, const QString& where, const TBreakPlace&) override {
        FReports << where;
        return false;
    }

private:
    QStringList& FReports;
};

class TOctaroRun : public THostRun {
public:
    // FReports is declared before FDialogs and FFixture before FHost, so both exist when they are
    // handed on. The stream lambda captures this and reads the fixture's stream on each call.
    TOctaroRun(const TDocumentSetup& setup, const TAppFolders& folders)
        : FFixture(setup.Bytes), FDialogs(FReports),
          FHost(
              *FFixture.Editor, [this] { return FFixture.Stream.get(); }, FDialogs,
              [this](const QString& text) { FReports << text; }, folders) {
        // The caret and selection are set on the editor rather than on the stream, unlike
        // TQuilletRun, which sets them on the stream and on its host.
        FFixture.Stream->FileName = "case.bin";
        FFixture.Editor->SetCaretPosition(setup.Caret);
        FFixture.Editor->SetSelStart(setup.SelStart);
        FFixture.Editor->SetSelCount(setup.SelCount);
    }
    // "case.q" is the name the run gets; the document itself keeps the name "case.bin".
    bool Run(const std::string& text) override {
        const bool ran = FHost.Run(text, "case.q");
        // the notice of a text that does not compile is Octaro's own, checked on its own
        if (!ran) FReports.clear();
        return ran;
    }
    TQuillet& Engine() override { return FHost.Engine(); }
    TStateStream& Document() override { return *FFixture.Stream; }
    // Read back from the editor, which a select operation moves.
    QString Selection() override {
        return QString("%1+%2").arg(FFixture.Editor->SelStart()).arg(FFixture.Editor->SelCount());
    }
    QStringList Reports() override { return FReports; }

private:
    TEditorFixture FFixture;
    QStringList FReports;
    TInspectorOnly FDialogs;
    TOctaroScriptHost FHost;
};

// Stored as an int in the test data column and compared with the fetched value.
enum THostKind { hkQuillet, hkOctaro };

// One row of the table, run once per host. A null Bytes, Selection or empty list means "as set up"
// or "nothing expected", and each is compared as it stands.
struct TScriptCase {
    const char* Name = "";
    TDocumentSetup Setup{};
    const char* Declarations = "VAR SINT32 A;"; // one line
    std::vector<const char*> Statements{};      // from line 4 on
    bool Ran = true;
    QByteArray Bytes{};  // the document after the run; none: unchanged
    int Journal = 0;     // undo records the run added
    QString Selection{}; // none: as set up
    QStringList Items{}; // "NAME=value"; "*" for any value but 0
    QStringList Reports{};
    QStringList Log{}; // the error lines, "MESSAGE | DETAIL @LINE"; "$DATA": the data folder
};

// Every line ends in CR LF except the closing "SCRIPT\", which ends the text.
std::string Script(const TScriptCase& c) {
    std::string text =
        std::string("SCRIPT/\r\nDECLARATION\r\n") + c.Declarations + "\r\nIMPLEMENTATION\r\n";
    for (const char* statement : c.Statements)
        text.append(statement).append("\r\n");
    return text + "SCRIPT\\";
}

// The first argument names the dispatcher item, the second the operation it is asked for.
constexpr const char* Seek = "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_SEEK)";
constexpr const char* Read = "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_READ)";
constexpr const char* Write = "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_WRITE)";
constexpr const char* Overwrite = "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_OVERWRITE)";
constexpr const char* Insert = "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_INSERT)";
constexpr const char* Delete = "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_DELETE)";
constexpr const char* Select = "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_SELECT)";

// Worked example for the read-then-overwrite case: a seek to 1 and a read of 3 take "BCD", a seek
// to 5 and an overwrite put it over "FGH", giving "ABCDEBCD". Two reads of 2 leave the position at
// 4, so the insert puts "CD" there: "ABCD" + "CD" + "EF". In the low-seven-bits case, 129 & 0x7F =
// 1.
const TScriptCase Cases[] = {
    {.Name = "host-items-describe-the-document",
     .Setup = {"ABCDEFGH", 3, 2, 4},
     .Statements = {"Inc(A)"},
     .Items = {"SCRIPT.SIZE=8", "SCRIPT.POSITION=3", "SCRIPT.SELSTART=2", "SCRIPT.SELCOUNT=4",
               "SCRIPT.STREAMTYPE=1", "SCRIPT.ID_STREAMHANDLE=0", "SCRIPT.DOCALIAS=case.bin",
               "SCRIPT.OP_DISPATCHER=1"}},
    {.Name = "read-then-overwrite-elsewhere-with-undo",
     .Statements = {"Mov(1, SCRIPT.POSITION)", Seek, "Mov(3, SCRIPT.DATASIZE)", Read,
                    "Mov(5, SCRIPT.POSITION)", Seek, "Mov(1, SCRIPT.CREATEUNDO)", Overwrite},
     .Bytes = "ABCDEBCD",
     .Journal = 1,
     .Items = {"SCRIPT.DATASIZE=3"}},
    {.Name = "reads-move-on-and-insert-takes-the-last-block",
     .Setup = {"ABCDEF"},
     .Statements = {"Mov(2, SCRIPT.DATASIZE)", Read, Read, Insert},
     .Bytes = "ABCDCDEF",
     .Items = {"SCRIPT.DATASIZE=2"}},
    {.Name = "read-at-the-end-hands-out-an-empty-block",
     .Setup = {"ABCD"},
     .Statements = {"Mov(4, SCRIPT.POSITION)", Seek, "Mov(10, SCRIPT.DATASIZE)", Read},
     .Items = {"SCRIPT.DATASIZE=0", "SCRIPT.DATAADDRESS=*"}},
    {.Name = "write-is-never-journalled",
     .Setup = {"ABCD"},
     .Statements = {"Mov(2, SCRIPT.DATASIZE)", Read, "Mov(1, SCRIPT.CREATEUNDO)", Write},
     .Bytes = "ABAB"},
    {.Name = "delete-with-undo",
     .Setup = {"ABCDEF"},
     .Statements = {"Mov(1, SCRIPT.POSITION)", Seek, "Mov(2, SCRIPT.DATASIZE)",
                    "Mov(1, SCRIPT.CREATEUNDO)", Delete},
     .Bytes = "ADEF",
     .Journal = 1},
    {.Name = "select-moves-the-selection",
     .Statements = {"Mov(1, SCRIPT.SELSTART)", "Mov(2, SCRIPT.SELCOUNT)", Select},
     .Selection = "1+2"},
    {.Name = "only-the-low-seven-bits-count",
     .Declarations = "INIT UINT8 OP = 129;",
     .Statements = {"Mov(2, SCRIPT.DATASIZE)", "CallHostProc(SCRIPT.OP_DISPATCHER, OP)"},
     .Items = {"SCRIPT.DATASIZE=2", "SCRIPT.DATAADDRESS=*"}},
    {.Name = "unknown-operation-is-told-and-the-run-goes-on",
     .Declarations = "VAR SINT32 OP, AFTER;",
     .Statements = {"Mov(7, OP)", "CallHostProc(SCRIPT.OP_DISPATCHER, OP)", "Inc(AFTER)"},
     .Items = {"SCRIPT.AFTER=1"},
     .Reports = {"the script dispatcher does not implements this operation. (0x00000007). "
                 "Check the second argument in the CALLHOSTPROC() functions"}},
    {.Name = "debug-break-is-told-and-the-run-goes-on",
     .Statements = {"Inc(A)", "DebugBreak(A, A, A)", "Inc(A)"},
     .Items = {"SCRIPT.A=2"},
     .Reports = {"DEBUGBREAK (line 5, char 11)"}},
    {.Name = "fault-ends-the-run",
     .Declarations = "VAR SINT32 Z, Q, AFTER;",
     .Statements = {"Div(1, Z, Q)", "Inc(AFTER)"},
     .Items = {"SCRIPT.AFTER=0"},
     .Reports = {"Division by zero in DIV (line 4, char 4)"}},
    {.Name = "the-dispatcher-reads-only-script-memory",
     .Statements = {"Mov(4, SCRIPT.DATASIZE)", "Mov(5, SCRIPT.DATAADDRESS)", Overwrite},
     .Reports = {"Access outside the script memory in CALLHOSTPROC (line 6, char 13)"}},
    {.Name = "a-dispatcher-call-needs-an-operation",
     .Statements = {"CallHostProc(SCRIPT.OP_DISPATCHER)", "Inc(A)"},
     .Items = {"SCRIPT.A=0"},
     .Reports = {"No operation for the dispatcher in CALLHOSTPROC (line 4, char 13)"}},
    {.Name = "a-text-that-does-not-compile-is-not-run",
     .Statements = {"Inc(NOPE)", Delete},
     .Ran = false,
     .Log = {"ERROR_IMPL_02: invalid argument, argument is not declared | NOPE @4"}},
    {.Name = "plug-ins-come-from-the-hosts-folder",
     .Declarations = "PLUGOBJ P = " OCTARO_TEST_PLUGIN "; VAR SINT32 A;",
     .Statements = {"CallPlgProc(P, 1, 3, A)"},
     .Items = {"SCRIPT.A=6"}},
    // the lexer ends a name at "/", so ".." is the way out of the folder
    {.Name = "plug-ins-may-not-leave-their-folder",
     .Declarations = "PLUGOBJ P = ..;",
     .Ran = false,
     .Log = {"ERROR_COMP_00: plugin file not found | $DATA/PlugObj/.. @2"}},
    {.Name = "external-objects-come-from-the-hosts-folder",
     .Declarations = "OBJECT EXTERNAL ONE = ACC;",
     .Statements = {"CallObj(ONE)", "CallObjSub(ONE, ONE.ADD, 5)"},
     .Items = {"SCRIPT.ONE.TOTAL=5"}},
};

// External object ACC: its own list sets TOTAL to 0, and its sub ADD applies IncEx(V, TOTAL); the
// case calls ADD with 5 and expects TOTAL to be 5.
const char* const Accumulator = "ACC/\r\nDECLARATION\r\nVAR SINT32 TOTAL;\r\nSUB ADD(SINT32 V);\r\n"
                                "IMPLEMENTATION\r\nMov(0, TOTAL)\r\nACC\\\r\nACC.ADD/\r\n"
                                "DECLARATION\r\nIMPLEMENTATION\r\nIncEx(V, TOTAL)\r\nACC.ADD\\\r\n";

QString ItemText(const TQuillet& engine, const QString& name) {
    const int index = engine.ScriptLayer().FindData(name.toStdString());
    if (index < 0) return "<none>";
    const TData& d = engine.Runtime().DataTable.at(size_t(index));
    if (TypeOf(d.StructType) == tcSTRING)
        return QString::fromStdString(*reinterpret_cast<const std::string*>(d.Address));
    return QString::number(engine.IntegerItem(index));
}

// The expected items with the values the engine holds, "*" kept where the value is not 0.
QStringList Items(const TQuillet& engine, const QStringList& expected) {
    QStringList items;
    for (const QString& item : expected) {
        const QString name = item.section('=', 0, 0);
        const QString value = ItemText(engine, name);
        // "*" replaces the value only when it is not "0"; a 0 comes out as "0", so the row differs
        // from the expected "=*" and the case fails.
        items << name + "=" + (item.endsWith("=*") && value != "0" ? "*" : value);
    }
    return items;
}

// Only messages starting with "ERROR_" are kept. The data folder is replaced by "$DATA", so the
// expected lines do not depend on the temporary directory's path.
QStringList ErrorLines(const TQuillet& engine, const QString& dataFolder) {
    QStringList lines;
    for (const TLogLine& line : engine.Log())
        if (line.Message().starts_with("ERROR_"))
            lines << QString::fromStdString(std::string(line.Message()) + " | " +
                                            std::string(line.Detail()) + " @" +
                                            std::to_string(line.Position.Line))
                         .replace(dataFolder, "$DATA");
    return lines;
}

// Reads the whole stream from offset 0 into a buffer of its current size.
QByteArray Bytes(TStateStream& stream) {
    QByteArray bytes(qsizetype(stream.GetSize()), '\0');
    stream.ReadAt(0, bytes.data(), bytes.size());
    return bytes;
}

} // namespace

class ScriptHostContractTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sameOutcomeOnBothHosts_data();
    void sameOutcomeOnBothHosts();

private:
    // Holds the data and docs folders for all cases; QTemporaryDir removes it with the test
    // object.
    QTemporaryDir FRoot;
    TAppFolders FFolders;
};

// The data folder holds the plug-in folder with the test plug-in, the documents folder the
// external objects.
void ScriptHostContractTest::initTestCase() {
    QVERIFY(FRoot.isValid());
    FFolders.AppDataPath = FRoot.filePath("data");
    FFolders.AppDocsPath = FRoot.filePath("docs");
    // Both folders are derived from the paths just set, so these paths must be assigned first.
    QVERIFY(QDir().mkpath(FFolders.PlugDir()));
    QVERIFY(QDir().mkpath(FFolders.ExtDir()));
    const QString plugin = QString(OCTARO_TEST_PLUGIN_DIR "/") + OCTARO_TEST_PLUGIN;
    // String-literal concatenation makes this "/" followed by the plug-in's file name, the same
    // name the plug-in case declares.
    QVERIFY(QFile::copy(plugin, FFolders.PlugDir() + "/" OCTARO_TEST_PLUGIN));
    // The external objects case names ACC; this file, placed in the external folder, is where that
    // text is written.
    QFile external(FFolders.ExtDir() + "/accumulator.q");
    QVERIFY(external.open(QIODevice::WriteOnly));
    external.write(Accumulator);
}

// Each case gets two rows, "<name>/quillet" and "<name>/octaro", so a difference shows up as one
// host failing the row the other passes.
void ScriptHostContractTest::sameOutcomeOnBothHosts_data() {
    QTest::addColumn<int>("host");
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(Cases)); ++i) {
        QTest::addRow("%s/quillet", Cases[i].Name) << int(hkQuillet) << i;
        QTest::addRow("%s/octaro", Cases[i].Name) << int(hkOctaro) << i;
    }
}

void ScriptHostContractTest::sameOutcomeOnBothHosts() {
    QFETCH(int, host);
    QFETCH(int, index);
    const TScriptCase& c = Cases[index];
    std::unique_ptr<THostRun> run;
    if (host == hkQuillet)
        run = std::make_unique<TQuilletRun>(c.Setup, FFolders);
    else
        run = std::make_unique<TOctaroRun>(c.Setup, FFolders);
    // Taken before the run, so only the records the run adds are counted.
    const int journal = run->Document().UndoList().Count();
    // The selection as set up, in the same "start+count" form Selection() returns.
    const QString selection = QString("%1+%2").arg(c.Setup.SelStart).arg(c.Setup.SelCount);

    // action
    const bool ran = run->Run(Script(c));

    // check
    QCOMPARE(ran, c.Ran);
    QCOMPARE(ErrorLines(run->Engine(), FFolders.AppDataPath), c.Log);
    QCOMPARE(run->Reports(), c.Reports);
    QCOMPARE(Bytes(run->Document()), c.Bytes.isNull() ? c.Setup.Bytes : c.Bytes);
    // a journal that was empty takes the position as its base row first
    const int base = journal == 0 && c.Journal > 0 ? 1 : 0;
    QCOMPARE(run->Document().UndoList().Count() - journal, c.Journal + base);
    QCOMPARE(run->Selection(), c.Selection.isNull() ? selection : c.Selection);
    QCOMPARE(Items(run->Engine(), c.Items), c.Items);
    // and every journalled change can be undone, the first one included
    if (c.Journal > 0) {
        // Undo is repeated until it reports false; the document must then be back to the bytes the
        // case set up.
        while (run->Document().Undo()) {
        }
        QCOMPARE(Bytes(run->Document()), c.Setup.Bytes);
    }
}

QTEST_MAIN(ScriptHostContractTest)
#include "ScriptHostContractTest.moc"
