// Find next, Replace next and Goto over a real editor and memory document, with a host that
// records what the user would see.
#include "FindCommands.h"

#include "EditorFixture.h"
#include "SearchStruct.h"

#include <QtTest>
#include <functional>

using namespace octaro;
using octaro::test::TEditorFixture;

namespace {

// Records every host call as text in order; WaitProgress counts reports, requires done below total
// and runs OnProgress; WaitCancelled answers true only when CancelAfterProgress is set and a
// report has come.
class TFakeHost : public TFindHost {
public:
    void Notify(const QString& text) override { Calls << "Notify: " + text; }
    void ShowInfo(const QString& text) override { Calls << "ShowInfo: " + text; }
    void ShowError(const QString& text) override { Calls << "ShowError: " + text; }
    void ShowWait(const QString& text) override { Calls << "ShowWait: " + text; }
    void HideWait() override { Calls << "HideWait"; }
    void ShowFindWidget() override { Calls << "ShowFindWidget"; }
    void AddRecentSearch(const QString& text) override { Calls << "AddRecentSearch: " + text; }
    void AddRecentReplacement(const QString& text) override {
        Calls << "AddRecentReplacement: " + text;
    }
    void WaitProgress(int64_t done, int64_t total) override {
        ++Progress;
        QVERIFY(done < total);
        if (OnProgress) OnProgress();
    }
    bool WaitCancelled() override { return CancelAfterProgress && Progress > 0; }

    // Scans from the newest call; mid(8) drops the 8-character "Notify: " prefix. Empty when
    // nothing was notified.
    QString LastNotify() const {
        for (qsizetype i = Calls.size() - 1; i >= 0; --i)
            if (Calls[i].startsWith("Notify: ")) return Calls[i].mid(8);
        return {};
    }

    QStringList Calls;
    int Progress = 0;
    bool CancelAfterProgress = false;
    std::function<void()> OnProgress;
};

struct TFindFixture : TEditorFixture {
    explicit TFindFixture(const QByteArray& bytes) : TEditorFixture(bytes) {}
    // A zero-filled document of `size` bytes; the memory is mapped, not written.
    explicit TFindFixture(int64_t size) : TEditorFixture(QByteArray()) {
        Stream->SetSize(size);
        // The caret is set to 0 after growing, so searches start at the document's first byte.
        Editor->SetCaretPosition(0);
    }
    void FindNext() { Commands.FindNext(*Editor); }
    void ReplaceNext() { Commands.ReplaceNext(*Editor); }

    TFakeHost Host;
    TSearchStruct Search;
    // Declared after Host and Search, so both exist when Commands is built with references to
    // them.
    TFindCommands Commands{Host, Search};
};

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

} // namespace

class FindCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void findWalksFromMatchToMatch();
    void findCases_data();
    void findCases();
    void emptyFindTextCancels_data();
    void emptyFindTextCancels();
    void commandsNeedADocument();
    void replaceCases_data();
    void replaceCases();
    void replaceSearchesAgainFromTheReplacement();
    void replaceWithoutMatchMovesTheCaretOnly();
    void aRefusedReplacementIsTakenBackAndTold();
    void rangeWalk_data();
    void rangeWalk();
    void cancelledSearch_data();
    void cancelledSearch();
    void progressHookLastsOneCommand();
    void documentSwitchedDuringSearch();
    void commandDuringSearchIsIgnored();
    void hexTextToBytes_data();
    void hexTextToBytes();
    void patternAndReplacement_data();
    void patternAndReplacement();
    void maskBoxRules_data();
    void maskBoxRules();
    void parseAddress_data();
    void parseAddress();
    void gotoMovesTheCaret();
    void wheelStep_data();
    void wheelStep();
};

