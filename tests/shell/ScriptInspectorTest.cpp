// The runtime inspector over linked scripts: the trees it shows, where it opens, jumping from an
// argument to its item, patching items, and its two ways out during real runs in Octaro's host.
#include "ScriptInspector.h"

#include "EditorFixture.h"
#include "Folders.h"
#include "OctaroScriptHost.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <cinttypes>

using namespace octaro;
using namespace octaro::script;
using octaro::test::TEditorFixture;

namespace {

// Each line, the last one included, gets a CR LF.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

// A main list with a test and its one-function block, and a sub called with one value.
const std::string BlocksAndSub = Lines(
    {"SCRIPT/", "DECLARATION", "VAR SINT32 A;", "SUB TWICE(SINT32 V);", "IMPLEMENTATION", "Inc(A)",
     "IsEqu(A, 1)", "Inc(A)", "CallSub(TWICE, A)", "SCRIPT\\", "SCRIPT.TWICE/", "DECLARATION",
     "IMPLEMENTATION", "IsEqu(V, 1)", "DebugBreak(V, V, V)", "SCRIPT.TWICE\\"});

// One item of each kind the data tests look at: signed and unsigned integers, a float, a char, a
// string, a constant and a pointer; Inc(S) gives the list a statement.
const std::string Items = Lines(
    {"SCRIPT/", "DECLARATION", "INIT SINT8 S = -5;", "INIT UINT16 W = 7;", "INIT UINT32 U = 1;",
     "INIT FLOAT32 F = 0.5;", "INIT CHAR C = 65;", "INIT STRING T = 'old';", "CONST SINT32 K = 7;",
     "POINTER SINT32 P;", "IMPLEMENTATION", "Inc(S)", "SCRIPT\\"});

// A reference node reads its prefix and the entry's address: shown here as the entry's name.
void Render(const TInspectorNode& node, int depth, QStringList& out) {
    QString text = QString::fromStdString(node.Text);
    // A reference node's text ends with the entry's address as "0x" and at least four upper-case
    // hex digits. That tail is checked against the entry pointer, then replaced with "@" and the
    // entry's name, so the expected trees hold no addresses.
    if (node.Kind == TInspectorNodeKind::Reference) {
        char address[24];
        std::snprintf(address, sizeof address, "0x%04" PRIXPTR, uintptr_t(node.Entry));
        const qsizetype at = text.indexOf("0x");
        QCOMPARE(text.mid(at), QString(address));
        text = text.left(at) + "@" + QString::fromStdString(node.Entry->Name);
    }
    // Two spaces per depth level, with each node followed by its children depth-first, as in the
    // expected lists.
    out << QString(depth * 2, ' ') + text;
    for (const TInspectorNode& child : node.Children)
        Render(child, depth + 1, out);
}

QStringList Rendered(const std::vector<TInspectorNode>& nodes) {
    QStringList out;
    for (const TInspectorNode& node : nodes)
        Render(node, 0, out);
    return out;
}

// Looks up the tree by its object name; it is null when there is no such child.
QTreeWidget* Tree(QWidget* inspector, const char* name) {
    return inspector->findChild<QTreeWidget*>(name);
}
template <class T>
T* Control(QWidget* inspector, const char* name) {
    return inspector->findChild<T*>(name);
}

// MatchFixedString compares the whole text without regard to case, and without MatchRecursive only
// top-level items are searched. value(0) gives null when nothing matches.
QTreeWidgetItem* ItemNamed(QTreeWidget* tree, const QString& name) {
    const auto found = tree->findItems(name, Qt::MatchFixedString);
    return found.value(0);
}

// Types `text` into the value box of item `name` and presses "Patch value".
void Patch(QWidget* inspector, const QString& name, const QString& text) {
    QTreeWidget* vars = Tree(inspector, "VarTree");
    // Selecting the item is what fills the value box and enables the button; the box is then
    // cleared so the typed text replaces the value shown.
    vars->setCurrentItem(ItemNamed(vars, name));
    auto* box = Control<QLineEdit>(inspector, "ValueBox");
    box->clear();
    QTest::keyClicks(box, text);
    QTest::mouseClick(Control<QPushButton>(inspector, "PatchBtn"), Qt::LeftButton);
}

// Runs `act` on the inspector the next debug break opens.
void AtTheBreak(std::function<void(QWidget&)> act) {
    // The zero-delay timer is queued and runs once an event loop turns. During a run that is the
    // modal inspector's loop at the break, so the active modal widget is the inspector. A failing
    // QVERIFY here only returns from the lambda.
    QTimer::singleShot(0, [act] {
        QWidget* inspector = QApplication::activeModalWidget();
        QVERIFY(qobject_cast<TScriptInspector*>(inspector));
        act(*inspector);
    });
}

void Press(QWidget& inspector, const char* button) {
    QTest::mouseClick(Control<QPushButton>(&inspector, button), Qt::LeftButton);
}

// Octaro's host with the real dialogs, over a small document.
struct TRunFixture {
    // Host is declared last, so the fixture, dialogs, error list and folders exist when it takes
    // them. The folders are default-built, and errors are collected rather than shown.
    TRunFixture()
        : Fixture("ABCD"), Host(
                               *Fixture.Editor, [this] { return Fixture.Stream.get(); }, Dialogs,
                               [this](const QString& text) { Errors << text; }, Folders) {}
    // The found index is passed on without a check, so the name must be one the script declares.
    int32_t Item(const char* name) {
        const TQuillet& engine = Host.Engine();
        return engine.IntegerItem(engine.ScriptLayer().FindData(name));
    }

