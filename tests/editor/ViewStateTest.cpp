// View states: the exact bytes an editor writes for its document's view, and documents
// switched away from and back to.
#include "EditorFixture.h"
#include "persistence/BinaryReader.h"
#include "persistence/FilerErrors.h"

using namespace octaro;
using namespace octaro::test;

namespace {

// A length byte followed by the text. The length fits in one byte only up to 255 bytes.
QByteArray ShortString(const QByteArray& text) {
    return char(text.size()) + text;
}

// A property record: the name as a short string, followed by the value's bytes, already tagged by
// the caller.
QByteArray Record(const QByteArray& name, const QByteArray& value) {
    return ShortString(name) + value;
}

// An 8-bit integer value: tag 0x02 and then one byte, for values in -128..127.
QByteArray Int8(int v) {
    return QByteArray(1, '\x02') + char(v);
}

// The names of a component stream's top-level properties, in stream order.
QList<QByteArray> PropertyNames(const QByteArray& state) {
    // Skips the signature, class name and object name, then walks the top-level records. Scalar
    // values are skipped with ReadValue. Collections are walked item by item, each item being a
    // list of name and value pairs ended by an end-of-list marker.
    TBinaryReader reader(state);
    reader.ReadSignature();
    reader.ReadShortString(); // class
    reader.ReadShortString(); // name
    QList<QByteArray> names;
    while (!reader.EndOfList()) {
        names << reader.ReadShortString();
        // NextValue only peeks at the tag, so the value is still unread when the branch decides
        // how to skip it.
        if (reader.NextValue() != TValueType::Collection) {
            reader.ReadValue();
            continue;
        }
        reader.ReadCollectionBegin();
        while (!reader.EndOfList()) {
            reader.ReadListBegin();
            while (!reader.EndOfList()) {
                reader.ReadShortString();
                reader.ReadValue();
            }
            reader.ReadListEnd();
        }
        reader.ReadListEnd();
    }
    return names;
}

} // namespace

class ViewStateTest : public QObject {
    Q_OBJECT

private slots:
    // Pins the exact byte stream. Each property appears only where its value differs from the
    // default or where it is always written, in a fixed order.
    void theStateHoldsTheViewPropertiesInTheirOrder() {
        TEditorFixture f(Counting(64));
        f.Editor->setObjectName("Editor1");
        f.Editor->SetCaretPosition(0x10);
        f.Editor->SetSelCount(3);
        f.Editor->SetOverwriteMode(false);
        f.Editor->AddBookmark(1, "hdr", 0x12, 0x10);
        QByteArray state;
        f.Editor->SaveViewState(state);

        // The stream starts with the signature "TPF0", then the class name, then the object name.
        QByteArray expected = "TPF0" + ShortString("TvgHexEditor") + ShortString("Editor1");
        expected += Record("GroupPerRow", Int8(16));
        expected += Record("BytesPerGroup", Int8(1));
        // GroupSpacing and TopSpacing are floats: tag 0x05 followed by 10 bytes.
        expected += Record("GroupSpacing", QByteArray::fromHex("0500000000000000a00140")); // 5.0
        expected += Record("TopSpacing", QByteArray::fromHex("05000000000000008000"
                                                             "40")); // 2.0
        expected += Record("CaretPosition", Int8(0x10));
        expected += Record("SelCount", Int8(3));
        expected += Record("SelStart", Int8(0x10));
        // Tag 0x08 is false. DynamicByteMarkup and OverwriteMode are written as false because
        // their defaults are true.
        expected += Record("DynamicByteMarkup", "\x08");
        // ChangesMarkup and AutoResetSelection are true, their default: left out
        expected += Record("OverwriteMode", "\x08");
        // Tag 0x0E opens the collection and 0x01 opens its one item. The item's records follow,
        // then one 0x00 ends the item and another ends the collection.
        expected +=
            Record("Bookmarks", QByteArray("\x0E\x01", 2) + Record("Start", Int8(0x10)) +
                                    Record("Stop", Int8(0x12)) +
                                    Record("Comment", "\x06" + ShortString("hdr")) +
                                    Record("BookmarkIndex", Int8(1)) + QByteArray("\x00\x00", 2));
        expected += Record("CharConversion", "\x07" + ShortString("cNone"));
        // The first zero ends the property list and the second ends the list of child components,
        // which is empty here.
        expected += QByteArray("\x00\x00", 2);
        // Comparing spaced hex strings makes a mismatch show the differing bytes instead of raw
        // binary.
        QCOMPARE(state.toHex(' '), expected.toHex(' '));
    }

