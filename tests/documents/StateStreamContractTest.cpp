// What every kind of document stream promises: journal pairs, cursor grouping, undo/redo,
// change markup and pattern search. Insert and delete, which volumes refuse, follow below.
#include "StreamKinds.h"

#include <algorithm>
#include <random>

namespace octaro::test {
namespace {

// Kind supplies a Stream type and a static Make that builds a stream of that kind holding the
// given bytes, using Dir when it needs files.
template <class Kind>
class StateStreamContract : public ::testing::Test {
protected:
    std::unique_ptr<TStateStream> Make(const TBytes& bytes) { return Kind::Make(bytes, Dir); }
    // When smallScan is set, builds the TSmallScan variant of the kind's stream instead.
    std::unique_ptr<TStateStream> Make(const TBytes& bytes, bool smallScan) {
        return smallScan ? MakeAs<TSmallScan<typename Kind::Stream>>(bytes) : Make(bytes);
    }
    // The kind's stream, or a test variant `S` of it.
    template <class S>
    std::unique_ptr<TStateStream> MakeAs(const TBytes& bytes) {
        return Kind::template Make<S>(bytes, Dir);
    }
    // A cursor record as the journal's base row, as the editor makes when it shows a document.
    std::unique_ptr<TStateStream> MakeWithBase(const TBytes& bytes) {
        auto stream = Make(bytes);
        stream->SeekState(0, soBeginning, true);
        return stream;
    }
    TTempDir Dir;
};

using AllKinds = ::testing::Types<TMemoryKind, TFileKind, TDiskImageKind>;
// Every test below runs on the memory, file and disk image kinds.
TYPED_TEST_SUITE(StateStreamContract, AllKinds);

// Byte i holds i modulo 256, because uint8_t wraps: Counting(300)[256] is 0.
TBytes Counting(size_t count) {
    TBytes bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = uint8_t(i);
    return bytes;
}

// Overwrite never grows the stream: four bytes at 126 of 128 write two. The undo record keeps the
// old bytes 126 127 and the redo record the new A1 A2. Made without a base row, the overwrite is
// entry [0], and [0] is the newest.
TYPED_TEST(StateStreamContract, OverwriteNearTheEndIsCutAndJournalled) {
    auto stream = this->Make(Counting(128));
    const TBytes fresh = {0xA1, 0xA2, 0xA3, 0xA4};
    // action
    stream->SetPos(126);
    int32_t written = stream->Overwrite(fresh.data(), 4, true);
    // check
    EXPECT_EQ(written, 2);
    EXPECT_EQ(stream->GetSize(), 128);
    EXPECT_EQ(ReadAt(*stream, 124, 4), (TBytes{124, 125, 0xA1, 0xA2}));
    const TChangeRecord& undo = stream->UndoList()[0];
    const TChangeRecord& redo = stream->RedoList()[0];
    EXPECT_EQ(undo.Kind, ckOverwrite);
    EXPECT_EQ(undo.Position, 126);
    EXPECT_EQ(undo.Count, 2);
    EXPECT_EQ(TBytes(undo.Data.get(), undo.Data.get() + 2), (TBytes{126, 127}));
    EXPECT_EQ(redo.Kind, ckOverwrite);
    EXPECT_EQ(TBytes(redo.Data.get(), redo.Data.get() + 2), (TBytes{0xA1, 0xA2}));
}

// Moves 10, 20, 50, 60 differ by at most 30 from the move before, so they fold into one record. A
// jump of 33 from 60 to 93 starts a second record.
TYPED_TEST(StateStreamContract, CursorMovesInsideTheThresholdCollapse) {
    auto stream = this->Make(Counting(256));
    stream->GroupThresh = 32;
    for (int64_t to : {10, 20, 50, 60})
        stream->SeekState(to, soBeginning, true);
    ASSERT_EQ(stream->UndoList().Count(), 1);
    EXPECT_EQ(stream->UndoList()[0].Kind, ckCursor);
    EXPECT_EQ(stream->UndoList()[0].Position, 60);
    EXPECT_EQ(stream->RedoList()[0].Position, 10); // the redo record keeps its first position

    stream->SeekState(93, soBeginning, true); // 33 away
    EXPECT_EQ(stream->UndoList().Count(), 2);
    EXPECT_EQ(stream->UndoList()[0].Position, 93);

    // after an edit the next move always adds a record
    uint8_t b = 7;
    stream->Overwrite(&b, 1, true);
    stream->SeekState(95, soBeginning, true);
    // The count goes from 2 to 4: the overwrite adds a record, and the next move adds another even
    // though it is only 2 away.
    EXPECT_EQ(stream->UndoList().Count(), 4);
    EXPECT_EQ(stream->UndoList()[0].Kind, ckCursor);
}

// With limit 0 the byte is still written, but nothing is journalled or marked as changed.
TYPED_TEST(StateStreamContract, HistoryLimitZeroKeepsNothing) {
    auto stream = this->MakeWithBase(Counting(64));
    stream->SetHistoryLimit(0);
    uint8_t b = 0xEE;
    stream->SetPos(3);
    stream->Overwrite(&b, 1, true);
    EXPECT_EQ(stream->UndoList().Count(), 0);
    EXPECT_FALSE(stream->CanUndo());
    EXPECT_FALSE(stream->IsChanged(3));
    EXPECT_EQ(ReadAt(*stream, 3, 1), TBytes{0xEE});
}

// Five edits at positions 0 to 4 and a limit of 3 leave the edits at 4, 3 and 2; the base row and
// the first two edits are dropped.
TYPED_TEST(StateStreamContract, HistoryLimitDropsTheOldestPairs) {
    auto stream = this->MakeWithBase(Counting(64));
    stream->SetHistoryLimit(3);
    for (uint8_t i = 0; i < 5; ++i) {
        stream->SetPos(i);
        stream->Overwrite(&i, 1, true);
    }
    ASSERT_EQ(stream->UndoList().Count(), 3);
    EXPECT_EQ(stream->UndoList()[2].Position, 2); // the oldest kept is the third edit
}

// Three rows lie above the base: two overwrites and the move to 90. HistoryIndex counts the undone
// rows, so it reads 3 after undoing all of them and 0 after redoing all of them.
TYPED_TEST(StateStreamContract, UndoThenRedoRestoresDataAndIndex) {
    auto stream = this->MakeWithBase(Counting(128));
    const TBytes a = {1, 2, 3}, b = {9, 9};
    stream->SetPos(5);
    stream->Overwrite(a.data(), 3, true);
    stream->SetPos(70);
    stream->Overwrite(b.data(), 2, true);
    stream->SeekState(90, soBeginning, true);
    const TBytes edited = ReadAll(*stream);

    // action: walk all the way back, then all the way forward
    int undos = 0;
    while (stream->CanUndo()) {
        stream->Undo();
        ++undos;
    }
    // check
    EXPECT_EQ(undos, 3);
    EXPECT_EQ(stream->HistoryIndex(), 3);
    EXPECT_EQ(ReadAll(*stream), Counting(128));
    EXPECT_FALSE(stream->IsChanged(5));
    while (stream->CanRedo())
        stream->Redo();
    EXPECT_EQ(stream->HistoryIndex(), 0);
    EXPECT_EQ(stream->GetPos(), 90); // the newest row is the cursor move
    EXPECT_EQ(ReadAll(*stream), edited);
    EXPECT_TRUE(stream->IsChanged(6));
}

// On a new stream both calls are no-ops and HistoryIndex stays at 0.
TYPED_TEST(StateStreamContract, UndoAndRedoDoNothingAtTheEnds) {
    auto stream = this->Make(Counting(64));
    stream->Undo();
    stream->Redo();
    EXPECT_EQ(stream->HistoryIndex(), 0);
    uint8_t b = 0x55;
    stream->Overwrite(&b, 1, true); // the only record is the base row
    stream->Undo();
    EXPECT_EQ(ReadAt(*stream, 0, 1), TBytes{0x55});
    EXPECT_EQ(stream->HistoryIndex(), 0);
}

// The marks cover exactly 10..12 and 200..201. Undoing the second edit clears only its marks, and
// ClearHistory drops the marks, the modified flag and the index together.
TYPED_TEST(StateStreamContract, ChangeMarkupFollowsTheChangesInForce) {
    auto stream = this->MakeWithBase(Counting(256));
    const TBytes three = {0xA, 0xB, 0xC};
    stream->SetPos(10);
    stream->Overwrite(three.data(), 3, true);
    stream->SetPos(200);
    stream->Overwrite(three.data(), 2, true);
    for (int64_t pos : {10, 11, 12, 200, 201})
        EXPECT_TRUE(stream->IsChanged(pos)) << pos;
    for (int64_t pos : {0, 9, 13, 199, 202})
        EXPECT_FALSE(stream->IsChanged(pos)) << pos;

    stream->Undo();
    EXPECT_FALSE(stream->IsChanged(200));
    EXPECT_TRUE(stream->IsChanged(11));
    // Either flag satisfies the check.
    EXPECT_TRUE(stream->IsModified() || stream->DirectWrite);

    stream->ClearHistory();
    EXPECT_TRUE(stream->ChangedPositions().Empty());
    EXPECT_FALSE(stream->IsModified());
    EXPECT_EQ(stream->HistoryIndex(), 0);
}

// The list is newest first: edit at 3, edit at 2, edit at 1, then the base. After two undos the
// index is 2 and the current row is the edit at 1. Deleting the newest row drops the index to 1,
// so the current row stays that same edit.
TYPED_TEST(StateStreamContract, DeleteChangeKeepsTheCurrentRow) {
    auto stream = this->MakeWithBase(Counting(64));
    for (uint8_t i = 1; i <= 3; ++i) {
        stream->SetPos(i);
        stream->Overwrite(&i, 1, true);
    }
    stream->Undo();
    stream->Undo(); // current row 2: the first edit
    stream->DeleteChange(0);
    EXPECT_EQ(stream->HistoryIndex(), 1);
    EXPECT_EQ(stream->UndoList()[1].Position, 1);
    // After the first deletion the list has 3 rows, so index 3 is past its end.
    stream->DeleteChange(3); // past the end: nothing
    EXPECT_EQ(stream->UndoList().Count(), 3);
}

// --- positional reads ----------------------------------------------------------------------------

// A kind that keeps the plain positional read, which positions the stream and reads.
template <class Stream>
class TPlainRead : public Stream {
public:
    using Stream::Stream;

protected:
    // Forwards to the base TStateStream::ReadBlock and skips the kind's own override, so ReadAt is
    // checked on both paths.
    int64_t ReadBlock(int64_t pos, uint8_t* buffer, int64_t count) override {
        return TStateStream::ReadBlock(pos, buffer, count);
    }
};

struct TReadCase {
    const char* Name;
    int64_t Pos;
    int64_t Count;
    int64_t Read; // bytes read
};

// A stream of three clusters. A read is cut at the end (12 of 50 bytes from size - 12), and starts
// at or past the end, a negative start, and a count of zero or less all read nothing.
TYPED_TEST(StateStreamContract, ReadAtLeavesThePositionAlone) {
    constexpr int64_t size = 3 * kTestCluster;
    const TReadCase cases[] = {
        {"whole-stream", 0, size, size},
        {"inside-a-cluster", 10, 20, 20},
        {"across-clusters", kTestCluster - 5, kTestCluster + 10, kTestCluster + 10},
        {"cut-at-the-end", size - 12, 50, 12},
        {"last-byte", size - 1, 1, 1},
        {"at-the-end", size, 4, 0},
        {"past-the-end", size + 300, 4, 0},
        {"before-the-start", -1, 4, 0},
        {"no-bytes", 5, 0, 0},
        {"negative-count", 5, -3, 0},
    };
    // Both passes copy the same two bytes into `expected`, so it matches the stream in either
    // pass.
    TBytes expected = Counting(size);
    const TBytes edit = {0xE0, 0xE1};
    for (bool plain : {false, true}) {
        auto stream =
            plain ? this->template MakeAs<TPlainRead<typename TypeParam::Stream>>(Counting(size))
                  : this->Make(Counting(size));
        // the reads see an edit a volume still holds in its window
        stream->SetPos(kTestCluster + 3);
        stream->Overwrite(edit.data(), 2, false);
        std::copy(edit.begin(), edit.end(), expected.begin() + kTestCluster + 3);
        // Reads are tried from the start, from inside the second cluster and from the end, and
        // each must leave the position where it was.
        for (int64_t at : {int64_t(0), int64_t(kTestCluster) + 7, size}) {
            // action
            stream->SetPos(at);
            const int64_t before = stream->GetPos();
            for (const TReadCase& c : cases) {
                // The buffer is 8 bytes larger than the stream and prefilled with 0xCC, so any
                // byte written beyond the count returned stays visible.
                TBytes buffer(size + 8, 0xCC);
                const int64_t got = stream->ReadAt(c.Pos, buffer.data(), c.Count);
                // check
                const std::string where =
                    std::string(c.Name) + (plain ? " plain" : "") + " from " + std::to_string(at);
                EXPECT_EQ(got, c.Read) << where;
                EXPECT_EQ(stream->GetPos(), before) << where;
                // The clamp stops a wrong return value from indexing past the buffers; the
                // EXPECT_EQ above already reports it.
                const int64_t read = std::clamp<int64_t>(got, 0, c.Read);
                // Using max(Pos, 0) keeps the before-the-start case inside `expected`; it compares
                // zero bytes there.
                EXPECT_EQ(TBytes(buffer.begin(), buffer.begin() + read),
                          TBytes(expected.begin() + std::max<int64_t>(c.Pos, 0),
                                 expected.begin() + std::max<int64_t>(c.Pos, 0) + read))
                    << where;
                EXPECT_TRUE(std::all_of(buffer.begin() + read, buffer.end(),
                                        [](uint8_t b) { return b == 0xCC; }))
                    << where << ": written past the bytes read";
            }
        }
    }
}

// --- search --------------------------------------------------------------------------------------

struct TOutcome {
    // The value returned by the search, and the stream position after it.
    int64_t Result;
    int64_t Position;
    bool operator==(const TOutcome&) const = default;
};

// Lets gtest print both fields when ASSERT_EQ on outcomes fails.
std::ostream& operator<<(std::ostream& out, const TOutcome& o) {
    return out << "{result " << o.Result << ", position " << o.Position << "}";
}

// The candidate-by-candidate loop, transcribed as plainly as possible.
bool MatchesAt(const TBytes& data, int64_t s, const TBytes& pattern, bool mask, uint8_t maskByte) {
    // A byte matches if it is equal, or if the mask is on and the pattern byte is the mask byte.
    auto same = [&](size_t j) {
        return pattern[j] == data[size_t(s) + j] || (mask && pattern[j] == maskByte);
    };
    // Reads pattern.size() - 1, so it needs a non-empty pattern; both reference searches return
    // before calling it when count < 1.
    if (!same(pattern.size() - 1)) return false;
    for (size_t j = 0; j + 1 < pattern.size(); ++j)
        if (!same(j)) return false;
    return true;
}

// An empty pattern, or one that does not fit from start, returns -1 and leaves the position at
// start. A positive range limits the candidates to those ending within start + range, and zero or
// less means the whole stream. The position ends one past the last candidate tried: a miss over
// 128 bytes with a 3-byte pattern from 0 ends at 126.
TOutcome ReferenceForward(const TBytes& data, int64_t start, const TBytes& pattern, bool mask,
                          uint8_t maskByte, int32_t range) {
    const int64_t size = int64_t(data.size()), count = int64_t(pattern.size());
    if (count < 1 || start + count > size) return {-1, start};
    const int64_t end = range > 0 ? std::min(size, start + range) : size;
    int64_t position = start;
    for (int64_t s = start; s + count <= end; ++s) {
        position = s + 1;
        if (MatchesAt(data, s, pattern, mask, maskByte)) return {s, position};
    }
    return {-1, position};
}

// Candidates run from start down to max(0, start - range), so range 5 from 20 tries 20 to 15. The
// position ends one before the last candidate tried but never below 0, so a miss, or a hit at 0,
// leaves it at 0.
TOutcome ReferenceBackward(const TBytes& data, int64_t start, const TBytes& pattern, bool mask,
                           uint8_t maskByte, int32_t range) {
    const int64_t size = int64_t(data.size()), count = int64_t(pattern.size());
    if (count < 1 || start + count > size) return {-1, start};
    const int64_t low = range > 0 ? std::max<int64_t>(0, start - range) : 0;
    int64_t position = start;
    for (int64_t s = start; s >= low; --s) {
        position = std::max<int64_t>(s - 1, 0);
        if (MatchesAt(data, s, pattern, mask, maskByte)) return {s, position};
    }
    return {-1, position};
}

// Run once with the kind's own scan blocks and once with blocks of a few bytes, so that matches,
// misses and range ends fall on every side of a block boundary.
TYPED_TEST(StateStreamContract, SearchAgreesWithTheCandidateLoop) {
    std::mt19937 random(1234);
    for (int round = 0; round < 120; ++round) {
        const bool smallScan = round % 2;
        // The size is always a whole number of clusters, from 1 to 24.
        const size_t size = kTestCluster * (1 + random() % 24);
        const int alphabet = 2 + int(random() % 3);
        const TBytes data = RandomBytes(size, random(), alphabet);
        auto stream = this->Make(data, smallScan);
        for (int query = 0; query < 25; ++query) {
            // Counts run from 0 to 6, so empty patterns are included.
            size_t count = random() % 7; // 0 included: an empty pattern
            TBytes pattern(count);
            size_t from = random() % size;
            for (size_t j = 0; j < count; ++j)
                pattern[j] = random() % 3 ? data[(from + j) % size] : uint8_t(random() % alphabet);
            const bool mask = random() % 2;
            const uint8_t maskByte = uint8_t(random() % alphabet);
            // A range of 0 also means no limit in the reference, because only a positive range
            // limits the search.
            const int32_t range = random() % 3 ? -1 : int32_t(random() % 40);
            // Start may equal size, which tests searches from the very end.
            const int64_t start = int64_t(random() % (size + 1));
            const bool forward = random() % 2;

            stream->SetPos(start);
            int64_t got =
                forward
                    ? stream->FindForward(pattern.data(), int32_t(count), mask, maskByte, range)
                    : stream->FindBackward(pattern.data(), int32_t(count), mask, maskByte, range);
            TOutcome actual{got, stream->GetPos()};
            TOutcome expected =
                forward ? ReferenceForward(data, start, pattern, mask, maskByte, range)
                        : ReferenceBackward(data, start, pattern, mask, maskByte, range);
            // ASSERT ends the test at the first disagreement and reports every input that was
            // drawn.
            ASSERT_EQ(actual, expected)
                << (forward ? "forward" : "backward") << (smallScan ? " small blocks" : "")
                << " round " << round << " start " << start << " count " << count << " range "
                << range << " mask " << mask;
        }
    }
}

struct TSearchCase {
    const char* Name;
    TBytes Pattern;
    bool Mask;
    int64_t Start;
    bool Forward;
    int64_t Result;
    int64_t Position;
};

// Mask byte FF is passed in every case, and only Mask varies. The start of 1 in the mask-matches
// case skips 41 42 43 at 0. A hit leaves the position one past the match forward, or one before it
// but not below 0 backward.
TYPED_TEST(StateStreamContract, SearchEdgeCases) {
    TBytes data(128, 0x20);
    data[0] = 0x41, data[1] = 0x42, data[2] = 0x43;       // 41 42 43 at 0
    data[60] = 0x41, data[61] = 0x20, data[62] = 0x43;    // 41 20 43 at 60
    data[125] = 0x7A, data[126] = 0x7B, data[127] = 0x7C; // ends at the last byte
    const TSearchCase cases[] = {
        {"ends-at-last-byte", {0x7A, 0x7B, 0x7C}, false, 0, true, 125, 126},
        {"backward-finds-zero", {0x41, 0x42}, false, 100, false, 0, 0},
        {"mask-matches-41-20-43", {0x41, 0xFF, 0x43}, true, 1, true, 60, 61},
        {"mask-matches-41-42-43", {0x41, 0xFF, 0x43}, true, 0, true, 0, 1},
        {"mask-off-is-literal", {0x41, 0xFF, 0x43}, false, 0, true, -1, 126},
        {"longer-than-stream", TBytes(129, 0x20), false, 0, true, -1, 0},
        {"empty-pattern", {}, false, 7, true, -1, 7},
        {"empty-pattern-backward", {}, false, 7, false, -1, 7},
        {"past-the-end", {0x7C}, false, 128, false, -1, 128},
        {"backward-miss-ends-at-zero", {0x11}, false, 50, false, -1, 0},
    };
    auto stream = this->Make(data);
    for (const TSearchCase& c : cases) {
        stream->SetPos(c.Start);
        const int32_t count = int32_t(c.Pattern.size());
        int64_t got = c.Forward ? stream->FindForward(c.Pattern.data(), count, c.Mask, 0xFF, -1)
                                : stream->FindBackward(c.Pattern.data(), count, c.Mask, 0xFF, -1);
        EXPECT_EQ(got, c.Result) << c.Name;
        EXPECT_EQ(stream->GetPos(), c.Position) << c.Name;
    }
}

// Small scan blocks make the progress reports frequent. The callback cancels on its third call,
// and the test expects that call to come before the scan reaches 200, whether going forward from
// 10 or backward from 250.
TYPED_TEST(StateStreamContract, SearchProgressCanCancel) {
    TBytes data(kTestCluster * 4, 0);
    data[200] = 1; // a match the cancelled search never reaches
    auto stream = this->Make(data, true);
    const uint8_t one = 1;
    for (bool forward : {true, false}) {
        int calls = 0;
        // Returns true on calls 1 and 2 and false on call 3.
        stream->OnSearchProgress = [&](int64_t, int64_t) { return ++calls < 3; };
        const int64_t start = forward ? 10 : 250;
        stream->SetPos(start);
        int64_t got = forward ? stream->FindForward(&one, 1, false, 0, -1)
                              : stream->FindBackward(&one, 1, false, 0, -1);
        EXPECT_EQ(got, -1) << (forward ? "forward" : "backward");
        EXPECT_EQ(calls, 3) << "the search went on after it was cancelled";
        EXPECT_EQ(stream->GetPos(), start) << "a cancelled search moves nothing";
    }
}

// --- insert and delete: memory and file documents
// --------------------------------------------------

template <class Kind>
class ResizableStreamContract : public StateStreamContract<Kind> {};

using ResizableKinds = ::testing::Types<TMemoryKind, TFileKind>;
// Only the memory and file kinds are resizable, so the disk image kind is left out here.
TYPED_TEST_SUITE(ResizableStreamContract, ResizableKinds);

// Twenty bytes: inserting at the end gives 22 with the position after them. From 18, a delete of
// 10 is cut to the 4 bytes left, leaving Counting(18).
TYPED_TEST(ResizableStreamContract, InsertAndDeleteAtTheEdges) {
    auto stream = this->Make(Counting(20));
    const TBytes tail = {0xF0, 0xF1};
    // insert at the end appends
    stream->SeekState(0, soEnd, false);
    EXPECT_EQ(stream->Insert(tail.data(), 2, true), 2);
    EXPECT_EQ(stream->GetSize(), 22);
    EXPECT_EQ(stream->GetPos(), 22);
    // delete at the end removes nothing
    EXPECT_EQ(stream->Delete(5, true), 0);
    // delete past the end is cut
    stream->SetPos(18);
    EXPECT_EQ(stream->Delete(10, true), 4);
    EXPECT_EQ(ReadAll(*stream), Counting(18));
}

// The insert at 5 makes 33 bytes, and the delete of 4 at 20 brings it to 29. Undo entry [1], a
// delete, reverses the insert.
TYPED_TEST(ResizableStreamContract, UndoAndRedoOfInsertAndDelete) {
    auto stream = this->MakeWithBase(Counting(30));
    const TBytes block = {0xB0, 0xB1, 0xB2};
    stream->SetPos(5);
    stream->Insert(block.data(), 3, true);
    stream->SetPos(20);
    stream->Delete(4, true);
    const TBytes edited = ReadAll(*stream);
    ASSERT_EQ(edited.size(), 29u);
    EXPECT_EQ(stream->UndoList()[0].Kind, ckInsert); // the undo of a deletion inserts
    EXPECT_EQ(stream->UndoList()[1].Kind, ckDelete);

    stream->Undo();
    EXPECT_EQ(stream->GetPos(), stream->GetSize()); // ends at the end of the stream
    EXPECT_EQ(stream->GetSize(), 33);
    stream->Undo();
    EXPECT_EQ(ReadAll(*stream), Counting(30));
    EXPECT_EQ(stream->GetPos(), 30);

    stream->Redo();
    stream->Redo();
    EXPECT_EQ(ReadAll(*stream), edited);
    EXPECT_EQ(stream->GetPos(), 29);
    EXPECT_TRUE(stream->IsChanged(5)); // insert records mark the bytes they insert
}

// Four rows: base, x, the undone y, and z. The undone y stays above z and can still be redone, so
// HistoryIndex stays at 1.
TYPED_TEST(ResizableStreamContract, NewChangeAfterUndoKeepsTheUndoneRecords) {
    auto stream = this->MakeWithBase(TBytes(8, 0));
    const uint8_t x = 0x58, y = 0x59, z = 0x5A;
    stream->SetPos(0);
    stream->Overwrite(&x, 1, true);
    stream->SetPos(1);
    stream->Overwrite(&y, 1, true);
    stream->Undo();
    // action: a new change while an undone record stays above it
    stream->SetPos(2);
    stream->Overwrite(&z, 1, true);
    // check
    EXPECT_EQ(stream->UndoList().Count(), 4);
    EXPECT_EQ(stream->HistoryIndex(), 1);
    EXPECT_EQ(ReadAll(*stream), (TBytes{x, 0, z, 0, 0, 0, 0, 0}));
    stream->Redo(); // re-applies the undone change on top of the new one
    EXPECT_EQ(ReadAll(*stream), (TBytes{x, y, z, 0, 0, 0, 0, 0}));
}

// The copy gets the content with an empty journal and its position at the end (200).
// SaveToStateStream puts the 200 bytes between AA and BB and adds nothing to the destination's
// journal.
TYPED_TEST(ResizableStreamContract, LoadAndSaveBetweenStateStreams) {
    auto source = this->Make(Counting(200));
    TStateMemoryStream copy;
    copy.LoadFromStateStream(*source);
    EXPECT_EQ(ReadAll(copy), Counting(200));
    EXPECT_EQ(copy.GetPos(), 200);
    EXPECT_EQ(copy.UndoList().Count(), 0);

    auto dest = this->Make(TBytes{0xAA, 0xBB});
    dest->SetPos(1);
    source->SaveToStateStream(*dest); // inserted at the destination's position
    TBytes expected = {0xAA};
    TBytes body = Counting(200);
    expected.insert(expected.end(), body.begin(), body.end());
    expected.push_back(0xBB);
    EXPECT_EQ(ReadAll(*dest), expected);
    EXPECT_EQ(dest->UndoList().Count(), 0);
}

// Whatever runs during a progress report may change the document; the scan then keeps to what is
// left of it and never reports a match outside it.
TYPED_TEST(ResizableStreamContract, SearchKeepsInsideADocumentThatShrinksMeanwhile) {
    TBytes data(4096, 0);
    data[3000] = 1;
    for (bool forward : {true, false}) {
        auto stream = this->Make(data, true);
        bool shrunk = false;
        stream->OnSearchProgress = [&](int64_t, int64_t) {
            if (!shrunk) {
                const int64_t at = stream->GetPos();
                stream->SetPos(1000);
                stream->Delete(3096, false); // the match at 3000 goes with it
                stream->SetPos(at);
                shrunk = true;
            }
            return true;
        };
        stream->SetPos(forward ? 0 : 4000);
        const uint8_t one = 1;
        int64_t got = forward ? stream->FindForward(&one, 1, false, 0, -1)
                              : stream->FindBackward(&one, 1, false, 0, -1);
        EXPECT_TRUE(shrunk);
        EXPECT_EQ(got, -1) << (forward ? "forward" : "backward");
        EXPECT_LE(stream->GetPos(), stream->GetSize());
    }
}

} // namespace
} // namespace octaro::test
