// The "Changes history" widget in the main window: the rows of a known journal, walking the
// document to a clicked row and back with the exact bytes restored, the current-row mark, the
// automatic refresh, and a journal of 100,000 rows whose refresh builds only the rows in sight.
#include "MainFormTesting.h"
#include "MainUnit.h"
#include "StateMemoryStream.h"
#include "Widget_history.h"
#include "vgCustomClasses.h"
#include "vgHexEditor.h"

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <random>
#include <set>

using namespace octaro;
using octaro::test::TScriptedDialogs;

namespace {

// Counts the rows the grid asks texts of.
class TCountingProxy : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Rows whose display text was asked for. It is mutable because data() is const, and a set so
    // that a row asked for twice counts once.
    mutable std::set<int> AskedRows;
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole) AskedRows.insert(index.row());
        return QIdentityProxyModel::data(index, role);
    }
};

// Reads the whole stream. The size goes through int, so it suits only the small documents used
// here.
QByteArray Bytes(TStateStream& stream) {
    QByteArray bytes(int(stream.GetSize()), '\0');
    stream.ReadAt(0, bytes.data(), bytes.size());
    return bytes;
}

} // namespace

class HistoryWidgetTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    std::unique_ptr<TMainForm> Main;
    THistoryWidgetForm* Form = nullptr;

    // Adds the bytes as a document owned by the main window and returns its stream, which stays
    // valid while the document is open.
    TStateStream& AddDocument(const QByteArray& bytes) {
        TStateStream& stream = octaro::test::AddMemoryDocument(*Main, bytes, "history");
        // the base state an editor's first edit would give the journal: the tests edit the
        // stream directly
        stream.SeekState(0, soBeginning, true);
        return stream;
    }

    // Returns the display texts of the four columns: what happened, the offset, the byte size and
    // a preview of the saved bytes.
    QStringList Row(int row) const {
        QStringList cells;
        for (int column = 0; column < 4; ++column)
            cells << Form->List->Model()->index(row, column).data().toString();
        return cells;
    }

    void SelectRow(int row) {
        const QRect cell = Form->List->VisualRect(row);
        QTest::mouseClick(Form->List->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Walks to `row` as the user asks for it: `input` is "buttons", "double-click" or "enter".
    void WalkTo(int row, const QString& input, bool towardsOlder) {
        // Scrolls first so the row's rect lies inside the viewport and the click hits it.
        // `towardsOlder` only picks the button; a double click or Enter ignores it.
        Form->List->ScrollTo(row);
        SelectRow(row);
        const QRect cell = Form->List->VisualRect(row);
        if (input == "buttons")
            QTest::mouseClick(towardsOlder ? Form->BtnUndo : Form->BtnRedo, Qt::LeftButton);
        else if (input == "double-click")
            QTest::mouseDClick(Form->List->viewport(), Qt::LeftButton, {}, cell.center());
        else
            QTest::keyClick(Form->List, Qt::Key_Return);
    }

private slots:
    void init() {
        QVERIFY(Dir.isValid());
        octaro::test::UseFoldersIn(Dir);
        Main = std::make_unique<TMainForm>(std::make_unique<TScriptedDialogs>());
        Main->Updater(); // the start-up
        Form = qobject_cast<THistoryWidgetForm*>(Main->WidgetContent("ID_HIST"));
        QVERIFY(Form);
        Main->Action(ActWidgetHistory)->trigger();
    }
    void cleanup() { Main.reset(); }

    // Each edit keeps the bytes it replaced. The expected previews show up to four saved bytes
    // last to first (12 34 at offset 0 gives "3412") and five bytes as "01...05". An insert saves
    // nothing. SeekState(25) adds the newest row, at offset 0x19.
    void rowsShowTheJournal() {
        QByteArray bytes(32, '\0');
        bytes.replace(0, 7, QByteArray("\x12\x34\x01\x02\x03\x04\x05", 7));
        bytes.replace(10, 8, QByteArray("\x7E\x11\x22\x33\x44\x55\x66\x77", 8));
        TStateStream& stream = AddDocument(bytes);
        const char eight[] = "\xAA\xAA\xAA\xAA\xAA\xAA\xAA\xAA";
        stream.SetPos(0);
        stream.Overwrite(eight, 2, true);
        stream.SetPos(2);
        stream.Overwrite(eight, 5, true);
        stream.SetPos(10);
        stream.Overwrite(eight, 1, true);
        stream.SetPos(11);
        stream.Overwrite(eight, 3, true);
        stream.SetPos(14);
        stream.Overwrite(eight, 4, true);
        stream.SetPos(20);
        stream.Insert(eight, 3, true);
        stream.SetPos(12); // AA AA
        stream.Delete(2, true);
        stream.SeekState(25, soBeginning, true);
        // action
        QTest::mouseClick(Form->BtnRefresh, Qt::LeftButton);
        // check: newest first, the base state last
        const QList<QStringList> expected = {
            {"cursor position changed", "0x0000000000000019", "0 byte(s)", ""},
            {"deleted a block", "0x000000000000000C", "2 byte(s)", "AAAA"},
            {"inserted a block", "0x0000000000000014", "3 byte(s)", ""},
            {"overwritten a block", "0x000000000000000E", "4 byte(s)", "77665544"},
            {"overwritten a block", "0x000000000000000B", "3 byte(s)", "332211"},
            {"overwritten a block", "0x000000000000000A", "1 byte(s)", "7E"},
            {"overwritten a block", "0x0000000000000002", "5 byte(s)", "01...05"},
            {"overwritten a block", "0x0000000000000000", "2 byte(s)", "3412"},
            {"cursor position changed", "0x0000000000000000", "0 byte(s)", ""},
        };
        // Nine rows: seven edits, the final cursor move, and the base state added by AddDocument.
        QCOMPARE(Form->List->Model()->rowCount(), expected.size());
        for (int row = 0; row < expected.size(); ++row)
            QCOMPARE(Row(row), expected[row]);
        QCOMPARE(Form->List->Model()->headerData(2, Qt::Horizontal).toString(),
                 QString("byte size"));
    }

    // The column headers' hints, and the cell under the pointer, go to the status line.
    void hintsFollowThePointer() {
        // Sixteen bytes of 0x11, with one overwritten at 4, so the newest row's preview is the
        // saved "11" and its size is "1 byte(s)". The header points lie 5 pixels inside their
        // sections.
        TStateStream& stream = AddDocument(QByteArray(16, '\x11'));
        stream.SetPos(4);
        stream.Overwrite("\x01", 1, true);
        QTest::mouseClick(Form->BtnRefresh, Qt::LeftButton);
        QHeaderView* header = Form->List->Header();
        const struct {
            QWidget* Over;
            QPoint At;
            QString Hint;
        } cases[] = {
            {header->viewport(),
             {header->sectionViewportPosition(2) + 5, 5},
             "byte size of the saved data"},
            {header->viewport(),
             {header->sectionViewportPosition(3) + 5, 5},
             "preview of the saved data"},
            {Form->List->viewport(), Form->List->VisualRect(0, 3).center(), "11"},
            {Form->List->viewport(), Form->List->VisualRect(0, 2).center(), "1 byte(s)"},
        };
        // Each case moves the pointer and reads the status line before the next move.
        for (const auto& c : cases) {
            QTest::mouseMove(c.Over, c.At);
            QCOMPARE(Main->LblHints()->text(), c.Hint);
        }
    }

    // With only the base state there is one row and it carries the mark. Undo with that row
    // selected leaves the history index at 0.
    void aBaseStateAloneIsOneMarkedRow() {
        AddDocument(QByteArray(8, '\x01'));
        QTest::mouseClick(Form->BtnRefresh, Qt::LeftButton);
        QCOMPARE(Form->List->Model()->rowCount(), 1);
        QVERIFY(!Form->List->MarkRect().isEmpty());
        SelectRow(0);
        QTest::mouseClick(Form->BtnUndo, Qt::LeftButton);
        QCOMPARE(Main->CurrentDocument()->HistoryIndex(), 0);
    }

    // Three hundred overwrites, then back to the base state and forward to the newest again.
    void walksToADistantRowAndBack_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("buttons") << "buttons";
        QTest::newRow("double-click") << "double-click";
        QTest::newRow("enter") << "enter";
    }
    void walksToADistantRowAndBack() {
        QFETCH(QString, input);
        const QByteArray original(4096, '\x5A');
        TStateStream& stream = AddDocument(original);
        // A fixed seed makes the 300 edits the same on every run. Positions below 4000 and lengths
        // of 1 to 9 keep each edit inside the 4096 bytes.
        std::mt19937 random(7);
        for (int i = 0; i < 300; ++i) {
            const char byte = char(random());
            stream.SetPos(random() % 4000);
            stream.Overwrite(QByteArray(1 + i % 9, byte).constData(), 1 + i % 9, true);
        }
        const QByteArray edited = Bytes(stream);
        QTest::mouseClick(Form->BtnRefresh, Qt::LeftButton);
        // The last row is the base state: 300 edits plus the base give 301 rows. Row numbers equal
        // history indexes, with 0 the newest.
        const int base = Form->List->Model()->rowCount() - 1;
        QCOMPARE(base, 300);
        // action
        WalkTo(base, input, true);
        // check
        QCOMPARE(stream.HistoryIndex(), base);
        // Walking to the base must restore every original byte, and walking back to row 0 must
        // bring back the edited bytes.
        QCOMPARE(Bytes(stream), original);
        QVERIFY(Form->List->MarkRect().intersects(Form->List->VisualRect(base)));
        // action: back to the newest
        WalkTo(0, input, false);
        // check
        QCOMPARE(stream.HistoryIndex(), 0);
        QCOMPARE(Bytes(stream), edited);
    }

    // Refreshing, and walking the journal, leave the grid scrolled and selected as it was.
    void theListPositionIsKept() {
        // 500 overwrites of 1 or 2 bytes give enough rows to scroll down to row 250.
        TStateStream& stream = AddDocument(QByteArray(64, '\0'));
        for (int i = 0; i < 500; ++i) {
            stream.SetPos(i % 64);
            stream.Overwrite("\x01\x02", 1 + i % 2, true);
        }
        QTest::mouseClick(Form->BtnRefresh, Qt::LeftButton);
        Form->List->ScrollTo(250);
        SelectRow(250);
        const int scrolled = Form->List->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        // action
        QTest::mouseClick(Form->BtnRefresh, Qt::LeftButton);
        // check
        QCOMPARE(Form->List->verticalScrollBar()->value(), scrolled);
        QCOMPARE(Form->List->SelectedRow(), 250);
        // action
        QTest::mouseClick(Form->BtnUndo, Qt::LeftButton);
        // check
        QCOMPARE(stream.HistoryIndex(), 250);
        QCOMPARE(Form->List->verticalScrollBar()->value(), scrolled);
        QCOMPARE(Form->List->SelectedRow(), 250);
    }

    // Without a selected row, or with the current row selected, nothing moves; the buttons
    // move only their way.
    void walksOnlyWhereAsked_data() {
        QTest::addColumn<int>("selected"); // -1: none
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("index"); // the history index afterwards, from 1
        // After two overwrites and one Undo, row 0 is the newer edit, row 1 the current one and
        // row 2 the base, at index 1. Undo moves only towards older rows and Redo only towards
        // newer ones, so just the last case moves, to 2.
        QTest::newRow("no-row-undo") << -1 << "BtnUndo" << 1;
        QTest::newRow("no-row-redo") << -1 << "BtnRedo" << 1;
        QTest::newRow("current-row") << 1 << "BtnUndo" << 1;
        QTest::newRow("undo-button-towards-newer") << 0 << "BtnUndo" << 1;
        QTest::newRow("redo-button-towards-older") << 2 << "BtnRedo" << 1;
        QTest::newRow("undo-button-towards-older") << 2 << "BtnUndo" << 2;
    }
    void walksOnlyWhereAsked() {
        QFETCH(int, selected);
        QFETCH(QString, button);
        QFETCH(int, index);
        TStateStream& stream = AddDocument(QByteArray(16, '\0'));
        for (int i = 0; i < 2; ++i) {
            stream.SetPos(3 * i);
            stream.Overwrite("\x01", 1, true);
        }
        // Leaves the history at index 1, so there are rows on both sides of the current one.
        stream.Undo();
        QTest::mouseClick(Form->BtnRefresh, Qt::LeftButton);
        if (selected >= 0) SelectRow(selected);
        // action
        QTest::mouseClick(Form->findChild<QPushButton*>(button), Qt::LeftButton);
        // check
        QCOMPARE(stream.HistoryIndex(), index);
    }

    // Four overwrites and two undos leave index 2. At 8 pixels from the right edge, rows 2 and 0
    // differ only by the mark, and the unmarked row 4 matches row 0.
    void theMarkIsPaintedOverTheCurrentRow() {
        TStateStream& stream = AddDocument(QByteArray(16, '\0'));
        for (int i = 0; i < 4; ++i) {
            stream.SetPos(3 * i);
            stream.Overwrite("\x01", 1, true);
        }
        stream.Undo();
        stream.Undo();
        QTest::mouseClick(Form->BtnRefresh, Qt::LeftButton);
        Form->resize(472, 665);
        const QImage image = Form->List->viewport()->grab().toImage();
        const int x = Form->List->viewport()->width() - 8;
        auto centre = [&](int row) { return Form->List->VisualRect(row).center().y(); };
        // rows 0 and 2 have the same background: only the mark tells them apart
        QCOMPARE(stream.HistoryIndex(), 2);
        QVERIFY(image.pixel(x, centre(2)) != image.pixel(x, centre(0)));
        QCOMPARE(image.pixel(x, centre(4)), image.pixel(x, centre(0)));
    }

    void followsTheEditorWithAutoRefresh_data() {
        QTest::addColumn<bool>("automatic");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    // With oAutoHistory on, typing two bytes and running Updater refreshes the list to the undo
    // list's count. With it off, the list keeps the rows it had.
    void followsTheEditorWithAutoRefresh() {
        QFETCH(bool, automatic);
        Main->SetOctaroOption(oAutoHistory, automatic);
        AddDocument(QByteArray(16, '\0'));
        Main->Updater();
        const int before = Form->List->Model()->rowCount();
        TvgHexEditor* editor = Main->FocusedEditor();
        editor->setFocus();
        // action
        QTest::keyClicks(editor, "ab");
        Main->Updater();
        // check
        QCOMPARE(Form->List->Model()->rowCount() > before, automatic);
        QCOMPARE(Form->List->Model()->rowCount(),
                 automatic ? Main->CurrentDocument()->UndoList().Count() : before);
    }

    // Closing the last document empties the list, refreshed automatically or not.
    void theLastClosedDocumentEmptiesTheList_data() {
        QTest::addColumn<bool>("automatic");
        QTest::newRow("automatic") << true;
        QTest::newRow("by-hand") << false;
    }
    // Before the close the list holds two rows: the undone overwrite still appears above the base
    // state.
    void theLastClosedDocumentEmptiesTheList() {
        QFETCH(bool, automatic);
        Main->SetOctaroOption(oAutoHistory, automatic);
        TStateStream& stream = AddDocument(QByteArray(16, '\0'));
        stream.SetPos(2);
        stream.Overwrite("\x01", 1, true);
        stream.Undo(); // nothing to ask about at the close
        QTest::mouseClick(Form->BtnRefresh, Qt::LeftButton);
        QCOMPARE(Form->List->Model()->rowCount(), 2);
        // action
        Main->Action(ActClose)->trigger();
        Main->Updater();
        // check
        QCOMPARE(Main->DocumentCount(), 0);
        QCOMPARE(Form->List->Model()->rowCount(), 0);
    }

    // A refresh of 100,000 rows asks texts of the rows in sight only.
    void aLongJournalBuildsOnlyTheRowsInSight() {
        TStateStream& stream = AddDocument(QByteArray(4096, '\0'));
        // The limit is raised above the 100,000 moves so the journal can hold them all.
        stream.SetHistoryLimit(200'000);
        // cursor moves further apart than the grouping threshold: a row each, and no markup
        // for the journal to rebuild at every row
        for (int i = 0; i < 100'000; ++i)
            stream.SeekState(i % 2 ? 0 : 1000 + i % 1000, soBeginning, true);
        // The counting proxy sits between the grid and its model, so every text the grid asks for
        // passes through it. As its parent, the form owns it.
        auto* proxy = new TCountingProxy(Form);
        proxy->setSourceModel(Form->List->Model());
        Form->List->SetModel(proxy);
        Form->resize(472, 665);
        // action
        QTest::mouseClick(Form->BtnRefresh, Qt::LeftButton);
        // grab paints the viewport, so the rows in sight are asked for their texts.
        Form->List->viewport()->grab();
        // check
        QCOMPARE(proxy->rowCount(), 100'001);
        QVERIFY(!proxy->AskedRows.empty());
        // At most 40 rows may be asked for, however long the journal is.
        QVERIFY2(proxy->AskedRows.size() <= 40,
                 qPrintable(QString::number(proxy->AskedRows.size())));
        // Reading the last row on demand still gives the base state at offset 0.
        QCOMPARE(Row(100'000),
                 (QStringList{"cursor position changed", "0x0000000000000000", "0 byte(s)", ""}));
    }
};

QTEST_MAIN(HistoryWidgetTest)
#include "HistoryWidgetTest.moc"