    // ShowSizeGrip is changed as well, yet it is missing from the expected names: it is not part
    // of the view state.
    void theStateHoldsOnlyTheViewProperties() {
        TEditorFixture f(Counting(64));
        // every flag away from its default, so that each is written
        f.Editor->SetChangesMarkup(false);
        f.Editor->SetOverwriteMode(false);
        f.Editor->SetAutoResetSelection(false);
        f.Editor->SetShowSizeGrip(false);
        f.Editor->AddBookmark(1, "hdr", 0x12, 0x10);
        QByteArray state;
        f.Editor->SaveViewState(state);
        const QList<QByteArray> expected = {"GroupPerRow",   "BytesPerGroup",      "GroupSpacing",
                                            "TopSpacing",    "CaretPosition",      "SelCount",
                                            "SelStart",      "DynamicByteMarkup",  "ChangesMarkup",
                                            "OverwriteMode", "AutoResetSelection", "Bookmarks",
                                            "CharConversion"};
        // PropertyNames skips values, so this checks only which properties are written and in what
        // order.
        QCOMPARE(PropertyNames(state), expected);
    }

    // Binding a document and restoring its view are not moves of the user's: a document just
    // opened has nothing to undo and no history to delete. Its first edit can still be undone.
    void bindingAndRestoringJournalNothing() {
        // The state saved here holds caret position 40 and is restored onto a different, freshly
        // written stream.
        TEditorFixture f(Counting(64));
        f.Editor->SetCaretPosition(40);
        QByteArray state;
        f.Editor->SaveViewState(state);
        TStateMemoryStream fresh;
        fresh.Write(Counting(64).constData(), 64);

        // action
        f.Editor->SetStream(&fresh);
        // Binding a new stream resets the caret to 0 before the state is loaded.
        QCOMPARE(f.Editor->CaretPosition(), 0);
        f.Editor->LoadViewState(state);

        // check
        QCOMPARE(f.Editor->CaretPosition(), 40);
        // Restoring the caret also moves the stream's own position to 40.
        QCOMPARE(fresh.GetPos(), 40);
        QCOMPARE(fresh.UndoList().Count(), 0);
        QVERIFY(!f.Editor->CanUndo());
        // In overwrite mode, which is the default, typing two hex digits replaces byte 40 with
        // 0xFF.
        f.Type("FF");
        QCOMPARE(f.Bytes().at(40), char(0xFF));
        // Undo runs until nothing is left. The bytes must come back to the original content, so
        // the typing was the only journalled change.
        while (f.Editor->CanUndo())
            f.Editor->Undo();
        QCOMPARE(f.Bytes(), Counting(64));
    }

    void largePositionsTakeSixtyFourBits() {
        // A 6 GiB document, so that the caret can sit past anything a 32-bit value holds.
        TSyntheticStream stream(int64_t(6) << 30);
        TvgHexEditor editor;
        editor.SetStream(&stream);
        editor.SetCaretPosition((int64_t(5) << 30) + 7);
        QByteArray state;
        editor.SaveViewState(state);
        // 5 * 2^30 + 7 is 0x140000007. As an int64 value that is tag 0x13 followed by its eight
        // bytes, least significant first: 07 00 00 40 01 00 00 00.
        QVERIFY(state.contains(Record("CaretPosition", QByteArray::fromHex("130700004001000000"))));
        TvgHexEditor other;
        other.SetStream(&stream);
        // A second editor on the same stream reads the 64-bit caret back without loss.
        other.LoadViewState(state);
        QCOMPARE(other.CaretPosition(), (int64_t(5) << 30) + 7);
    }