    TEditorFixture Fixture;
    TStandardScriptDialogs Dialogs;
    QStringList Errors;
    TAppFolders Folders;
    TOctaroScriptHost Host;
};

} // namespace

class ScriptInspectorTest : public QObject {
    Q_OBJECT

private slots:
    void functionStackShowsListsBlocksAndArguments();
    void opensOnTheBreakWithItsFunctionsInfo();
    void anArgumentJumpsToItsItem();
    void aDoubleClickExpandsOrCollapsesTheWholeTree_data();
    void aDoubleClickExpandsOrCollapsesTheWholeTree();
    void theInfoLabelShowsTheHintUnderTheMouse_data();
    void theInfoLabelShowsTheHintUnderTheMouse();
    void bigTablesShowTwoElementsOfAnArray_data();
    void bigTablesShowTwoElementsOfAnArray();
    void itemsShowTheirStructureTypeAndValue_data();
    void itemsShowTheirStructureTypeAndValue();
    void patchWritesByTheItemsType_data();
    void patchWritesByTheItemsType();
    void aPatchedPointerServesTheRestOfTheRun();
    void exitCurrentStackInASubEndsOnlyTheSub_data();
    void exitCurrentStackInASubEndsOnlyTheSub();
};

// IsEqu(A, 1) is Fonction1, with the constant as ICST, and the Inc(A) after it is its block,
// nested as Fonction2. That is why the list's own level goes Fonction0, 1, 3. Arguments inside a
// block show as "address" lines, those at list level as "reference" lines.
void ScriptInspectorTest::functionStackShowsListsBlocksAndArguments() {
    TQuillet engine;
    QVERIFY(engine.Compile(BlocksAndSub));

    // action
    const QStringList tree = Rendered(FunctionStackNodes(engine.Runtime()));
    // check: the test's block sits under it and is not repeated at the list's level
    QCOMPARE(tree, QStringList({
                       "SCRIPT.SCRIPT",
                       "  Main",
                       "    Fonction0",
                       "      argument0",
                       "        Memory data reference: @SCRIPT.A",
                       "        Memory offset reference: @SCRIPT.ZERO",
                       "    Fonction1",
                       "      argument0",
                       "        Memory data reference: @SCRIPT.A",
                       "        Memory offset reference: @SCRIPT.ZERO",
                       "      argument1",
                       "        Memory data reference: @ICST",
                       "        Memory offset reference: @SCRIPT.ZERO",
                       "      Fonction2",
                       "        argument0",
                       "          Memory data address: @SCRIPT.A",
                       "          Memory offset address: @SCRIPT.ZERO",
                       "    Fonction3",
                       "      argument0",
                       "        Memory data reference: @SCRIPT.TWICE",
                       "        Memory offset reference: @SCRIPT.ZERO",
                       "      argument1",
                       "        Memory data reference: @SCRIPT.A",
                       "        Memory offset reference: @SCRIPT.ZERO",
                       "  SCRIPT.TWICE",
                       "    Fonction0",
                       "      argument0",
                       "        Memory data reference: @SCRIPT.SCRIPT.TWICE.V",
                       "        Memory offset reference: @SCRIPT.ZERO",
                       "      argument1",
                       "        Memory data reference: @ICST",
                       "        Memory offset reference: @SCRIPT.ZERO",
                       "      Fonction1",
                       "        argument0",
                       "          Memory data address: @SCRIPT.SCRIPT.TWICE.V",
                       "          Memory offset address: @SCRIPT.ZERO",
                       "        argument1",
                       "          Memory data address: @SCRIPT.SCRIPT.TWICE.V",
                       "          Memory offset address: @SCRIPT.ZERO",
                       "        argument2",
                       "          Memory data address: @SCRIPT.SCRIPT.TWICE.V",
                       "          Memory offset address: @SCRIPT.ZERO",
                   }));
}