// Hex find text "4142" makes a two-byte pattern. A match at 0 selects bytes 0 to 1 and puts the
// caret at 1, one past the match start, so the next search finds the match at 2 and leaves the
// caret at 3.
void FindCommandsTest::findWalksFromMatchToMatch() {
    TFindFixture f(Hex("41424142"));
    f.Search.SetFind("4142");

    // action
    f.FindNext();
    // check
    QCOMPARE(f.Host.Calls, QStringList({"ShowWait: searching...", "AddRecentSearch: 4142",
                                        "HideWait", "Notify: match found"}));
    // Host order: wait shown, search text added to recent, wait hidden, then the notice.
    QCOMPARE(f.Editor->CaretPosition(), 1);
    QCOMPARE(f.Editor->SelStart(), 0);
    QCOMPARE(f.Editor->SelCount(), 2);

    f.FindNext();
    QCOMPARE(f.Host.LastNotify(), QString("match found"));
    QCOMPARE(f.Editor->CaretPosition(), 3);
    QCOMPARE(f.Editor->SelStart(), 2);

    // from 3 the pattern no longer fits: the search stops where it started
    f.FindNext();
    // From 3 only one byte is left for the two-byte pattern: "no match", with the selection
    // cleared.
    QCOMPARE(f.Host.LastNotify(), QString("no match"));
    QCOMPARE(f.Editor->CaretPosition(), 3);
    QCOMPARE(f.Editor->SelCount(), 0);
}

void FindCommandsTest::findCases_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asText");
    QTest::addColumn<bool>("unicode");
    QTest::addColumn<int>("mask"); // -1: masking off
    QTest::addColumn<bool>("backward");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("match"); // -1: no match
    QTest::addColumn<qint64>("caret");

    // clang-format off
    QTest::newRow("unicode-text") << Hex("304100420031") << "AB" << true << true << -1 << false
                                  << 0LL << 1LL << 2LL;
    // without "As Text" the box is hexadecimal whatever "Unicode Text" says
    QTest::newRow("unicode-needs-as-text") << Hex("4100ab") << "AB" << false << true << -1
                                           << false << 0LL << 2LL << 3LL;
    // With As Text on and Unicode off, the text becomes single bytes in windows-1252, so the two
    // characters match the two bytes at 1.
    QTest::newRow("8-bit-text-windows-1252") << Hex("3080e931") << "€é" << true << false << -1
                                             << false << 0LL << 1LL << 2LL;
    // Blanks in hex text are dropped, giving a two-byte pattern.
    QTest::newRow("hex-with-blanks") << Hex("004142") << "4 1 4 2" << false << false << -1 << false
                                     << 0LL << 1LL << 2LL;
    // With masking on, the mask byte 3F in the pattern matches any byte, here 99.
    QTest::newRow("mask-wildcard") << Hex("00419943") << "41 3F 43" << false << false << 0x3F
                                   << false << 0LL << 1LL << 2LL;
    // Masking off: 3F must match exactly, so nothing is found and the caret ends at 1, size 3
    // minus pattern length 3 plus 1.
    QTest::newRow("mask-off") << Hex("419943") << "41 3F 43" << false << false << -1 << false
                              << 0LL << -1LL << 1LL;
    // The mask only applies to pattern bytes; a 3F in the document does not match 99 in the
    // pattern.
    QTest::newRow("mask-in-data-is-no-wildcard") << Hex("413F43") << "41 99 43" << false << false
                                                 << 0x3F << false << 0LL << -1LL << 1LL;
    QTest::newRow("match-ends-at-last-byte") << Hex("000041") << "41" << false << false << -1
                                             << false << 0LL << 2LL << 3LL;
    // From 2, one byte remains for a two-byte pattern, so the caret stays at 2 (3 minus 2 plus 1).
    QTest::newRow("longer-than-the-rest") << Hex("414241") << "4142" << false << false << -1
                                          << false << 2LL << -1LL << 2LL;
    // One digit gives no pattern bytes; the result is "no match", not the empty-text box, and the
    // caret stays at 0.
    QTest::newRow("lone-digit-is-empty-pattern") << Hex("41") << "4" << false << false << -1
                                                 << false << 0LL << -1LL << 0LL;
    // Backward from 3, the match at 3 is found before the one at 0, and the caret goes to 2, one
    // before it; a match at 0 leaves it at 0.
    QTest::newRow("backward-nearest-first") << Hex("4142004142") << "4142" << false << false << -1
                                            << true << 3LL << 3LL << 2LL;
    QTest::newRow("backward-match-at-origin") << Hex("4142004142") << "4142" << false << false
                                              << -1 << true << 2LL << 0LL << 0LL;
    QTest::newRow("backward-no-match") << Hex("00000000") << "41" << false << false << -1 << true
                                       << 3LL << -1LL << 0LL;
    // clang-format on
}