    void switchingDocumentsRestoresEachView() {
        TEditorFixture f(Counting(200));
        TStateMemoryStream second;
        const QByteArray bytes(300, 'b');
        second.Write(bytes.constData(), int32_t(bytes.size()));
        // the first document's view
        f.Editor->ApplyLayout({8, 2, 3.0f, 6.0f, 8.0f});
        f.Editor->SetCaretPosition(50);
        f.Editor->SetSelCount(7);
        f.Editor->AddBookmark(2, "two", 20, 10);
        f.Editor->SetCharConversion(cAnsiToBcd);
        QByteArray firstState, secondState;
        f.Editor->SaveViewState(firstState);
        // switch to the second, give it its own view, and back
        f.Editor->Bookmarks()->Clear();
        f.Editor->SetStream(&second);
        f.Editor->ApplyLayout({16, 1, 2.0f, 5.0f, 8.0f});
        f.Editor->SetCharConversion(cNone);
        f.Editor->SetCaretPosition(280);
        f.Editor->SaveViewState(secondState);
        f.Editor->Bookmarks()->Clear();
        // The fixture keeps ownership of its first stream; only a raw pointer is passed to the
        // editor.
        f.Editor->SetStream(f.Stream.get());
        f.Editor->LoadViewState(firstState);

        QCOMPARE(f.Editor->CaretPosition(), 50);
        QCOMPARE(f.Editor->SelStart(), 50);
        QCOMPARE(f.Editor->SelCount(), 7);
        QCOMPARE(f.Editor->GroupPerRow(), 8);
        QCOMPARE(f.Editor->BytesPerGroup(), 2);
        QCOMPARE(f.Editor->Metrics().BytesPerRow, 16);
        QCOMPARE(f.Editor->CharConversion(), cAnsiToBcd);
        QCOMPARE(f.Editor->Bookmarks()->Count(), 1);
        QCOMPARE(f.Editor->FindBookmark(2)->Stop(), 20);
        // Loading the first state puts the first stream's position back at the restored caret.
        QCOMPARE(f.Stream->GetPos(), 50);

        f.Editor->Bookmarks()->Clear();
        f.Editor->SetStream(&second);
        f.Editor->LoadViewState(secondState);
        QCOMPARE(f.Editor->CaretPosition(), 280);
        QCOMPARE(f.Editor->Bookmarks()->Count(), 0);
        QCOMPARE(f.Editor->CharConversion(), cNone);
    }

    // An empty state leaves the caret where it was. An editor with no stream bound keeps caret 0
    // even when given a valid state.
    void anEmptyStateOrNoDocumentChangesNothing() {
        TEditorFixture f(Counting(64));
        f.Editor->SetCaretPosition(9);
        f.Editor->LoadViewState(QByteArray());
        QCOMPARE(f.Editor->CaretPosition(), 9);
        TvgHexEditor unbound;
        QByteArray state;
        f.Editor->SaveViewState(state);
        unbound.LoadViewState(state);
        QCOMPARE(unbound.CaretPosition(), 0);
    }

    // Chopping 5 bytes removes both end markers and the tail of the CharConversion identifier. The
    // reader runs out mid-value and must raise EReadError instead of returning part of the state.
    void aDamagedStateRaisesAReadError() {
        TEditorFixture f(Counting(64));
        QByteArray state;
        f.Editor->SaveViewState(state);
        state.chop(5);
        QVERIFY_THROWS_EXCEPTION(EReadError, f.Editor->LoadViewState(state));
    }
};

QTEST_MAIN(ViewStateTest)
#include "ViewStateTest.moc"
