// The "Comparator" widget in the main window: documents chosen in its lists, the range typed or
// taken from the editor, the rows it lists, the jump of a double click, forgetting a closed
// document, and Escape during a long comparison.
#include "CompareModel.h"
#include "MainFormTesting.h"
#include "MainUnit.h"
#include "StateFileStream.h"
#include "StateMemoryStream.h"
#include "ToolGrid.h"
#include "Widget_compare.h"
#include "vgHexEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace octaro;
using octaro::test::ChooseItem;
using octaro::test::Retype;
using octaro::test::TScriptedDialogs;

namespace {

// One mebibyte, 1,048,576 bytes. The memory check allows 64 of them, and the long comparison uses
// 8.
constexpr int64_t MiB = int64_t(1) << 20;

// The window with a hook into the wait layer's progress.
class TTestMainForm : public TMainForm {
public:
    using TMainForm::TMainForm;
    // WaitProgress empties this with std::exchange before calling it. A report that arrives during
    // the hook finds it empty, and a test can tell from an empty member that a report came.
    std::function<void()> OnProgress; // runs once, at the next progress report
    // Every text passed to ShowWait, in order. One comparison is expected to add exactly one
    // entry.
    QStringList Waits;

    void ShowWait(const QString& text) override {
        Waits << text;
        TMainForm::ShowWait(text);
    }
    // The base class handles the report first, so the hook runs with the progress already shown.
    void WaitProgress(int64_t done, int64_t total) override {
        TMainForm::WaitProgress(done, total);
        if (auto hook = std::exchange(OnProgress, nullptr)) hook();
    }
};

// Gives the resident memory of this process in bytes, read from the VmRSS line of Linux's
// /proc/self/status, which is in kB. "VmRSS:   123456 kB" gives 123456 * 1024 = 126,418,944. It
// returns 0 when the file cannot be opened or has no such line.
int64_t ResidentBytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ')[0].toLongLong() * 1024;
    return 0;
}

// Byte i is i * 3 + 1 cut to 8 bits, so expected rows can be worked out by hand. Byte 16 is 49 =
// 0x31, and byte 21 is 64 = 0x40.
QByteArray Pattern(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 3 + 1);
    return bytes;
}

// Takes the bytes by value and inverts every bit at each position, so a changed byte always
// differs from the original: 0x31 becomes 0xCE. A position listed twice is restored.
QByteArray WithChanges(QByteArray bytes, std::initializer_list<int> positions) {
    for (int at : positions)
        bytes[at] = char(~bytes[at]);
    return bytes;
}

} // namespace

class CompareWidgetTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    // Owns the window. Cleanup resets it, so each test starts with a new window and no documents.
    std::unique_ptr<TTestMainForm> Main;
    // Points into the window owned by Main, so it is only valid between init and cleanup.
    TCompareWidgetForm* Form = nullptr;

    void AddMemoryDocument(const QByteArray& bytes, const QString& name) {
        octaro::test::AddMemoryDocument(*Main, bytes, name);
    }

    // "<offset> <value 1> <value 2>" of a row
    QString Rows(int row) const {
        // Reads the display text of the first three columns (the offset and the byte in each
        // document) and joins them with spaces, as in "0x00000010 31 CE".
        QStringList cells;
        for (int column = 0; column < 3; ++column)
            cells << Form->List->Model()->index(row, column).data().toString();
        return cells.join(' ');
    }
    // Asks for every row's text, so it suits only small results. The 1 GiB test reads the row
    // count and a single row instead.
    QStringList Rows() const {
        QStringList rows;
        for (int row = 0; row < Form->List->Model()->rowCount(); ++row)
            rows << Rows(row);
        return rows;
    }

    // Chooses the first two documents in the lists and types both ends of the range. It clicks the
    // checkbox only when its state differs from `equal`, since a click toggles it. The checks
    // after the click on BtnCompare expect the comparison to have finished by then.
    void Compare(const QString& start, const QString& stop, bool equal) {
        ChooseItem(Form->SelDoc1, 0);
        ChooseItem(Form->SelDoc2, 1);
        Retype(Form->TxtStart, start);
        Retype(Form->TxtStop, stop);
        if (Form->ChkEqual->isChecked() != equal)
            QTest::mouseClick(Form->ChkEqual, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(Form->BtnCompare, Qt::LeftButton);
    }

    // Clicks the centre of the row's cell and then double-clicks at the same point, so the double
    // click lands on a row that was just clicked.
    void DoubleClickRow(int row) {
        const QRect cell = Form->List->VisualRect(row);
        QTest::mouseClick(Form->List->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(Form->List->viewport(), Qt::LeftButton, {}, cell.center());
    }

private slots:
    // Moves the folders into the temporary directory, runs the start-up and fetches the
    // comparator's content by its id before triggering its action. QVERIFY stops the test if that
    // content is not a TCompareWidgetForm.
    void init() {
        QVERIFY(Dir.isValid());
        octaro::test::UseFoldersIn(Dir);
        Main = std::make_unique<TTestMainForm>(std::make_unique<TScriptedDialogs>());
        Main->Updater(); // the start-up
        Form = qobject_cast<TCompareWidgetForm*>(Main->WidgetContent("ID_COMP"));
        QVERIFY(Form);
        Main->Action(ActWidgetCmp)->trigger();
    }
    void cleanup() { Main.reset(); }

    void listsWhatTheComparisonFinds_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<bool>("equal");
        QTest::addColumn<QStringList>("rows");
        const QByteArray base = Pattern(40);
        // Builds the equal-mode rows for offsets 3 to 22. toUpper capitalises the hex digits but
        // also turns "0x" into "0X", which replace turns back. For i = 3 the row is "0x00000003 0A
        // 0A", since 3 * 3 + 1 = 10.
        QStringList twenty;
        for (int i = 3; i < 23; ++i)
            twenty << QString("0x%1 %2 %2")
                          .arg(i, 8, 16, QChar('0'))
                          .arg(uint8_t(base[i]), 2, 16, QChar('0'))
                          .toUpper()
                          .replace("0X", "0x");
        QTest::newRow("identical-different-none") << base << base << "0"
                                                  << "40" << false << QStringList();
        // Stop is exclusive, so the range 3 to 23 gives the 20 rows for offsets 3 to 22.
        QTest::newRow("identical-equal-20-rows") << base << base << "3"
                                                 << "23" << true << twenty;
        // A range of 17 bytes still reports its last byte: offset 16, 0x31 against 0xCE.
        QTest::newRow("17-bytes-tail-reported") << base << WithChanges(base, {16}) << "0"
                                                << "17" << false << QStringList{"0x00000010 31 CE"};
        // An empty range lists nothing, even though byte 5 differs.
        QTest::newRow("start-equals-stop") << base << WithChanges(base, {5}) << "5"
                                           << "5" << false << QStringList();
        // A stop before the start lists nothing.
        QTest::newRow("stop-before-start") << base << WithChanges(base, {5}) << "9"
                                           << "4" << false << QStringList();
        // "abc" is read as 0, so byte 1 (04 against FB) is found. Byte 30 lies past the stop of 4.
        QTest::newRow("non-numeric-start-is-zero")
            << base << WithChanges(base, {1, 30}) << "abc"
            << "4" << false << QStringList{"0x00000001 04 FB"};
        // 0x10 to 0x20 is 16 to 32. Byte 15 lies before the range, and bytes 16 and 18 (0x37
        // against 0xC8) are listed.
        QTest::newRow("hexadecimal-range")
            << base << WithChanges(base, {15, 16, 18}) << "0x10"
            << "0x20" << false << QStringList{"0x00000010 31 CE", "0x00000012 37 C8"};
        // The first document has 10 bytes, so byte 15 is never compared. Only byte 4 is listed:
        // 0x0D against 0xF2.
        QTest::newRow("past-the-shorter-end") << base.left(10) << WithChanges(base, {4, 15}) << "0"
                                              << "40" << false << QStringList{"0x00000004 0D F2"};
        // Equal mode over 1 to 6 skips the changed bytes 2 and 4 and lists 1, 3 and 5, whose
        // values are 4, 10 and 16.
        QTest::newRow("equal-between-changes")
            << base << WithChanges(base, {2, 4}) << "1"
            << "6" << true
            << QStringList{"0x00000001 04 04", "0x00000003 0A 0A", "0x00000005 10 10"};
    }
    // Each data row adds two documents and compares them. It expects the listed rows, a single
    // "comparing..." wait even for an empty range, and the wait layer hidden again afterwards.
    void listsWhatTheComparisonFinds() {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QString, start);
        QFETCH(QString, stop);
        QFETCH(bool, equal);
        QFETCH(QStringList, rows);
        AddMemoryDocument(first, "first");
        AddMemoryDocument(second, "second");
        // action
        Compare(start, stop, equal);
        // check
        QCOMPARE(Rows(), rows);
        QCOMPARE(Main->Waits, QStringList{"comparing..."});
        QVERIFY(!Main->findChild<QWidget*>("WaitLayer")->isVisible());
    }

    // With sizes 40 and 25, the smallest-size button fills 0 to 25. A selection of 5 bytes at
    // caret 7 fills 7 to 12, the stop being start plus count. Range() returns the same numbers the
    // boxes show.
    void rangeButtonsFillTheBoxes() {
        AddMemoryDocument(Pattern(40), "first");
        AddMemoryDocument(Pattern(25), "second");
        // without documents chosen the buttons leave the boxes alone
        QTest::mouseClick(Form->BtnFromSmallest, Qt::LeftButton);
        QTest::mouseClick(Form->BtnFromSel, Qt::LeftButton);
        QCOMPARE(Form->TxtStop->text(), QString());
        ChooseItem(Form->SelDoc1, 0);
        ChooseItem(Form->SelDoc2, 1);
        QTest::mouseClick(Form->BtnFromSmallest, Qt::LeftButton);
        QCOMPARE(Form->TxtStart->text(), QString("0"));
        QCOMPARE(Form->TxtStop->text(), QString("25"));
        QCOMPARE(Form->Range().Stop, 25);
        TvgHexEditor* editor = Main->FocusedEditor();
        editor->SetCaretPosition(7);
        editor->SetSelCount(5);
        QTest::mouseClick(Form->BtnFromSel, Qt::LeftButton);
        QCOMPARE(Form->TxtStart->text(), QString("7"));
        QCOMPARE(Form->TxtStop->text(), QString("12"));
        QCOMPARE(Form->Range().Start, 7);
        QCOMPARE(Form->Range().Stop, 12);
    }

    // The compare button stays disabled with no documents chosen and with the same document chosen
    // in both lists. It is enabled once the two choices differ.
    void theSameDocumentTwiceCannotBeCompared() {
        AddMemoryDocument(Pattern(8), "first");
        AddMemoryDocument(Pattern(8), "second");
        QVERIFY(!Form->BtnCompare->isEnabled());
        ChooseItem(Form->SelDoc1, 1);
        ChooseItem(Form->SelDoc2, 1);
        QVERIFY(!Form->BtnCompare->isEnabled());
        ChooseItem(Form->SelDoc2, 0);
        QVERIFY(Form->BtnCompare->isEnabled());
    }

    // Row 1 of the result is offset 21. The jump moves the focused editor there with one byte
    // selected when it shows either compared document. The third document keeps its caret at 3 and
    // has no selection.
    void doubleClickMovesTheEditorToTheRow_data() {
        QTest::addColumn<int>("focused");
        QTest::addColumn<qint64>("caret");
        QTest::addColumn<int>("selCount");
        QTest::newRow("first-document") << 0 << qint64(21) << 1;
        QTest::newRow("second-document") << 1 << qint64(21) << 1;
        QTest::newRow("third-document-stays") << 2 << qint64(3) << 0;
    }
    void doubleClickMovesTheEditorToTheRow() {
        QFETCH(int, focused);
        QFETCH(qint64, caret);
        QFETCH(int, selCount);
        AddMemoryDocument(Pattern(40), "first");
        AddMemoryDocument(WithChanges(Pattern(40), {6, 21}), "second");
        AddMemoryDocument(Pattern(40), "third");
        Compare("0", "40", false);
        QCOMPARE(Rows().size(), 2);
        // Activates the document whose editor is checked and puts its caret at 3, a position the
        // jump would change.
        Main->ActivateDocument(focused);
        Main->FocusedEditor()->SetCaretPosition(3);
        // action
        DoubleClickRow(1);
        // check
        QCOMPARE(Main->FocusedEditor()->CaretPosition(), caret);
        QCOMPARE(Main->FocusedEditor()->SelStart(), caret);
        QCOMPARE(Main->FocusedEditor()->SelCount(), selCount);
    }

    // The text under the mouse pointer is the hint, also past the last row and column.
    void theCellUnderThePointerIsTheHint() {
        AddMemoryDocument(Pattern(40), "first");
        AddMemoryDocument(WithChanges(Pattern(40), {6, 21}), "second");
        Compare("0", "40", false);
        QWidget* viewport = Form->List->viewport();
        // Row 1, column 1 is the first document's byte at 21: 21 * 3 + 1 = 64, shown as "40".
        const QPoint inSecondRow = Form->List->VisualRect(1, 1).center();
        // action, check
        QTest::mouseMove(viewport, inSecondRow);
        QCOMPARE(Main->LblHints()->text(), QString("40"));
        // Near the bottom-right corner, past the last row and column, the expected hint is the
        // last row's last cell. That is the second document's byte at 21, inverted to 0xBF.
        QTest::mouseMove(viewport, QPoint(viewport->width() - 2, viewport->height() - 2));
        QCOMPARE(Main->LblHints()->text(), QString("BF"));
    }

    // Offsets past 4 GiB: more than 8 digits in the row, and the jump reaches them.
    void offsetsBeyondFourGiB() {
        // Four GiB plus 64 bytes. The changed byte at 4 GiB + 5 has offset 0x100000005, which
        // needs nine hex digits.
        constexpr int64_t size = (int64_t(4) << 30) + 64;
        constexpr int64_t changed = (int64_t(4) << 30) + 5;
        QStringList paths;
        for (const char* name : {"a.bin", "b.bin"}) {
            const QString path = Dir.filePath(name);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(size)); // sparse: nothing is written
            paths << path;
        }
        // Reopens the second file to write the single byte 0x7F at the changed offset; the rest of
        // both files reads as zeros.
        QFile second(paths[1]);
        QVERIFY(second.open(QIODevice::ReadWrite));
        QVERIFY(second.seek(changed));
        QCOMPARE(second.write("\x7F", 1), 1);
        second.close();
        for (const QString& path : paths)
            Main->RegisterDocument(std::make_unique<TStateFileStream>(path.toStdString()), path,
                                   TMainForm::dsNoFile);
        // action
        Compare(QString::number(int64_t(4) << 30), QString::number(size), false);
        // check
        QCOMPARE(Rows(), QStringList{"0x100000005 00 7F"});
        // The row's offset is above 32 bits, and the jump must land on it exactly, with one byte
        // selected.
        DoubleClickRow(0);
        QCOMPARE(Main->FocusedEditor()->CaretPosition(), changed);
        QCOMPARE(Main->FocusedEditor()->SelCount(), 1);
    }

    // Two equal 1 GiB files in equal-bytes mode: a row for every byte, with nothing kept per row.
    void aRowPerByteOfTwoLargeFiles() {
        // 1 GiB is 2^30 bytes, so its row count still fits an int.
        constexpr int64_t size = int64_t(1) << 30;
        for (const char* name : {"a.bin", "b.bin"}) {
            const QString path = Dir.filePath(name);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(size)); // sparse: nothing is written
            file.close();
            Main->RegisterDocument(std::make_unique<TStateFileStream>(path.toStdString()), path,
                                   TMainForm::dsNoFile);
        }
        // Takes resident memory before the comparison. Afterwards it may have grown by less than
        // 64 MiB, far less than a stored entry for each of 2^30 rows would take.
        const int64_t before = ResidentBytes();
        // action
        Compare("0", QString::number(size), true);
        // End moves the selection to the last row, and grab paints the viewport, so the model must
        // produce texts at the far end.
        Form->List->setFocus();
        QTest::keyClick(Form->List, Qt::Key_End);
        Form->List->viewport()->grab();
        // check
        QCOMPARE(Form->List->Model()->rowCount(), int(size));
        QVERIFY2(ResidentBytes() - before < 64 * MiB,
                 qPrintable(QString::number(ResidentBytes() - before)));
        QCOMPARE(Form->List->SelectedRow(), int(size - 1));
        // Sparse files read as zeros, so the last row is offset 0x3FFFFFFF with 00 in both
        // documents.
        QCOMPARE(Rows(int(size - 1)), QString("0x3FFFFFFF 00 00"));
        DoubleClickRow(int(size - 1));
        QCOMPARE(Main->FocusedEditor()->CaretPosition(), size - 1);
    }

    // Closing the current document, the second one, must leave the first one chosen. It must also
    // clear the rows, empty the second list's choice and disable the compare button.
    void aClosedDocumentIsForgotten() {
        AddMemoryDocument(Pattern(40), "first");
        AddMemoryDocument(WithChanges(Pattern(40), {6}), "second");
        Compare("0", "40", false);
        QCOMPARE(Rows().size(), 1);
        // action: the second document is the current one
        Main->Action(ActClose)->trigger();
        // check
        QCOMPARE(Main->DocumentCount(), 1);
        QVERIFY(!Form->Doc2());
        QCOMPARE(Form->Doc1(), Main->Document(0));
        QCOMPARE(Rows(), QStringList());
        QCOMPARE(Form->SelDoc2->count(), 1);
        QCOMPARE(Form->SelDoc2->currentIndex(), -1);
        QVERIFY(!Form->BtnCompare->isEnabled());
    }

    // Escape stops the comparison at the block it reached; what it found until then stays.
    void escapeStopsALongComparison() {
        // Eight MiB with changes at 10 and at 7 MiB. Byte 10 is 31 = 0x1F, inverted to 0xE0.
        const QByteArray bytes = Pattern(int(8 * MiB));
        AddMemoryDocument(bytes, "first");
        AddMemoryDocument(WithChanges(bytes, {10, int(7 * MiB)}), "second");
        // The window is made active so the Escape key event sent by the hook reaches it.
        QApplication::setActiveWindow(Main.get());
        // At the first progress report the hook sends Escape. Only the change at 10 is then
        // expected, so the stop comes before 7 MiB and keeps what was already found.
        Main->OnProgress = [this] { QTest::keyClick(Main.get(), Qt::Key_Escape); };
        // action
        Compare("0", QString::number(8 * MiB), false);
        // check
        QVERIFY(!Main->OnProgress); // Escape came while the comparison ran
        QCOMPARE(Rows(), QStringList{"0x0000000A 1F E0"});
        QVERIFY(!Main->findChild<QWidget*>("WaitLayer")->isVisible());
        // The button is enabled again once the stopped comparison has returned.
        QVERIFY(Form->BtnCompare->isEnabled());
    }
};

QTEST_MAIN(CompareWidgetTest)
#include "CompareWidgetTest.moc"