void FindCommandsTest::findCases() {
    QFETCH(QByteArray, document);
    QFETCH(QString, text);
    QFETCH(bool, asText);
    QFETCH(bool, unicode);
    QFETCH(int, mask);
    QFETCH(bool, backward);
    QFETCH(qint64, start);
    QFETCH(qint64, match);
    QFETCH(qint64, caret);
    TFindFixture f(document);
    f.Editor->SetCaretPosition(start);
    f.Search.SetFind(text);
    f.Search.AsText = asText;
    f.Search.Unicode = unicode;
    f.Search.Masking = mask >= 0;
    if (mask >= 0) f.Search.MaskByte = uint8_t(mask);
    f.Search.Backward = backward;

    // action
    f.FindNext();

    // check
    QCOMPARE(f.Editor->CaretPosition(), caret);
    // The stream's position follows the caret.
    QCOMPARE(f.Stream->GetPos(), caret);
    if (match < 0) {
        QCOMPARE(f.Host.LastNotify(), QString("no match"));
        QCOMPARE(f.Editor->SelCount(), 0);
    } else {
        QCOMPARE(f.Host.LastNotify(), QString("match found"));
        QCOMPARE(f.Editor->SelStart(), match);
        QCOMPARE(f.Editor->SelCount(), f.Search.Pattern().size());
    }
    // Finding never changes the bytes.
    QCOMPARE(f.Bytes(), document);
}

void FindCommandsTest::emptyFindTextCancels_data() {
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("info");
    // the two commands word their box differently
    QTest::newRow("find-next") << false << "The string to find is empty, operation cancelled";
    QTest::newRow("replace-next") << true << "The string to find is empty. operation cancelled";
}

// SetFind is never called, so the find text is empty while a replacement is set.
void FindCommandsTest::emptyFindTextCancels() {
    QFETCH(bool, replace);
    QFETCH(QString, info);
    TFindFixture f(Hex("41424344"));
    f.Search.SetReplace("58");
    f.Editor->SetCaretPosition(2);
    const int records = f.Stream->UndoList().Count();

    // action
    replace ? f.ReplaceNext() : f.FindNext();

    // check: nothing searched, nothing remembered
    QCOMPARE(f.Host.Calls, QStringList({"ShowWait: searching...", "ShowInfo: " + info,
                                        "ShowFindWidget", "HideWait"}));
    // Caret, journal and bytes stay as they were, and no search text is added to recent.
    QCOMPARE(f.Editor->CaretPosition(), 2);
    QCOMPARE(f.Stream->UndoList().Count(), records);
    QCOMPARE(f.Bytes(), Hex("41424344"));
}

// The editor has no stream: find, replace and Goto do nothing, and the host sees no call.
void FindCommandsTest::commandsNeedADocument() {
    TvgHexEditor editor;
    TFakeHost host;
    TSearchStruct search;
    search.SetFind("41");
    TFindCommands commands(host, search);
    commands.FindNext(editor);
    commands.ReplaceNext(editor);
    QVERIFY(!Goto(editor, "0"));
    QCOMPARE(host.Calls, QStringList());
}

