// The open documents without a window: registration, activation with the view states saved
// and restored, closing the current document, and the limits every journal shares.
#include "DocumentList.h"

#include "StateStreams.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace octaro {
namespace {

// Stands in for the editor: its whole view is a caret, kept as text in a view state; the
// state "damaged" cannot be read.
class TRecordingView : public TDocumentView {
public:
    // Saves the caret as decimal text, so caret 42 becomes "42".
    void SaveViewState(QByteArray& state) override {
        Calls.push_back("save");
        state = QByteArray::number(Caret);
    }
    // Logs before it can throw, so a "damaged" load still shows in Calls; an empty state leaves
    // the caret as it was.
    void LoadViewState(const QByteArray& state) override {
        Calls.push_back("load " + state.toStdString());
        if (state == "damaged") throw std::runtime_error("damaged view state");
        if (!state.isEmpty()) Caret = state.toInt();
    }
    // Logs "show " with the file name, or "show none" when the view is let go.
    void SetStream(TStateStream* stream) override {
        Calls.push_back(stream ? "show " + stream->FileName : "show none");
        Shown = stream;
    }
    int Caret = 0;
    TStateStream* Shown = nullptr;
    std::vector<std::string> Calls;
};

// A document that tells the view's record when it is freed.
class TWatchedStream : public TStateMemoryStream {
public:
    // The log is the view's Calls, so frees and view calls land in one ordered record.
    explicit TWatchedStream(std::vector<std::string>& log) : FLog(log) {}
    ~TWatchedStream() override { FLog.push_back("free " + FileName); }

private:
    std::vector<std::string>& FLog;
};

class DocumentList : public ::testing::Test {
protected:
    // Registers documents named "a", "b", ... with the given view states.
    void RegisterNamed(std::vector<QByteArray> states) {
        for (const QByteArray& state : states) {
            // Names follow the count, so the third registration is named "c".
            const QString name(QChar('a' + List.Count()));
            List.Register(std::make_unique<TWatchedStream>(View.Calls), name, state);
        }
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int i = 0; i < List.Count(); ++i)
            names.push_back(List.Stream(i)->FileName);
        return names;
    }

    // View comes before List: List holds a reference to it and is destroyed first, and the
    // documents freed then still write into View.Calls.
    TRecordingView View;
    TDocumentList List{View};
};

TEST_F(DocumentList, RegistrationAppendsWithNameAndLimitsAndLeavesTheViewAlone) {
    // action
    const int first = List.Register(std::make_unique<TStateMemoryStream>(), "first");
    const int second = List.Register(std::make_unique<TStateMemoryStream>(), "second", "7");
    // check
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(List.ViewState(0), QByteArray());
    EXPECT_EQ(List.ViewState(1), QByteArray("7"));
    for (int i = 0; i < 2; ++i) {
        // Each registered document starts with a history limit of 1024 and a grouping threshold of
        // 128.
        EXPECT_EQ(List.Stream(i)->HistoryLimit(), 1024);
        EXPECT_EQ(List.Stream(i)->GroupThresh, 128);
    }
    EXPECT_EQ(List.CurrentIndex(), -1);
    EXPECT_EQ(List.Current(), nullptr);
    EXPECT_TRUE(View.Calls.empty());
}

TEST_F(DocumentList, SwitchingSavesTheOutgoingViewAndRestoresTheIncoming) {
    RegisterNamed({"", "5"});
    // The first activation has no outgoing document, so nothing is saved; the empty state is
    // loaded and leaves the caret at 0.
    ASSERT_TRUE(List.Activate(0));
    View.Caret = 3;
    // action
    ASSERT_TRUE(List.Activate(1));
    View.Caret = 9;
    // Caret 9 goes into b's entry and a's "3" comes back; the check at 404 reads b's entry.
    ASSERT_TRUE(List.Activate(0));
    // check
    EXPECT_EQ(View.Calls, (std::vector<std::string>{"show a", "load ",          //
                                                    "save", "show b", "load 5", //
                                                    "save", "show a", "load 3"}));
    EXPECT_EQ(View.Caret, 3);
    EXPECT_EQ(View.Shown, List.Stream(0));
    EXPECT_EQ(List.Current(), List.Stream(0));
    EXPECT_EQ(List.ViewState(1), QByteArray("9"));
}

TEST_F(DocumentList, ActivatingOutsideTheListChangesNothing) {
    RegisterNamed({"", ""});
    List.Activate(1);
    View.Calls.clear();
    // With two documents, -1, 2 and 100 all fall outside: Activate returns false and the view gets
    // no call.
    for (int index : {-1, 2, 100}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(List.Activate(index));
        EXPECT_EQ(List.CurrentIndex(), 1);
        EXPECT_TRUE(View.Calls.empty());
    }
}

TEST_F(DocumentList, ADamagedViewStateCostsTheViewNotTheDocument) {
    RegisterNamed({"damaged"});
    // action
    EXPECT_TRUE(List.Activate(0));
    // check
    EXPECT_EQ(View.Shown, List.Stream(0));
    EXPECT_EQ(List.CurrentIndex(), 0);
    EXPECT_EQ(List.ViewState(0), QByteArray());
}

TEST_F(DocumentList, SavingTheCurrentViewWritesItsEntry) {
    RegisterNamed({"", "1"});
    List.Activate(1);
    View.Caret = 42;
    // Returns the state saved from the view and writes it into the current entry only.
    EXPECT_EQ(List.SaveCurrentViewState(), QByteArray("42"));
    EXPECT_EQ(List.ViewState(1), QByteArray("42"));
    EXPECT_EQ(List.ViewState(0), QByteArray());
}