// The break inside the sub's block is selected; its info names the break's class and kind.
void ScriptInspectorTest::opensOnTheBreakWithItsFunctionsInfo() {
    TQuillet engine;
    QVERIFY(engine.Compile(BlocksAndSub));

    // action
    TScriptInspector inspector(engine.Runtime(), 0, 1, 1, "here");
    // check
    QTreeWidgetItem* at = Tree(&inspector, "FunStackTree")->currentItem();
    QVERIFY(at);
    QCOMPARE(at->text(0), QString("Fonction1"));
    QCOMPARE(at->parent()->text(0), QString("Fonction0"));
    QCOMPARE(at->parent()->parent()->text(0), QString("SCRIPT.TWICE"));
    const TFunction& dbg = *engine.Runtime().Lists[0][1].Functions[1];
    // The expected text gives that function a block length of 0 and handler index 4; only the
    // class name is taken from the runtime.
    QCOMPARE(Control<QLabel>(&inspector, "FunStackInfos")->text(),
             QString("Internal class name: %1\nSub block length: 0\nFonction handler index: 4")
                 .arg(dbg.ClassName()));
    QCOMPARE(Control<QLabel>(&inspector, "InfoLbl")->text(), QString("here"));
}

void ScriptInspectorTest::anArgumentJumpsToItsItem() {
    TQuillet engine;
    QVERIFY(engine.Compile(BlocksAndSub));
    // Zeros open the inspector on main's first function; "here" is only shown in the info label.
    TScriptInspector inspector(engine.Runtime(), 0, 0, 0, "here");
    QTreeWidget* functions = Tree(&inspector, "FunStackTree");
    // The top-level node is the SCRIPT.SCRIPT list, and its first child is main.
    QTreeWidgetItem* main = functions->topLevelItem(0)->child(0);

    // action: Fonction3's second argument, its data entry
    functions->setCurrentItem(main->child(2)->child(1)->child(0));
    // check
    QTreeWidgetItem* item = Tree(&inspector, "VarTree")->currentItem();
    QVERIFY(item);
    QCOMPARE(item->text(0), QString("SCRIPT.A"));
    QCOMPARE(Control<QLabel>(&inspector, "VarInfos")->text(),
             QString("Structure and Type: VAR SINT32"));
    // A was never run, so it still holds its initial 0.
    QCOMPARE(Control<QLineEdit>(&inspector, "ValueBox")->text(), QString("0"));
    QVERIFY(Control<QPushButton>(&inspector, "PatchBtn")->isEnabled());
    QVERIFY(Control<QLabel>(&inspector, "FunStackInfos")->text().isEmpty());
    // a detail line is no item: nothing to patch
    Tree(&inspector, "VarTree")->setCurrentItem(item->child(0));
    QVERIFY(!Control<QPushButton>(&inspector, "PatchBtn")->isEnabled());
    QVERIFY(Control<QLineEdit>(&inspector, "ValueBox")->text().isEmpty());
}

void ScriptInspectorTest::aDoubleClickExpandsOrCollapsesTheWholeTree_data() {
    // There is no row for a double-click on a data item.
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("onAnItem"); // or below the last one

    QTest::newRow("functions-below-the-items") << "FunStackTree" << false;
    QTest::newRow("functions-on-an-item") << "FunStackTree" << true;
    QTest::newRow("data-below-the-items") << "VarTree" << false;
}