void FindCommandsTest::replaceCases_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<bool>("asText");
    QTest::addColumn<qint64>("match");
    QTest::addColumn<QByteArray>("result");
    // Kinds name what Undo does: a shrink removed bytes, so its newest record is an insert; a grow
    // added bytes, so it is a delete.
    QTest::addColumn<QList<int>>("undoKinds"); // newest first, above the move to the match

    // Three matched bytes become one: the first is overwritten (ckOverwrite) and the other two
    // deleted, recorded as ckInsert.
    QTest::newRow("shrink") << Hex("41424344") << "414243"
                            << "58" << false << 0LL << Hex("5844")
                            << QList<int>{ckInsert, ckOverwrite};
    QTest::newRow("grow") << Hex("414243") << "41"
                          << "5859" << false << 0LL << Hex("58594243")
                          << QList<int>{ckDelete, ckOverwrite};
    QTest::newRow("same-length") << Hex("414243") << "42"
                                 << "58" << false << 1LL << Hex("415843")
                                 << QList<int>{ckOverwrite};
    // Text "BC" matches at 1; "xyz" overwrites those two bytes and inserts one more.
    QTest::newRow("text-grows-inside")
        << Hex("41424344") << "BC"
        << "xyz" << true << 1LL << Hex("4178797a44") << QList<int>{ckDelete, ckOverwrite};
}

void FindCommandsTest::replaceCases() {
    QFETCH(QByteArray, document);
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(bool, asText);
    QFETCH(qint64, match);
    QFETCH(QByteArray, result);
    QFETCH(QList<int>, undoKinds);
    TFindFixture f(document);
    f.Search.SetFind(find);
    f.Search.SetReplace(replace);
    f.Search.AsText = asText;

    // action
    f.ReplaceNext();

    // check: the bytes, the caret on the replacement's start, the replacement selected
    QCOMPARE(f.Bytes(), result);
    QCOMPARE(f.Host.Calls, QStringList({"ShowWait: searching...", "AddRecentSearch: " + find,
                                        "AddRecentReplacement: " + replace, "HideWait",
                                        "Notify: match found and replaced"}));
    QCOMPARE(f.Editor->CaretPosition(), match);
    QCOMPARE(f.Stream->GetPos(), match);
    QCOMPARE(f.Editor->SelStart(), match);
    // The caret sits on the replacement's start and the whole replacement is selected.
    QCOMPARE(f.Editor->SelCount(), f.Search.Replacement().size());
    // check: the edits, journalled above the caret's move to the match
    const TChangeList& undo = f.Stream->UndoList();
    // One cursor record at the match lies below the edit records, so the journal holds kinds plus
    // one.
    QCOMPARE(undo.Count(), undoKinds.size() + 1);
    for (int i = 0; i < undoKinds.size(); ++i)
        QCOMPARE(int(undo[i].Kind), undoKinds[i]);
    QCOMPARE(undo[int(undoKinds.size())].Kind, ckCursor);
    QCOMPARE(undo[int(undoKinds.size())].Position, match);

    // action: one Undo per edit restores the document
    for (int i = 0; i < undoKinds.size(); ++i)
        f.Editor->Undo();
    QCOMPARE(f.Bytes(), document);
}

// 41 00 41: the first replace gives 41 42 00 41 with the caret at 0, and the second searches from
// that 0 and matches the 41 it just wrote.
void FindCommandsTest::replaceSearchesAgainFromTheReplacement() {
    TFindFixture f(Hex("410041"));
    f.Search.SetFind("41");
    f.Search.SetReplace("4142");

    f.ReplaceNext();
    f.ReplaceNext();

    // the second search starts on the replacement and finds its own first byte
    QCOMPARE(f.Bytes(), Hex("4142420041"));
    QCOMPARE(f.Editor->CaretPosition(), 0);
}

void FindCommandsTest::replaceWithoutMatchMovesTheCaretOnly() {
    TFindFixture f(Hex("41424344"));
    f.Search.SetFind("58");
    f.Search.SetReplace("59");
    f.Editor->SetCaretPosition(1);

    // No match forward puts the caret at 4, size 4 minus pattern length 1 plus 1; the bytes stay
    // as they were.
    f.ReplaceNext();

    // Both texts reach the recent lists even though nothing matched.
    QCOMPARE(f.Host.Calls,
             QStringList({"ShowWait: searching...", "AddRecentSearch: 58",
                          "AddRecentReplacement: 59", "HideWait", "Notify: no match"}));
    QCOMPARE(f.Editor->CaretPosition(), 4);
    QCOMPARE(f.Bytes(), Hex("41424344"));
}

