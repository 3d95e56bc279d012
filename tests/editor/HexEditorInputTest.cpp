// The editor driven by keys and the mouse, checked by the bytes, the caret, the selection and
// the journal.
#include "EditorFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace octaro;
using namespace octaro::test;

namespace {

// A document edited in place in a file, as one opened from disk: its position may stand past
// the end.
struct TFileDocument {
    // Dir is declared before Stream, so the folder exists when the stream opens the file. Members
    // are destroyed in reverse order, so the stream is closed before the folder is removed.
    explicit TFileDocument(const QByteArray& bytes) {
        const QString path = Dir.filePath("document.bin");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
        file.close();
        Stream = std::make_unique<TStateFileStream>(path.toStdString());
    }
    QTemporaryDir Dir;
    std::unique_ptr<TStateFileStream> Stream;
};

// A memory document with no memory left for growing.
class TFullMemoryStream : public TStateMemoryStream {
public:
    // Every insert throws bad_alloc as a failed growth would, while Write, Overwrite and Delete
    // stay those of the memory stream. The tests expect the editor to catch it and report it
    // through OnEditRefused.
    int32_t Insert(const void*, int32_t, bool) override { throw std::bad_alloc(); }
};

} // namespace

class HexEditorInputTest : public QObject {
    Q_OBJECT

private slots:
    // Index 0 of the undo list is the newest record, as caretMovesAreJournalledAndGrouped shows.
    // So the first Count - before entries are the records added by the typing: one overwrite per
    // digit.
    void typingTwoDigitsOverwritesAByte() {
        TEditorFixture f(QByteArray(8, '\0'));
        const int before = f.Stream->UndoList().Count();
        f.Type("41");
        QCOMPARE(f.Bytes().at(0), char(0x41));
        QCOMPARE(f.Editor->CaretPosition(), 1);
        // CaretNibble is 0 on a byte's first digit and 4 on its second, as the checks in these
        // tests use it.
        QCOMPARE(f.Editor->CaretNibble(), 0);
        int overwrites = 0;
        for (int i = 0; i < f.Stream->UndoList().Count() - before; ++i)
            overwrites += f.Stream->UndoList()[i].Kind == ckOverwrite;
        QCOMPARE(overwrites, 2);
    }

    // In insert mode the first digit inserts a new byte whose low digit is copied from the byte
    // under the caret. Typing 7 over 0x3C inserts 0x7C before it, and the caret stays at 0, on
    // nibble 4.
    void insertModeTakesTheLowDigitFromTheByteUnderTheCaret() {
        TEditorFixture f(QByteArray("\x3C\x11", 2));
        f.Key(Qt::Key_Insert);
        QVERIFY(!f.Editor->OverwriteMode());
        f.Type("7");
        QCOMPARE(f.Bytes(), QByteArray("\x7C\x3C\x11", 3));
        QCOMPARE(f.Editor->CaretPosition(), 0);
        QCOMPARE(f.Editor->CaretNibble(), 4);
        f.Type("0"); // the low digit always overwrites
        // The second digit replaces only the inserted byte's low digit, so 0x7C becomes 0x70, and
        // the caret moves on to byte 1.
        QCOMPARE(f.Bytes(), QByteArray("\x70\x3C\x11", 3));
        QCOMPARE(f.Editor->CaretPosition(), 1);
    }

    void typingInTheCharacterPane() {
        TEditorFixture f(QByteArray(4, '\0'));
        f.Click(f.TextCellCenter(1));
        // A click in a character cell switches the active pane to text and puts the caret on that
        // byte.
        QCOMPARE(f.Editor->ActivePane(), TvgHexEditor::apText);
        QCOMPARE(f.Editor->CaretPosition(), 1);
        f.Type(QString::fromUtf8("A\xC3\xA9")); // 'A' and e-acute, 0xE9 in the ANSI page
        // Each character becomes one byte, overwriting from position 1: 0x41 at 1 and 0xE9 at 2.
        QCOMPARE(f.Bytes(), QByteArray("\x00\x41\xE9\x00", 4));
        QCOMPARE(f.Editor->CaretPosition(), 3);
    }