void ScriptInspectorTest::aDoubleClickExpandsOrCollapsesTheWholeTree() {
    QFETCH(QString, tree);
    QFETCH(bool, onAnItem);
    TQuillet engine;
    QVERIFY(engine.Compile(BlocksAndSub));
    TScriptInspector inspector(engine.Runtime(), 0, 1, 1, "here");
    inspector.show();
    QTreeWidget* clicked = inspector.findChild<QTreeWidget*>(tree);
    QTreeWidgetItem* first = clicked->topLevelItem(0);
    // Either the centre of the first top-level item, or a point 4 pixels above the viewport's
    // bottom edge, which lies below the last item.
    const QPoint at = onAnItem ? clicked->visualItemRect(first).center()
                               : QPoint(4, clicked->viewport()->height() - 4);
    // the deepest node of the first top-level one
    QTreeWidgetItem* deepest = first;
    while (deepest->childCount() > 0)
        deepest = deepest->child(0);
    // The inspector may open with the first node expanded or not; the test works from whichever
    // state it finds.
    const bool expandedFirst = first->isExpanded();

    // action, check: the first top-level node decides
    QTest::mouseDClick(clicked->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(first->isExpanded(), !expandedFirst);
    QTest::mouseDClick(clicked->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(first->isExpanded(), expandedFirst);
    // When the node started collapsed, the second double-click collapsed it again, so one more
    // expands it. The deepest node's parent being open then shows every level was expanded, not
    // only the first.
    if (!expandedFirst) QTest::mouseDClick(clicked->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(deepest->parent()->isExpanded());
}

void ScriptInspectorTest::theInfoLabelShowsTheHintUnderTheMouse_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("viewport"); // the mouse enters a tree's items, not its frame
    QTest::addColumn<QString>("hint");

    QTest::newRow("function-tree")
        << "FunStackTree" << true << "structured function stack and linked memory entries";
    QTest::newRow("function-infos")
        << "FunStackInfos" << false << "informations about the selected function";
    QTest::newRow("data-tree") << "VarTree" << true
                               << "Memory entries, types and data address in the pool";
    QTest::newRow("data-infos") << "VarInfos" << false
                                << "informations about the selected memory entry";
    QTest::newRow("value-box")
        << "ValueBox" << false
        << "patch a memory entry ( integer, hexadecimal, float or string handled )";
    QTest::newRow("patch-button") << "PatchBtn" << false << "write new datas in the pool";
}

void ScriptInspectorTest::theInfoLabelShowsTheHintUnderTheMouse() {
    QFETCH(QString, control);
    QFETCH(bool, viewport);
    QFETCH(QString, hint);
    TQuillet engine;
    QVERIFY(engine.Compile(Items));
    TScriptInspector inspector(engine.Runtime(), 0, 0, 0, "here");
    QWidget* target = inspector.findChild<QWidget*>(control);

    // action: the mouse crosses the control's frame, then (in a tree) enters its items
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(target, &enter);
    // For a tree the event also goes to its viewport, the widget that covers the items.
    if (viewport) QApplication::sendEvent(qobject_cast<QTreeWidget*>(target)->viewport(), &enter);
    // check
    QCOMPARE(Control<QLabel>(&inspector, "InfoLbl")->text(), hint);
}

void ScriptInspectorTest::bigTablesShowTwoElementsOfAnArray_data() {
    // With PAD[1900] the data table stays at or under 2000 entries; with PAD[2000] it goes over.
    QTest::addColumn<QString>("filler"); // a declaration that fills the data table
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("2000-entries-or-fewer-show-every-element")
        << "VAR UINT8 PAD[1900];"
        << QStringList(
               {"SCRIPT.BUF", "SCRIPT.BUF_1", "SCRIPT.BUF_2", "SCRIPT.BUF_3", "SCRIPT.AFTER"});
    QTest::newRow("more-than-2000-entries")
        << "VAR UINT8 PAD[2000];" << QStringList({"SCRIPT.BUF", "SCRIPT.BUF_1", "SCRIPT.AFTER"});
}

void ScriptInspectorTest::bigTablesShowTwoElementsOfAnArray() {
    QFETCH(QString, filler);
    QFETCH(QStringList, shown);
    TQuillet engine;
    QVERIFY(engine.Compile(
        Lines({"SCRIPT/", "DECLARATION", "VAR UINT8 BUF[4];", "VAR SINT32 AFTER;",
               filler.toLatin1().constData(), "IMPLEMENTATION", "Inc(AFTER)", "SCRIPT\\"})));

    // action
    const std::vector<TInspectorNode> nodes = DataNodes(engine.Runtime());
    // check
    QStringList names;
    // Only BUF's entries and AFTER are kept, in the order the data nodes list them.
    for (const TInspectorNode& node : nodes)
        if (QString::fromStdString(node.Text).contains("BUF") || node.Text == "SCRIPT.AFTER")
            names << QString::fromStdString(node.Text);
    QCOMPARE(names, shown);
    // Three names means BUF was shortened to its first two elements.
    const bool shortened = shown.size() == 3;
    // A shortened BUF_1 must carry a third child with the notice; an unshortened one must not.
    for (const TInspectorNode& node : nodes)
        if (node.Text == "SCRIPT.BUF_1")
            QCOMPARE(node.Children.size() == 3 &&
                         node.Children[2].Text == "full array entries cannot be displayed...",
                     shortened);
}

void ScriptInspectorTest::itemsShowTheirStructureTypeAndValue_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("value");
    // Only the text before the number is compared, since the number is an address or index that
    // changes from run to run.
    QTest::addColumn<QString>("place"); // the first detail line, up to its number

    QTest::newRow("sint8") << "SCRIPT.S"
                           << "INIT SINT8"
                           << "-5"
                           << "Value address: 0x";
    QTest::newRow("uint32") << "SCRIPT.U"
                            << "INIT UINT32"
                            << "1"
                            << "Value address: 0x";
    QTest::newRow("float32") << "SCRIPT.F"
                             << "INIT FLOAT32"
                             << "0.5"
                             << "Value address: 0x";
    QTest::newRow("char") << "SCRIPT.C"
                          << "INIT CHAR"
                          << "A"
                          << "Value address: 0x";
    QTest::newRow("string") << "SCRIPT.T"
                            << "INIT STRING"
                            << "old"
                            << "Value index: 0x";
    QTest::newRow("const") << "SCRIPT.K"
                           << "CONST SINT32"
                           << "7"
                           << "Value address: 0x";
    // A pointer not yet aimed anywhere shows "assigned to " with nothing after it.
    QTest::newRow("pointer-at-its-own-storage") << "SCRIPT.P"
                                                << "POINTER SINT32"
                                                << "assigned to "
                                                << "Value address: 0x";
}

void ScriptInspectorTest::itemsShowTheirStructureTypeAndValue() {
    QFETCH(QString, item);
    QFETCH(QString, info);
    QFETCH(QString, value);
    QFETCH(QString, place);
    TQuillet engine;
    QVERIFY(engine.Compile(Items));
    TScriptInspector inspector(engine.Runtime(), 0, 0, 0, "here");
    QTreeWidget* vars = Tree(&inspector, "VarTree");

    // action
    vars->setCurrentItem(ItemNamed(vars, item));
    // check
    QCOMPARE(Control<QLabel>(&inspector, "VarInfos")->text(), "Structure and Type: " + info);
    QCOMPARE(Control<QLineEdit>(&inspector, "ValueBox")->text(), value);
    // Child 0 of the selected item is its first detail line.
    QVERIFY(vars->currentItem()->child(0)->text(0).startsWith(place));
}

void ScriptInspectorTest::patchWritesByTheItemsType_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after"); // the value shown, read back from the item

    // Worked numbers: 300 in SINT8 keeps 300 - 256 = 44; $FF is 255, read as SINT8 it is -1; 70000
    // in UINT16 is 70000 - 65536 = 4464; -1 in UINT32 is 4294967295. 4294967296 does not fit 32
    // bits, so U keeps 1.
    QTest::newRow("sint8-truncated") << "SCRIPT.S"
                                     << "300"
                                     << "44";
    QTest::newRow("sint8-not-a-number-kept") << "SCRIPT.S"
                                             << "abc"
                                             << "-5";
    QTest::newRow("sint8-hexadecimal") << "SCRIPT.S"
                                       << "$FF"
                                       << "-1";
    QTest::newRow("uint16-truncated") << "SCRIPT.W"
                                      << "70000"
                                      << "4464";
    QTest::newRow("uint32-unsigned") << "SCRIPT.U"
                                     << "-1"
                                     << "4294967295";
    QTest::newRow("decimal-beyond-32-bits-kept") << "SCRIPT.U"
                                                 << "4294967296"
                                                 << "1";
    QTest::newRow("float32") << "SCRIPT.F"
                             << "-1.25"
                             << "-1.25";
    QTest::newRow("float32-unreadable-kept") << "SCRIPT.F"
                                             << "one"
                                             << "0.5";
    QTest::newRow("char-first-character") << "SCRIPT.C"
                                          << "xyz"
                                          << "x";
    // An empty text stores character 0, so the expected value is a one-character string holding
    // it.
    QTest::newRow("char-empty-is-0") << "SCRIPT.C"
                                     << "" << QString(QChar(0));
    QTest::newRow("string") << "SCRIPT.T"
                            << "new text"
                            << "new text";
    QTest::newRow("const") << "SCRIPT.K"
                           << "9"
                           << "9";
    // The pointer takes a lower-case name and shows the item's own upper-case name.
    QTest::newRow("pointer-named-case-insensitive") << "SCRIPT.P"
                                                    << "script.u"
                                                    << "assigned to SCRIPT.U";
    QTest::newRow("pointer-unknown-name-kept") << "SCRIPT.P"
                                               << "SCRIPT.NONE"
                                               << "assigned to ";
    QTest::newRow("pointer-to-a-string-refused") << "SCRIPT.P"
                                                 << "SCRIPT.T"
                                                 << "assigned to ";
}