// The replacement is longer than the match: the shared bytes are overwritten, then the document
// refuses the insert of the rest. The overwrite is taken back, and the journal with it.
void FindCommandsTest::aRefusedReplacementIsTakenBackAndTold() {
    // Every insert throws bad_alloc. Declared before f, so it outlives the editor that points to
    // it.
    struct TNoRoomStream : TStateMemoryStream {
        int32_t Insert(const void*, int32_t, bool) override { throw std::bad_alloc(); }
    } stream;
    // The fixture's own stream stays empty; the editor is switched to the local stream at 882.
    TFindFixture f{QByteArray()};
    stream.Write(Hex("41424344").constData(), 4);
    f.Editor->SetStream(&stream);
    f.Editor->SetCaretPosition(0);
    f.Search.SetFind("4243");
    // A three-byte replacement for a two-byte match: two bytes are overwritten, then the insert of
    // the third throws.
    f.Search.SetReplace("585960");
    const int rows = stream.UndoList().Count();

    f.ReplaceNext();

    QCOMPARE(f.Bytes(), Hex("41424344"));
    QVERIFY(f.Host.Calls.contains("ShowError: The match could not be replaced: out of memory"));
    QVERIFY(!f.Host.LastNotify().contains("replaced"));
    QCOMPARE(stream.UndoList().Count(), rows); // the caret move joins the row before it
    // Taking back the overwrite leaves nothing to redo.
    QVERIFY(!f.Editor->CanRedo());
}

void FindCommandsTest::rangeWalk_data() {
    QTest::addColumn<bool>("limited");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<QList<qint64>>("carets"); // after each press

    // Each limited press covers 10,000,000 bytes and stops at the next boundary; the fourth stays
    // at the end, 30,000,000.
    QTest::newRow("next-10-MB") << true << false << 0LL
                                << QList<qint64>{10'000'000, 20'000'000, 30'000'000, 30'000'000};
    // Backward each press moves 10,000,001: 29,999,999 to 19,999,998 to 9,999,997, then it stops
    // at 0.
    QTest::newRow("previous-10-MB")
        << true << true << 29'999'999LL << QList<qint64>{19'999'998, 9'999'997, 0};
    // Unlimited, one press searches to the end.
    QTest::newRow("unlimited") << false << false << 0LL << QList<qint64>{30'000'000};
}

void FindCommandsTest::rangeWalk() {
    QFETCH(bool, limited);
    QFETCH(bool, backward);
    QFETCH(qint64, start);
    QFETCH(QList<qint64>, carets);
    // Thirty million zero bytes, so "41" never matches and only the range decides where the caret
    // ends.
    TFindFixture f(int64_t(30'000'000));
    f.Editor->SetCaretPosition(start);
    f.Search.SetFind("41");
    f.Search.Backward = backward;
    if (limited) f.Search.SetRangeLimited(true);

    for (qint64 caret : carets) {
        f.FindNext();
        QCOMPARE(f.Host.LastNotify(), QString("no match"));
        QCOMPARE(f.Editor->CaretPosition(), caret);
    }
}

void FindCommandsTest::cancelledSearch_data() {
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<qint64>("start");

    QTest::newRow("find-forward") << false << false << 5LL;
    QTest::newRow("find-backward") << false << true << 199'999'000LL;
    QTest::newRow("replace-forward") << true << false << 5LL;
}