    // At the end there is no byte to overwrite, so in overwrite mode the typed digits are dropped
    // and the caret stays at 2, nibble 0.
    void typingAtTheEndWritesNothingInOverwriteMode() {
        TEditorFixture f(QByteArray(2, '\x55'));
        f.Editor->SetCaretPosition(2);
        f.Type("AB");
        QCOMPARE(f.Bytes(), QByteArray(2, '\x55'));
        QCOMPARE(f.Editor->CaretPosition(), 2);
        QCOMPARE(f.Editor->CaretNibble(), 0);
        f.Key(Qt::Key_Insert);
        f.Type("CD"); // insert mode appends
        // In insert mode the two digits build one appended byte, 0xCD.
        QCOMPARE(f.Bytes(), QByteArray("\x55\x55\xCD", 3));
    }

    // Ctrl+Right steps one digit: from byte 5 nibble 0 to nibble 4, then across the byte edge to
    // byte 6 nibble 0. Ctrl+Left steps back across the same edge.
    void ctrlArrowsMoveByDigit() {
        TEditorFixture f(Counting(32));
        f.Editor->SetCaretPosition(5);
        f.Key(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(f.Editor->CaretNibble(), 4);
        f.Key(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(f.Editor->CaretPosition(), 6);
        QCOMPARE(f.Editor->CaretNibble(), 0);
        f.Key(Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(f.Editor->CaretPosition(), 5);
        QCOMPARE(f.Editor->CaretNibble(), 4);
    }

    // In the 800-pixel fixture a row holds 16 bytes, as these numbers show. From 20, Up gives 4,
    // Down 36, Home the row start 16 and End the row's last byte 31. Down from 990 would reach
    // 1006 and is clamped to the size, 1000.
    void navigationKeys_data() {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("left") << qint64(20) << int(Qt::Key_Left) << qint64(19);
        QTest::newRow("left-at-zero") << qint64(0) << int(Qt::Key_Left) << qint64(0);
        QTest::newRow("right") << qint64(20) << int(Qt::Key_Right) << qint64(21);
        QTest::newRow("up") << qint64(20) << int(Qt::Key_Up) << qint64(4);
        QTest::newRow("down") << qint64(20) << int(Qt::Key_Down) << qint64(36);
        QTest::newRow("home") << qint64(20) << int(Qt::Key_Home) << qint64(16);
        QTest::newRow("end") << qint64(20) << int(Qt::Key_End) << qint64(31);
        QTest::newRow("down-past-the-end") << qint64(990) << int(Qt::Key_Down) << qint64(1000);
    }
    void navigationKeys() {
        QFETCH(qint64, start);
        QFETCH(int, key);
        QFETCH(qint64, expected);
        TEditorFixture f(QByteArray(1000, 'x'));
        f.Editor->SetCaretPosition(start);
        f.Key(Qt::Key(key));
        QCOMPARE(f.Editor->CaretPosition(), expected);
        // The document's own position must follow the caret after every move, not only the
        // editor's caret.
        QCOMPARE(f.Stream->GetPos(), expected);
    }

    // Rows per page are the view height over the 17-pixel row height, rounded to nearest. Each
    // PageDown moves the caret by that many rows of 16 bytes.
    void pageDownMovesByTheVisibleRows_data() {
        QTest::addColumn<int>("viewHeight");
        QTest::addColumn<int>("rows");
        QTest::newRow("600-px-17-px-rows") << 600 << 35; // 35.3 rows
        QTest::newRow("610-px-17-px-rows") << 610 << 36; // 35.9 rows: rounded, not cut
    }
    void pageDownMovesByTheVisibleRows() {
        QFETCH(int, viewHeight);
        QFETCH(int, rows);
        TEditorFixture f(QByteArray(100000, 'x'));
        // rows of 17 px: the text height and the spacing make 16.5, rounded up
        const float spacing = float(16.5 - f.Editor->FontGlyphs().TextHeight());
        f.Editor->ApplyLayout({16, 1, spacing, 5.0f, 8.0f});
        // the frame's bars come and go with the size: fit until the view is that high
        auto fitView = [&] {
            const int frame = f.Editor->height() - f.Editor->viewport()->height();
            f.Editor->resize(800, viewHeight + frame);
            return f.Editor->ViewportHeight() == viewHeight;
        };
        // QTRY_VERIFY repeats fitView until the viewport height matches, because a resize can show
        // or hide scroll bars and so change the frame measured before it.
        QTRY_VERIFY(fitView());
        QCOMPARE(f.Editor->Metrics().RowHeight, 17.0);

        f.Key(Qt::Key_PageDown);
        QCOMPARE(f.Editor->CaretPosition(), qint64(rows) * 16);
        f.Key(Qt::Key_PageDown); // now below the view: its row goes to the top
        // With 35 rows, the first PageDown goes to 560, the second to 1120, and row 70 becomes the
        // first visible one.
        QCOMPARE(f.Editor->CaretPosition(), qint64(2 * rows) * 16);
        QCOMPARE(f.Editor->FirstVisibleRow(), 2 * rows);
    }

    // The selection starts at 19 with 3 bytes, so its far end is 22, and each Shift key moves that
    // end. Down adds a row (22 + 16 = 38, count 19); Right and Left move it one byte. Up would
    // reach 6, before the start, and the count stops at 0. End goes to 32, just past the row's
    // last byte 31.
    void shiftKeysChangeTheSelection_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("shift-down") << int(Qt::Key_Down) << 19;
        QTest::newRow("shift-right") << int(Qt::Key_Right) << 4;
        QTest::newRow("shift-left") << int(Qt::Key_Left) << 2;
        QTest::newRow("shift-up-stops-at-zero") << int(Qt::Key_Up) << 0;
        QTest::newRow("shift-end-to-row-boundary") << int(Qt::Key_End) << 13; // 19 + 13 = 32
    }
    void shiftKeysChangeTheSelection() {
        QFETCH(int, key);
        QFETCH(int, expected);
        TEditorFixture f(Counting(200));
        f.Editor->SetCaretPosition(19);
        f.Editor->SetSelCount(3);
        f.Key(Qt::Key(key), Qt::ShiftModifier);
        QCOMPARE(f.Editor->SelCount(), expected);
        // Only the count changes; the start stays at 19 in every row.
        QCOMPARE(f.Editor->SelStart(), 19);
    }

    void controlHomeAndEndReachTheEdges_data() {
        QTest::addColumn<int>("pane");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<qint64>("caret");
        QTest::addColumn<qint64>("selStart");
        QTest::addColumn<int>("selCount");
        for (const int pane : {int(TvgHexEditor::apHex), int(TvgHexEditor::apText)}) {
            const QByteArray name = pane == TvgHexEditor::apHex ? "hex-" : "text-";
            // the caret at 4000 with 3 bytes selected, in a document of 10000
            QTest::newRow(name + "ctrl-home")
                << pane << int(Qt::Key_Home) << false << qint64(0) << qint64(0) << 0;
            QTest::newRow(name + "ctrl-end")
                << pane << int(Qt::Key_End) << false << qint64(9999) << qint64(9999) << 0;
            QTest::newRow(name + "ctrl-shift-home")
                << pane << int(Qt::Key_Home) << true << qint64(4000) << qint64(0) << 4003;
            QTest::newRow(name + "ctrl-shift-end")
                << pane << int(Qt::Key_End) << true << qint64(4000) << qint64(4000) << 6000;
        }
    }
    // Ctrl+Home and Ctrl+End go to the first and the last byte and bring them into view; with
    // Shift the selection grows to there instead.
    void controlHomeAndEndReachTheEdges() {
        QFETCH(int, pane);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(qint64, caret);
        QFETCH(qint64, selStart);
        QFETCH(int, selCount);
        TEditorFixture f(QByteArray(10000, 'x'));
        f.Editor->SetActivePane(TvgHexEditor::TPane(pane));
        f.Editor->SetCaretPosition(4000);
        f.Editor->SetSelCount(3);

        f.Key(Qt::Key(key), shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);

        QCOMPARE(f.Editor->CaretPosition(), caret);
        QCOMPARE(f.Editor->SelStart(), selStart);
        QCOMPARE(f.Editor->SelCount(), selCount);
        QCOMPARE(f.Editor->ActivePane(), TvgHexEditor::TPane(pane));
        const qint64 edge = key == Qt::Key_Home ? 0 : 9999;
        const qint64 row = edge / 16;
        // rows is fractional, so a partly shown last row still counts as visible for the edge
        // byte's row.
        const double rows = f.Editor->ViewportHeight() / f.Editor->Metrics().RowHeight;
        QVERIFY2(row >= f.Editor->FirstVisibleRow() && row < f.Editor->FirstVisibleRow() + rows,
                 qPrintable(QString::number(f.Editor->FirstVisibleRow())));
    }

    // With automatic reset a plain arrow clears the selection. With it off, the selection moves
    // with the caret: the caret goes from 5 to 6 and the start follows to 6.
    void movingTheCaretResetsOrKeepsTheSelection() {
        TEditorFixture f(Counting(64));
        f.Editor->SetCaretPosition(4);
        f.Editor->SetSelCount(5);
        f.Key(Qt::Key_Right);
        QCOMPARE(f.Editor->SelCount(), 0);
        f.Editor->SetAutoResetSelection(false);
        f.Editor->SetSelCount(5);
        f.Key(Qt::Key_Right);
        QCOMPARE(f.Editor->SelCount(), 5);
        QCOMPARE(f.Editor->SelStart(), 6);
    }

    void deleteRemovesTheSelectionAndBackspaceZeroesTheByte() {
        TEditorFixture f(Counting(10));
        f.Editor->SetCaretPosition(2);
        f.Editor->SetSelCount(3);
        // Delete removes the 3 selected bytes 2..4, leaving 7 bytes.
        f.Key(Qt::Key_Delete);
        QCOMPARE(f.Bytes(), QByteArray("\x00\x01\x05\x06\x07\x08\x09", 7));
        QCOMPARE(f.Editor->SelCount(), 0);
        f.Editor->SetCaretPosition(1);
        // Backspace does not remove a byte: it zeroes the byte under the caret, 0x01 at position
        // 1, and the caret stays.
        f.Key(Qt::Key_Backspace);
        QCOMPARE(f.Bytes().left(3), QByteArray("\x00\x00\x05", 3));
        QCOMPARE(f.Editor->CaretPosition(), 1);
    }

    // Each key is sent with the control character it carries as text. Only Backspace may change
    // the document, zeroing byte 1. Delete with nothing selected, Tab, Escape and Return must
    // leave ABCD as it is, in both panes.
    void controlCharactersOfKeysAreNotTyped_data() {
        QTest::addColumn<int>("pane");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray same("ABCD");
        const QByteArray zeroed("A\0CD", 4);
        const int hex = TvgHexEditor::apHex, text = TvgHexEditor::apText;
        for (int pane : {hex, text}) {
            const QByteArray name = pane == hex ? "hex-" : "character-";
            QTest::newRow(name + "delete") << pane << int(Qt::Key_Delete) << "\x7f" << same;
            QTest::newRow(name + "backspace") << pane << int(Qt::Key_Backspace) << "\b" << zeroed;
            QTest::newRow(name + "tab") << pane << int(Qt::Key_Tab) << "\t" << same;
            QTest::newRow(name + "escape") << pane << int(Qt::Key_Escape) << "\x1b" << same;
            QTest::newRow(name + "return") << pane << int(Qt::Key_Return) << "\r" << same;
        }
    }
    void controlCharactersOfKeysAreNotTyped() {
        QFETCH(int, pane);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        TEditorFixture f(QByteArray("ABCD"));
        f.Click(pane == TvgHexEditor::apHex ? f.HexCellCenter(1) : f.TextCellCenter(1));
        QCOMPARE(int(f.Editor->ActivePane()), pane);
        // This overload attaches the text to the key event, where QTest::keyClick would not.
        f.Key(Qt::Key(key), text);
        QCOMPARE(f.Bytes(), expected);
        QCOMPARE(f.Editor->CaretPosition(), 1);
    }

    // The user's way to a caret past the end: a click in the last row outside the hex and
    // character panes, then an undo or redo that shortens the document, then Backspace.
    void aShrinkingDocumentBringsTheCaretBackInside_data() {
        // Both routes reach 50 bytes before the click: a delete of 18 bytes at 32 followed by an
        // undo, or an appended paste.
        QTest::addColumn<bool>("onFile");
        QTest::addColumn<bool>("redoDelete");     // else: undo an append
        QTest::addColumn<bool>("besideThePanes"); // else: the address pane
        QTest::newRow("undo-append-address-pane-memory") << false << false << false;
        QTest::newRow("undo-append-address-pane-file") << true << false << false;
        QTest::newRow("redo-delete-address-pane-file") << true << true << false;
        QTest::newRow("undo-append-beside-the-panes-file") << true << false << true;
    }
    void aShrinkingDocumentBringsTheCaretBackInside() {
        QFETCH(bool, onFile);
        QFETCH(bool, redoDelete);
        QFETCH(bool, besideThePanes);
        TEditorFixture f(Counting(redoDelete ? 50 : 32));
        std::unique_ptr<TFileDocument> file;
        if (onFile) {
            file = std::make_unique<TFileDocument>(f.Bytes());
            f.Editor->SetStream(file->Stream.get());
        }
        TStateStream& document = *f.Editor->Stream();
        f.Editor->SetCaretPosition(32);
        if (redoDelete) {
            f.Editor->SetSelCount(18);
            f.Key(Qt::Key_Delete);
            f.Editor->Undo();
        } else {
            f.Editor->SetOverwriteMode(false);
            // PasteText reads its text as hex, so the 36 'A' digits become 18 bytes of 0xAA
            // appended at 32, making 50. Insert mode is needed, since overwrite at the end writes
            // nothing.
            f.Editor->PasteText(QByteArray(36, 'A'));
            f.Editor->SetOverwriteMode(true);
        }
        QCOMPARE(document.GetSize(), 50);
        const THexMetrics& m = f.Editor->Metrics();
        // x = 20 lies in the address pane; ContentWidth + 10 lies right of every pane and must
        // still be inside the viewport.
        const int x = besideThePanes ? int(m.ContentWidth()) + 10 : 20;
        QVERIFY(x < f.Editor->ViewportWidth());
        f.Click(QPoint(x, f.HexCellCenter(48).y()));
        // A click in byte 48's row outside the hex and character panes picks the row's first byte,
        // 48.
        QCOMPARE(f.Editor->CaretPosition(), 48);

        // action
        if (redoDelete) f.Editor->Redo();
        // For the delete route, Redo already brings the size back to 32. For the append route,
        // undo runs until it does. Either way the caret at 48 is past the end and must come back
        // to 32.
        while (document.GetSize() > 32 && f.Editor->CanUndo())
            f.Editor->Undo();
        QCOMPARE(document.GetSize(), 32);
        QCOMPARE(f.Editor->CaretPosition(), 32);
        f.Editor->Render(); // a paint puts the stream at the caret
        // Backspace at 32, equal to the size, has no byte to zero, so the document must stay equal
        // to Counting(32).
        f.Key(Qt::Key_Backspace);

        // check
        QCOMPARE(f.Bytes(), Counting(32));
        for (int i = 0; i < document.UndoList().Count(); ++i)
            QVERIFY(document.UndoList()[i].Count >= 0);
    }

    // A document that refuses an edit changes nothing, journals nothing, keeps the caret where
    // it was, and the user is told why.
    void aRefusedEditIsToldAndChangesNothing_data() {
        // A file reopened for reading only refuses overwrites and inserts with the system's error
        // text. The full memory stream refuses only inserts, so there is no out-of-memory
        // overwrite row.
        QTest::addColumn<bool>("readOnlyFile"); // else: memory runs out
        QTest::addColumn<bool>("insert");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only-file-overwrite") << true << false << "Bad file descriptor";
        QTest::newRow("read-only-file-insert") << true << true << "Bad file descriptor";
        QTest::newRow("out-of-memory-insert") << false << true << "out of memory";
    }
    void aRefusedEditIsToldAndChangesNothing() {
        QFETCH(bool, readOnlyFile);
        QFETCH(bool, insert);
        QFETCH(QString, reason);
        TEditorFixture f(Counting(32));
        std::unique_ptr<TFileDocument> file;
        TFullMemoryStream full;
        if (readOnlyFile) {
            file = std::make_unique<TFileDocument>(f.Bytes());
            // Reopening the same path with read access only makes every later write on it fail.
            file->Stream->Reopen(file->Stream->OpenedPath(), GENERIC_READ, FILE_SHARE_READ);
            f.Editor->SetStream(file->Stream.get());
        } else {
            full.Write(Counting(32).constData(), 32);
            f.Editor->SetStream(&full);
        }
        QSignalSpy told(f.Editor.get(), &TvgHexEditor::OnEditRefused);
        f.Editor->SetOverwriteMode(!insert);
        f.Editor->SetCaretPosition(5);
        // The journal length before typing; a refused edit must add no record.
        const int rows = f.Editor->Stream()->UndoList().Count();
        // action
        f.Type("7");
        // Each digit is a separate attempt and each refusal is signalled, hence two signals, with
        // the caret still at 5 afterwards.
        f.Type("A");
        // check
        QCOMPARE(f.Bytes(), Counting(32));
        QCOMPARE(f.Editor->CaretPosition(), 5);
        QCOMPARE(f.Editor->Stream()->UndoList().Count(), rows);
        QCOMPARE(told.count(), 2);
        // The first signal's first argument carries the message text.
        const QString message = told.first().first().toString();
        QVERIFY2(message.startsWith("The change could not be made") && message.contains(reason),
                 qPrintable(message));
    }

    void anUndoThatRunsOutOfMemoryIsToldAndKeepsTheJournal() {
        TEditorFixture f(Counting(32));
        TFullMemoryStream full;
        full.Write(Counting(32).constData(), 32);
        // Deleting works on the full stream because only Insert throws; it is the undo of that
        // delete that needs an insert.
        f.Editor->SetStream(&full);
        f.Editor->SetCaretPosition(4);
        f.Editor->SetSelCount(4);
        f.Key(Qt::Key_Delete);
        const QByteArray deleted = f.Bytes();
        QCOMPARE(deleted.size(), 28);
        // The history index before the undo. A failed undo must keep it, the bytes and the chance
        // to undo again.
        const int index = full.HistoryIndex();
        QSignalSpy told(f.Editor.get(), &TvgHexEditor::OnEditRefused);
        // action: undoing the delete inserts the bytes again, and memory has run out
        f.Editor->Undo();
        // check
        QCOMPARE(told.count(), 1);
        QCOMPARE(f.Bytes(), deleted);
        QCOMPARE(full.HistoryIndex(), index);
        QVERIFY(f.Editor->CanUndo());
    }

    void clickingPicksTheByteUnderThePointer() {
        TEditorFixture f(Counting(256));
        // HexCellCenter and TextCellCenter compute cell centres from the editor's own metrics and
        // scroll, so clicks do not depend on fixed pixel values.
        f.Click(f.HexCellCenter(37));
        QCOMPARE(f.Editor->ActivePane(), TvgHexEditor::apHex);
        QCOMPARE(f.Editor->CaretPosition(), 37);
        f.Click(f.TextCellCenter(50));
        QCOMPARE(f.Editor->CaretPosition(), 50);
        f.Click(QPoint(20, f.HexCellCenter(70).y())); // the address pane: the row's first byte
        QCOMPARE(f.Editor->ActivePane(), TvgHexEditor::apAddress);
        // 70 lies in the row 64..79, and an address-pane click selects that row's first byte.
        QCOMPARE(f.Editor->CaretPosition(), 64);
    }

    void clickingAMultiByteGroupPicksTheRightByte() {
        TEditorFixture f(Counting(256));
        f.Editor->ApplyLayout({4, 4, 2.0f, 5.0f, 8.0f});
        // With this layout each listed position, clicked at the centre of its own cell, must come
        // back as the caret.
        for (int64_t pos : {0, 1, 2, 3, 5, 14, 15, 22}) {
            f.Click(f.HexCellCenter(pos));
            QCOMPARE(f.Editor->CaretPosition(), pos);
        }
    }

    void draggingSelects() {
        TEditorFixture f(Counting(256));
        QTest::mousePress(f.Editor->viewport(), Qt::LeftButton, {}, f.HexCellCenter(10));
        // The move carries LeftButton among the held buttons while its own button is NoButton, as
        // a move during a drag does.
        QMouseEvent move(QEvent::MouseMove, f.HexCellCenter(45),
                         f.Editor->viewport()->mapToGlobal(f.HexCellCenter(45)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.Editor->viewport(), &move);
        QTest::mouseRelease(f.Editor->viewport(), Qt::LeftButton, {}, f.HexCellCenter(45));
        QCOMPARE(f.Editor->SelStart(), 10);
        // A drag from 10 to 45 selects 35 bytes: the byte under the release point is not included.
        QCOMPARE(f.Editor->SelCount(), 35);
    }

    void doubleClickSelectsTheRowCutAtTheEnd() {
        TEditorFixture f(Counting(100));
        f.Click(f.HexCellCenter(98));
        QTest::mouseDClick(f.Editor->viewport(), Qt::LeftButton, {}, f.HexCellCenter(98));
        QCOMPARE(f.Editor->SelStart(), 96);
        QCOMPARE(f.Editor->SelCount(), 2);
    }

    void undoAndRedoFollowTheCaret() {
        TEditorFixture f(QByteArray(16, '\0'));
        f.Editor->SetCaretPosition(3);
        f.Type("AB");
        QCOMPARE(f.Bytes().at(3), char(0xAB));
        QVERIFY(f.Editor->CanUndo());
        while (f.Editor->CanUndo())
            f.Editor->Undo();
        QCOMPARE(f.Bytes(), QByteArray(16, '\0'));
        while (f.Editor->CanRedo())
            f.Editor->Redo();
        QCOMPARE(f.Bytes().at(3), char(0xAB));
        // After the full redo, the document's position must sit at the caret the editor shows.
        QCOMPARE(f.Editor->CaretPosition(), f.Stream->GetPos());
    }

    void clipboardTexts() {
        TEditorFixture f(QByteArray("\x00\xFF\x4A\x0F", 4));
        f.Editor->SetSelCount(2);
        // The hex pane copies two upper-case digits per byte. After the click in the character
        // pane, the raw byte is copied instead, 0x4A as "J".
        QCOMPARE(f.Editor->CopySelectionAsText(), QByteArray("00FF"));
        f.Editor->SetCaretPosition(2);
        f.Editor->SetSelCount(2);
        QCOMPARE(f.Editor->CopySelectionAsText(), QByteArray("4A0F"));
        f.Click(f.TextCellCenter(2));
        f.Editor->SetSelCount(1);
        QCOMPARE(f.Editor->CopySelectionAsText(), QByteArray("J"));
    }

    void pastingText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        // Digit pairs of either case overwrite from the caret at 0. One non-hex character rejects
        // the whole text, and a trailing odd digit is dropped, so "ABC" writes only 0xAB. In every
        // row the caret stays at 0.
        QTest::newRow("upper") << QByteArray("00FF") << QByteArray("\x00\xFF\x33\x33", 4);
        QTest::newRow("lower") << QByteArray("00ff") << QByteArray("\x00\xFF\x33\x33", 4);
        QTest::newRow("not-hex") << QByteArray("0G12") << QByteArray(4, '\x33');
        QTest::newRow("odd-digit-ignored")
            << QByteArray("ABC") << QByteArray("\xAB\x33\x33\x33", 4);
    }
    void pastingText() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        TEditorFixture f(QByteArray(4, '\x33'));
        f.Editor->PasteText(text);
        QCOMPARE(f.Bytes(), expected);
        QCOMPARE(f.Editor->CaretPosition(), 0);
    }

    void cutDeletesTheSelectionJournalled() {
        TEditorFixture f(Counting(8));
        f.Editor->SetCaretPosition(2);
        f.Editor->SetSelCount(3);
        QCOMPARE(f.Editor->CutSelectionAsText(), QByteArray("020304"));
        QCOMPARE(f.Bytes(), QByteArray("\x00\x01\x05\x06\x07", 5));
        // The newest journal record, at index 0, has kind ckInsert: the insertion that undoing the
        // cut would make.
        QCOMPARE(f.Stream->UndoList()[0].Kind, ckInsert);
    }

    void caretMovesAreJournalledAndGrouped() {
        TEditorFixture f(Counting(200));
        const int before = f.Stream->UndoList().Count();
        f.Key(Qt::Key_Right);
        f.Key(Qt::Key_Right);
        // Small moves are merged into the last cursor record, so two Right keys add none. The jump
        // to 150 adds one record, and it is the newest.
        QCOMPARE(f.Stream->UndoList().Count(), before); // grouped into the base cursor record
        f.Editor->SetCaretPosition(150);
        QCOMPARE(f.Stream->UndoList().Count(), before + 1);
        QCOMPARE(f.Stream->UndoList()[0].Position, 150);
    }

    // With no document set, keys, clicks and SetCaretPosition are all ignored: the caret stays 0,
    // copying yields nothing, and there is nothing to undo.
    void nothingHappensWithoutADocument() {
        TvgHexEditor editor;
        editor.resize(400, 300);
        editor.show();
        QTest::keyClicks(&editor, "41");
        QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, QPoint(200, 10));
        editor.SetCaretPosition(10);
        QCOMPARE(editor.CaretPosition(), 0);
        QVERIFY(editor.CopySelectionAsText().isEmpty());
        QVERIFY(!editor.CanUndo());
    }
};

// Creates the application object and runs each private slot as a test; a slot named X_data
// supplies the rows for slot X.
QTEST_MAIN(HexEditorInputTest)
#include "HexEditorInputTest.moc"