void ScriptInspectorTest::patchWritesByTheItemsType() {
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(QString, after);
    TQuillet engine;
    QVERIFY(engine.Compile(Items));
    TScriptInspector inspector(engine.Runtime(), 0, 0, 0, "here");

    // action
    Patch(&inspector, item, text);
    // check: the box shows the item read anew (a line edit drops character 0)
    QCOMPARE(Control<QLineEdit>(&inspector, "ValueBox")->text(), QString(after).remove(QChar(0)));
    // Read again straight from the runtime through ItemValue and taken as Latin-1, so a character
    // 0 stays in the compared value.
    const size_t index = size_t(engine.ScriptLayer().FindData(item.toStdString()));
    const std::string value = ItemValue(engine.Runtime(), index);
    QCOMPARE(QString::fromLatin1(value.data(), qsizetype(value.size())), after);
}

// Every later argument that names the pointer uses the item it was aimed at.
void ScriptInspectorTest::aPatchedPointerServesTheRestOfTheRun() {
    TRunFixture f;
    // Set up before the run, so it acts at the DebugBreak, before Mov and Inc reach P.
    AtTheBreak([](QWidget& inspector) {
        Patch(&inspector, "SCRIPT.P", "SCRIPT.B");
        // its value's address is the item's now
        QTreeWidget* vars = Tree(&inspector, "VarTree");
        // The value-address line of P must now be the same as B's.
        QCOMPARE(vars->currentItem()->child(0)->text(0),
                 ItemNamed(vars, "SCRIPT.B")->child(0)->text(0));
        // Button1 lets the run go on, as in the "continue" row below.
        Press(inspector, "Button1");
    });

    // action
    QVERIFY(f.Host.Run(
        Lines({"SCRIPT/", "DECLARATION", "VAR SINT32 A, B;", "POINTER SINT32 P;", "IMPLEMENTATION",
               "DebugBreak(A, A, A)", "Mov(5, P)", "Inc(P)", "SCRIPT\\"}),
        "pointer.q"));
    // check
    QCOMPARE(f.Errors, QStringList());
    // Mov(5, P) then Inc(P) go to B through the patched pointer, giving 6, while A is left at 0.
    QCOMPARE(f.Item("SCRIPT.A"), 0);
    QCOMPARE(f.Item("SCRIPT.B"), 6);
}