void FindCommandsTest::cancelledSearch() {
    QFETCH(bool, replace);
    QFETCH(bool, backward);
    QFETCH(qint64, start);
    // A document this large makes the search report progress, and the host cancels at the first
    // report.
    TFindFixture f(int64_t(200'000'000));
    f.Editor->SetCaretPosition(start);
    const int records = f.Stream->UndoList().Count();
    f.Search.SetFind("41");
    f.Search.SetReplace("58");
    f.Search.Backward = backward;
    f.Host.CancelAfterProgress = true; // as if Escape came with the first progress report

    // action
    replace ? f.ReplaceNext() : f.FindNext();

    // check: stopped at the first report; caret, selection and journal untouched
    QCOMPARE(f.Host.Progress, 1);
    // The last two calls are the wait hidden and the cancel notice.
    QCOMPARE(f.Host.Calls.mid(f.Host.Calls.size() - 2),
             QStringList({"HideWait", "Notify: search cancelled"}));
    QCOMPARE(f.Editor->CaretPosition(), start);
    QCOMPARE(f.Stream->GetPos(), start);
    QCOMPARE(f.Editor->SelCount(), 0);
    QCOMPARE(f.Stream->UndoList().Count(), records);
}

void FindCommandsTest::progressHookLastsOneCommand() {
    TFindFixture f(int64_t(200'000'000));
    int earlierHook = 0;
    // The earlier hook counts its calls and returns true, so any call during the search would show
    // in earlierHook.
    f.Stream->OnSearchProgress = [&](int64_t, int64_t) { return ++earlierHook > 0; };
    f.Search.SetFind("41");

    // action
    f.FindNext();

    // check: the host saw progress, the search ran to the end, the earlier hook is back
    QVERIFY(f.Host.Progress >= 1);
    QCOMPARE(f.Host.LastNotify(), QString("no match"));
    QCOMPARE(f.Editor->CaretPosition(), 200'000'000);
    // The search's own hook replaced the earlier one and was swapped back afterwards: not called
    // during the search, callable after it.
    QCOMPARE(earlierHook, 0);
    QVERIFY(f.Stream->OnSearchProgress(0, 1));
    QCOMPARE(earlierHook, 1);
}

void FindCommandsTest::documentSwitchedDuringSearch() {
    TFindFixture f(int64_t(200'000'000));
    TStateMemoryStream other;
    other.Write("\x41\x41\x41\x41", 4);
    f.Search.SetFind("41");
    // The editor gets a different document during the first progress report.
    f.Host.OnProgress = [&] {
        f.Editor->SetStream(&other);
        f.Editor->SetCaretPosition(2);
    };

    // action
    f.FindNext();

    // check: the results of the first document do not land on the second
    QCOMPARE(f.Host.LastNotify(), QString("search cancelled"));
    // The second document keeps its own caret and gets no selection.
    QCOMPARE(f.Editor->Stream(), &other);
    QCOMPARE(f.Editor->CaretPosition(), 2);
    QCOMPARE(f.Editor->SelCount(), 0);
    // The first document's progress hook is cleared and its position stays at 0.
    QVERIFY(!f.Stream->OnSearchProgress);
    QCOMPARE(f.Stream->GetPos(), 0);
}

void FindCommandsTest::commandDuringSearchIsIgnored() {
    TFindFixture f(int64_t(200'000'000));
    f.Search.SetFind("41");
    // A second FindNext arrives from inside the running search's progress report.
    f.Host.OnProgress = [&] { f.FindNext(); };

    f.FindNext();

    // It is ignored: only one wait box, and the outer search runs to "no match".
    QCOMPARE(f.Host.Calls.count("ShowWait: searching..."), 1);
    QCOMPARE(f.Host.LastNotify(), QString("no match"));
}

void FindCommandsTest::hexTextToBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("blanks-dropped") << "4 1 4 2" << Hex("4142");
    // A character that is not a hex digit counts as 0, so "4G" gives 40.
    QTest::newRow("non-digit-counts-zero") << "4G" << Hex("40");
    // A trailing single digit is dropped: "123" gives 12.
    QTest::newRow("odd-digit-ignored") << "123" << Hex("12");
    QTest::newRow("both-cases") << "ab CD eF" << Hex("abcdef");
    // A tab is not dropped as a blank; it counts as 0 like 'G'.
    QTest::newRow("only-character-32-is-a-blank") << "4\t1" << Hex("40");
    QTest::newRow("one-digit") << "7" << QByteArray();
    QTest::newRow("empty") << "" << QByteArray();
}