// Count documents are made, the one at Current is removed, Neighbour is what RemoveCurrent should
// return and Left the names that remain.
struct TRemoveCase {
    const char* Name;
    int Count;
    int Current;
    int Neighbour;
    std::vector<std::string> Left;
};

TEST_F(DocumentList, RemovingTheCurrentDocumentFreesItAndNamesItsNeighbour) {
    // Neighbour is the index before the removed one, or 0 when the first is removed, or -1 when
    // none is left: removing index 2 of three gives 1.
    const TRemoveCase cases[] = {
        {"first-of-three", 3, 0, 0, {"b", "c"}},
        {"middle-of-three", 3, 1, 0, {"a", "c"}},
        {"last-of-three", 3, 2, 1, {"a", "b"}},
        {"only-one", 1, 0, -1, {}},
    };
    for (const TRemoveCase& row : cases) {
        SCOPED_TRACE(row.Name);
        // The fixture is shared across rows, so each row starts from an empty list.
        List.Clear();
        RegisterNamed(std::vector<QByteArray>(size_t(row.Count)));
        for (int i = 0; i < row.Count; ++i) { // each view state tells its document
            List.Activate(i);
            // Caret 'a' + i is saved as that letter's code, so a's entry becomes "97"; switching
            // to the next document stores it.
            View.Caret = 'a' + i;
        }
        List.Activate(row.Current);
        View.Calls.clear();
        // action
        const int neighbour = List.RemoveCurrent();
        // check
        EXPECT_EQ(neighbour, row.Neighbour);
        EXPECT_EQ(Names(), row.Left);
        // the view lets the document go before it is freed
        EXPECT_EQ(View.Calls, (std::vector<std::string>{
                                  "show none", "free " + std::string(1, char('a' + row.Current))}));
        // No document is current after removal; RemoveCurrent only names the neighbour and does
        // not activate it.
        EXPECT_EQ(List.CurrentIndex(), -1);
        for (int i = 0; i < List.Count(); ++i) // the view states stay with their documents
            EXPECT_EQ(List.ViewState(i), QByteArray::number(int(List.Stream(i)->FileName[0])));
    }
}

TEST_F(DocumentList, ClearingLetsTheViewGoAndFreesEveryDocument) {
    RegisterNamed({"", ""});
    List.Activate(0);
    View.Calls.clear();
    // action
    List.Clear();
    // check
    EXPECT_EQ(View.Shown, nullptr);
    // The view is let go once, then documents are freed in list order.
    EXPECT_EQ(View.Calls, (std::vector<std::string>{"show none", "free a", "free b"}));
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(List.CurrentIndex(), -1);
}

// One common limit: how it is set and read on the list, and how a document holds it.
struct TLimitCase {
    const char* Name;
    void (TDocumentList::*Set)(int);
    int (TDocumentList::*Get)() const;
    int (*Held)(const TStateStream&);
    int Asked;
    int Stored;
};

TEST_F(DocumentList, TheCommonLimitsAreClampedAndReachOpenAndLaterDocuments) {
    const auto history = [](const TStateStream& s) { return s.HistoryLimit(); };
    const auto thresh = [](const TStateStream& s) { return int(s.GroupThresh); };
    // The history limit is raised to at least 10 and the grouping threshold to at least 4, larger
    // values kept: 3 gives 10, -7 gives 4, 300 stays 300.
    const TLimitCase cases[] = {
        {"history-3", &TDocumentList::SetHistoryLimit, &TDocumentList::HistoryLimit, history, 3,
         10},
        {"history-10", &TDocumentList::SetHistoryLimit, &TDocumentList::HistoryLimit, history, 10,
         10},
        {"history-500", &TDocumentList::SetHistoryLimit, &TDocumentList::HistoryLimit, history, 500,
         500},
        {"thresh-0", &TDocumentList::SetGroupThresh, &TDocumentList::GroupThresh, thresh, 0, 4},
        {"thresh-negative", &TDocumentList::SetGroupThresh, &TDocumentList::GroupThresh, thresh, -7,
         4},
        {"thresh-4", &TDocumentList::SetGroupThresh, &TDocumentList::GroupThresh, thresh, 4, 4},
        {"thresh-300", &TDocumentList::SetGroupThresh, &TDocumentList::GroupThresh, thresh, 300,
         300},
    };
    // One document exists before any row, and each row adds one, so every row checks documents
    // opened both before and after its setting.
    RegisterNamed({""});
    for (const TLimitCase& row : cases) {
        SCOPED_TRACE(row.Name);
        // action: one document open before, one registered after
        (List.*row.Set)(row.Asked);
        RegisterNamed({""});
        // check
        EXPECT_EQ((List.*row.Get)(), row.Stored);
        for (int i = 0; i < List.Count(); ++i)
            EXPECT_EQ(row.Held(*List.Stream(i)), row.Stored);
    }
}

// IsOpen ignores case, but a longer name such as ".bin2" is not a match.
TEST_F(DocumentList, AFileIsOpenWhateverTheCaseOfItsName) {
    List.Register(std::make_unique<TStateMemoryStream>(), "/data/Dump.BIN");
    EXPECT_TRUE(List.IsOpen("/data/Dump.BIN"));
    EXPECT_TRUE(List.IsOpen("/DATA/dump.bin"));
    EXPECT_FALSE(List.IsOpen("/data/dump.bin2"));
}

} // namespace
} // namespace octaro