void ScriptInspectorTest::exitCurrentStackInASubEndsOnlyTheSub_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("a");

    // Worked trace: INNER raises A to 1 and breaks. Button2 ends INNER before its second Inc, so A
    // is 1; Button1 lets it run on, so A is 2.
    QTest::newRow("exit-current-stack") << "Button2" << 1;
    QTest::newRow("continue") << "Button1" << 2;
}

void ScriptInspectorTest::exitCurrentStackInASubEndsOnlyTheSub() {
    QFETCH(QString, button);
    QFETCH(int, a);
    TRunFixture f;
    AtTheBreak([button](QWidget& inspector) { Press(inspector, button.toLatin1().constData()); });

    // action
    QVERIFY(f.Host.Run(Lines({"SCRIPT/", "DECLARATION", "VAR SINT32 A, B;", "SUB INNER(SINT32 V);",
                              "IMPLEMENTATION", "CallSub(INNER, A)", "Inc(B)", "SCRIPT\\",
                              "SCRIPT.INNER/", "DECLARATION", "IMPLEMENTATION", "Inc(SCRIPT.A)",
                              "DebugBreak(V, V, V)", "Inc(SCRIPT.A)", "SCRIPT.INNER\\"}),
                       "sub.q"));
    // check: the caller goes on after its call either way
    QCOMPARE(f.Errors, QStringList());
    QCOMPARE(f.Item("SCRIPT.A"), a);
    // B is raised by the caller after CallSub returns, so it is 1 with either button.
    QCOMPARE(f.Item("SCRIPT.B"), 1);
}

QTEST_MAIN(ScriptInspectorTest)
#include "ScriptInspectorTest.moc"