void FindCommandsTest::hexTextToBytes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(HexTextToBytes(text), bytes);
}

void FindCommandsTest::patternAndReplacement_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asText");
    QTest::addColumn<bool>("unicode");
    QTest::addColumn<QByteArray>("bytes");

    // In hex mode the non-hex character is skipped and the Unicode flag does nothing.
    QTest::newRow("hexadecimal") << "AB€" << false << false << Hex("ab");
    QTest::newRow("hexadecimal-ignores-unicode") << "AB€" << false << true << Hex("ab");
    // Eight-bit text uses windows-1252, where € is 80.
    QTest::newRow("8-bit-text") << "AB€" << true << false << Hex("414280");
    // A character missing from windows-1252 becomes 3f.
    QTest::newRow("8-bit-text-lacking-char") << "Жx" << true << false << Hex("3f78");
    // As Text with Unicode gives UTF-16 little-endian, two bytes per character.
    QTest::newRow("utf-16le") << "AB€" << true << true << Hex("41004200ac20");
}

void FindCommandsTest::patternAndReplacement() {
    QFETCH(QString, text);
    QFETCH(bool, asText);
    QFETCH(bool, unicode);
    QFETCH(QByteArray, bytes);
    TSearchStruct search;
    search.AsText = asText;
    search.Unicode = unicode;
    search.SetFind(text);
    search.SetReplace(text);
    QCOMPARE(search.Pattern(), bytes);
    QCOMPARE(search.Replacement(), bytes);
}

void FindCommandsTest::maskBoxRules_data() {
    QTest::addColumn<bool>("byteBox"); // else the char box
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maskByte");
    QTest::addColumn<QString>("otherBox");

    QTest::newRow("byte-hex-0x") << true << "0x41" << 0x41 << "A";
    QTest::newRow("byte-hex-dollar") << true << "$3f" << 0x3F << "?";
    QTest::newRow("byte-decimal") << true << "65" << 0x41 << "A";
    // Only the low 8 bits of 0x141 are kept.
    QTest::newRow("byte-low-8-bits") << true << "0x141" << 0x41 << "A";
    QTest::newRow("byte-windows-1252") << true << "128" << 0x80 << "€";
    QTest::newRow("byte-design-text") << true << "FF" << 0xFF << "ÿ";
    // Text that cannot be read as a number sets FF, as a bare "x" prefix or empty text does.
    QTest::newRow("byte-unreadable") << true << "12z" << 0xFF << "ÿ";
    QTest::newRow("byte-bare-x-unreadable") << true << "x41" << 0xFF << "ÿ";
    QTest::newRow("byte-empty") << true << "" << 0xFF << "ÿ";
    QTest::newRow("char-exclamation") << false << "!" << 0x21 << "0x21";
    QTest::newRow("char-first-only") << false << "AB" << 0x41 << "0x41";
    QTest::newRow("char-windows-1252") << false << "€" << 0x80 << "0x80";
    // A character missing from windows-1252 gives 3F.
    QTest::newRow("char-lacking") << false << "Ж" << 0x3F << "0x3F";
    // Empty text gives 00; the byte box then shows "0x" with two uppercase digits.
    QTest::newRow("char-empty") << false << "" << 0x00 << "0x00";
}

void FindCommandsTest::maskBoxRules() {
    QFETCH(bool, byteBox);
    QFETCH(QString, text);
    QFETCH(int, maskByte);
    QFETCH(QString, otherBox);
    TSearchStruct search;
    // Preset so each row shows that the call writes MaskByte, even for unreadable or empty text.
    search.MaskByte = 0x5A;
    const QString other =
        byteBox ? search.SetMaskFromByteText(text) : search.SetMaskFromCharText(text);
    QCOMPARE(int(search.MaskByte), maskByte);
    QCOMPARE(other, otherBox);
}

void FindCommandsTest::parseAddress_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<qint64>("value");

    // "$", "0x", "0X", "x" and "X" mean hex; otherwise decimal, with a leading minus accepted.
    // Anything past the 64-bit signed range, a prefix with no digits, or a hex digit in decimal is
    // refused.
    QTest::newRow("decimal") << "1234" << true << 1234LL;
    QTest::newRow("dollar") << "$1F" << true << 0x1FLL;
    QTest::newRow("0x") << "0x20" << true << 0x20LL;
    QTest::newRow("0X") << "0X20" << true << 0x20LL;
    QTest::newRow("x") << "x21" << true << 0x21LL;
    QTest::newRow("X-lower-digits") << "Xff" << true << 0xFFLL;
    QTest::newRow("beyond-32-bits") << "x100000000" << true << 0x100000000LL;
    QTest::newRow("largest-decimal")
        << "9223372036854775807" << true << std::numeric_limits<qint64>::max();
    QTest::newRow("negative") << "-5" << true << -5LL;
    QTest::newRow("empty") << "" << false << 0LL;
    QTest::newRow("letters") << "zz" << false << 0LL;
    QTest::newRow("prefix-only") << "0x" << false << 0LL;
    QTest::newRow("hex-digit-in-decimal") << "12a" << false << 0LL;
    QTest::newRow("decimal-overflow") << "9223372036854775808" << false << 0LL;
    QTest::newRow("hex-overflow") << "x10000000000000000" << false << 0LL;
}

void FindCommandsTest::parseAddress() {
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(qint64, value);
    const std::optional<int64_t> address = ParseAddress(text);
    QCOMPARE(address.has_value(), readable);
    if (readable) QCOMPARE(*address, value);
}

void FindCommandsTest::gotoMovesTheCaret() {
    TFindFixture f(test::Counting(256));

    // Goto returns true and moves the caret to 0x40; text it cannot read returns false with the
    // caret left where it was.
    QVERIFY(Goto(*f.Editor, "0x40"));
    QCOMPARE(f.Editor->CaretPosition(), 0x40);
    // the move is journalled (64 bytes is beyond the grouping distance)
    QCOMPARE(f.Stream->UndoList()[0].Kind, ckCursor);
    QCOMPARE(f.Stream->UndoList()[0].Position, 0x40);

    QVERIFY(!Goto(*f.Editor, "zz"));
    QCOMPARE(f.Editor->CaretPosition(), 0x40);

    // the editor cuts the address to the document
    QVERIFY(Goto(*f.Editor, "1000"));
    // 1000 is past the 256-byte document, so the caret ends at 256.
    QCOMPARE(f.Editor->CaretPosition(), 256);
}

void FindCommandsTest::wheelStep_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("result"); // empty: unreadable, nothing written

    // The step is delta divided by 16, cut toward zero: 120 gives 7, 240 gives 15 (0x10 + 15 =
    // 0x1F), -60 gives -3, and 15 gives 0, leaving 5 unchanged.
    QTest::newRow("notch-up") << "0" << 120 << "x00000007";
    QTest::newRow("notch-down") << "x00000007" << -120 << "x00000000";
    QTest::newRow("two-notches") << "$10" << 240 << "x0000001F";
    QTest::newRow("half-notch-down") << "100" << -60 << "x00000061";
    QTest::newRow("truncated-up") << "5" << 15 << "x00000005";
    QTest::newRow("truncated-toward-zero") << "5" << -15 << "x00000005";
    // Results are "x" with at least eight uppercase digits, more when the value needs them:
    // 0x1FFFFFFFF + 7 = x200000006.
    QTest::newRow("more-than-8-digits") << "0x1FFFFFFFF" << 120 << "x200000006";
    QTest::newRow("unreadable") << "zz" << 120 << "";
}

void FindCommandsTest::wheelStep() {
    QFETCH(QString, text);
    QFETCH(int, delta);
    QFETCH(QString, result);
    // An unreadable text gives no value, compared here as an empty string.
    QCOMPARE(WheelStep(text, delta).value_or(QString()), result);
}

QTEST_MAIN(FindCommandsTest)
#include "FindCommandsTest.moc"
