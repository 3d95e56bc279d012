// The recent lists: what they accept, where entries go, the limit, and their files.
#include "MRUList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace octaro {
namespace {

QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    // A file that cannot be opened yields a marker that no expected content equals.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    // ASSERT_TRUE in a void helper returns from the helper only; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// a row's name as a test name
template <class TRow>
std::string RowName(const testing::TestParamInfo<TRow>& row) {
    // Test names may not hold dashes, so each one becomes an underscore.
    return QString(row.param.Name).replace('-', '_').toStdString();
}

// One row: steps on a fresh list ("insert:s" at the top, "add:s", "max:n"), then its entries.
struct TEditCase {
    const char* Name;
    QStringList Steps;
    QStringList Expected;
    int Changes; // change events the steps fire
};

QStringList Numbered(int from, int to) {
    QStringList list;
    // Counts up or down and includes both ends: Numbered(11, 2) is text11 down to text2, ten
    // entries.
    for (int i = from, step = from <= to ? 1 : -1; i != to + step; i += step)
        list << "text" + QString::number(i);
    return list;
}

QStringList InsertEach(const QStringList& entries) {
    QStringList steps;
    for (const QString& entry : entries)
        steps << "insert:" + entry;
    return steps;
}

class MRUListEdits : public testing::TestWithParam<TEditCase> {};

TEST_P(MRUListEdits, LeaveTheirEntries) {
    const TEditCase& row = GetParam();
    TMRUList list;
    int changes = 0;
    QObject::connect(&list, &TMRUList::Changed, [&changes] { ++changes; });

    // action
    for (const QString& step : row.Steps) {
        // The text after the first colon. A step with an unknown prefix does nothing.
        const QString value = step.section(':', 1);
        if (step.startsWith("insert:")) list.Insert(0, value);
        if (step.startsWith("add:")) list.Add(value);
        if (step.startsWith("max:")) list.SetMaxCount(value.toInt());
    }

    // check
    EXPECT_EQ(list.Strings(), row.Expected);
    // Duplicates fire no change, as the duplicate row shows with four steps and two events.
    EXPECT_EQ(changes, row.Changes);
    // The limit never goes below zero, even after max:-5.
    EXPECT_GE(list.MaxCount(), 0);
}

// Eleven inserts leave text11 down to text2, so the default limit is 10 and the oldest entry goes
// first.
INSTANTIATE_TEST_SUITE_P(
    Table, MRUListEdits,
    testing::Values(
        TEditCase{"newest-first", {"insert:a", "insert:b"}, {"b", "a"}, 2},
        TEditCase{"add-appends", {"add:a", "add:b"}, {"a", "b"}, 2},
        TEditCase{"duplicate-stays-where-it-is",
                  {"insert:a", "insert:b", "insert:a", "add:b"},
                  {"b", "a"},
                  2},
        TEditCase{"letter-case-makes-another-entry",
                  {"insert:find me", "insert:FIND ME", "insert:Find Me"},
                  {"Find Me", "FIND ME", "find me"},
                  3},
        TEditCase{"eleventh-drops-the-oldest", InsertEach(Numbered(1, 11)), Numbered(11, 2), 11},
        TEditCase{"add-beyond-the-limit-goes-at-once",
                  {"max:2", "add:a", "add:b", "add:c"},
                  {"a", "b"},
                  3},
        TEditCase{
            "lower-limit-cuts-the-tail", {"insert:a", "insert:b", "insert:c", "max:1"}, {"c"}, 4},
        TEditCase{"negative-limit-is-zero", {"max:-5", "insert:a"}, {}, 1}),
    RowName<TEditCase>);

TEST(MRUList, AddTellsWhereTheEntryWent) {
    TMRUList list;
    EXPECT_EQ(list.Add("a"), 0);
    EXPECT_EQ(list.Add("b"), 1);
    // Add gives the index where the entry went, or -1 when the entry is already there.
    EXPECT_EQ(list.Add("a"), -1);
}

// One row: a path, relative to a folder holding the file "Data.bin" and the folder "sub".
struct TFileCase {
    const char* Name;
    QString Path; // "" stays empty
    bool Accepted;
};

class FileMRUListAccepts : public testing::TestWithParam<TFileCase> {};

TEST_P(FileMRUListAccepts, OnlyExistingFiles) {
    const TFileCase& row = GetParam();
    QTemporaryDir dir;
    WriteAll(dir.filePath("Data.bin"), "1");
    QDir(dir.path()).mkdir("sub");
    TFileMRUList list;
    // An empty row stays an empty path instead of becoming a path inside the folder.
    const QString path = row.Path.isEmpty() ? QString() : dir.filePath(row.Path);

    list.Insert(0, path);

    // Only an existing regular file, under its exact letter case, is kept; anything else leaves
    // the list empty.
    EXPECT_EQ(list.Strings(), row.Accepted ? QStringList{path} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Table, FileMRUListAccepts,
                         testing::Values(TFileCase{"existing-file", "Data.bin", true},
                                         TFileCase{"other-letter-case", "data.bin", false},
                                         TFileCase{"missing-file", "gone.bin", false},
                                         TFileCase{"folder", "sub", false},
                                         TFileCase{"empty", "", false}),
                         RowName<TFileCase>);

// One row: the bytes of a searches file, and the list it leaves.
struct TLoadCase {
    const char* Name;
    QByteArray File;
    QStringList Expected;
};

class MRUListLoads : public testing::TestWithParam<TLoadCase> {};

TEST_P(MRUListLoads, TheLinesOfItsFile) {
    const TLoadCase& row = GetParam();
    QTemporaryDir dir;
    const QString fileName = dir.filePath("MostRecentsSearches.txt");
    WriteAll(fileName, row.File);
    TMRUList list;
    // A prior entry, absent from every expected list, shows that loading replaces the list rather
    // than adding to it.
    list.Insert(0, "before");

    ASSERT_TRUE(list.LoadFromFile(fileName));

    EXPECT_EQ(list.Strings(), row.Expected);
}

// Lines may end with CRLF or a bare LF. Later duplicates are dropped, and so are lines past the
// tenth.
INSTANTIATE_TEST_SUITE_P(
    Table, MRUListLoads,
    testing::Values(TLoadCase{"crlf-lines", "one\r\ntwo\r\n", {"one", "two"}},
                    TLoadCase{"last-line-unended", "one\r\ntwo", {"one", "two"}},
                    TLoadCase{"bare-line-feeds", "one\ntwo\n", {"one", "two"}},
                    TLoadCase{"duplicates-dropped", "one\r\ntwo\r\none\r\n", {"one", "two"}},
                    TLoadCase{"empty-file", "", {}},
                    TLoadCase{"beyond-the-limit-dropped",
                              "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n",
                              {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
                    TLoadCase{"accents", "caf\xc3\xa9\r\n", {QString::fromUtf8("caf\xc3\xa9")}}),
    RowName<TLoadCase>);

TEST(MRUListFile, SavedListReadsBackTheSame) {
    QTemporaryDir dir;
    const QString fileName = dir.filePath("MostRecentsSearches.txt");
    TMRUList saved;
    // Add appends, so the file keeps this order.
    for (const char* text : {"41 42", "Find Me", "caf\xc3\xa9"})
        saved.Add(QString::fromUtf8(text));

    ASSERT_TRUE(saved.SaveToFile(fileName));
    TMRUList loaded;
    ASSERT_TRUE(loaded.LoadFromFile(fileName));

    // Saved as UTF-8 with a CRLF after every line, the last one included.
    EXPECT_EQ(ReadAll(fileName), QByteArray("41 42\r\nFind Me\r\ncaf\xc3\xa9\r\n"));
    EXPECT_EQ(loaded.Strings(), saved.Strings());
}

TEST(MRUListFile, DeletedFilesVanishOnLoad) {
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.bin"), deleted = dir.filePath("deleted.bin");
    WriteAll(kept, "1");
    // The files list holds a path that was never written, ahead of the one that exists.
    WriteAll(dir.filePath("MostRecentsFiles.txt"), (deleted + "\r\n" + kept + "\r\n").toUtf8());
    TFileMRUList list;

    ASSERT_TRUE(list.LoadFromFile(dir.filePath("MostRecentsFiles.txt")));

    EXPECT_EQ(list.Strings(), QStringList{kept});
}

TEST(MRUListFile, MissingOrUnreadableFileKeepsTheList) {
    QTemporaryDir dir;
    // A folder with the file's name makes opening fail.
    QDir(dir.path()).mkdir("folder.txt"); // there, but no file to read
    TMRUList list;
    list.Insert(0, "kept");
    QString error;

    // A missing file is no error and changes nothing. An unreadable one returns false and sets the
    // message.
    EXPECT_TRUE(list.LoadFromFile(dir.filePath("missing.txt"), &error));
    EXPECT_FALSE(list.LoadFromFile(dir.filePath("folder.txt"), &error));

    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(list.Strings(), QStringList{"kept"});
}

// Files may grow to `bytes` only, for this process: the disk is full for it.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        // Saves the current limit and the SIGXFSZ handler. Ignoring the signal makes an oversized
        // write fail with an error instead of ending the process.
        getrlimit(RLIMIT_FSIZE, &FSaved);
        FSavedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FSaved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        // Restores the limit and then the handler.
        setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FSavedHandler);
    }

private:
    rlimit FSaved{};
    void (*FSavedHandler)(int) = nullptr;
};

TEST(MRUListFile, FailedWriteLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString fileName = dir.filePath("MostRecentsSearches.txt");
    WriteAll(fileName, "old one\r\nold two\r\n");
    TMRUList list;
    // The two 64-character lines far exceed the 20-byte limit, while the 18-byte old file fits
    // under it.
    list.Add(QString(64, 'x'));
    list.Add(QString(64, 'y'));
    QString error;
    bool saved = true;

    {
        const TFileSizeLimit full(20);
        saved = list.SaveToFile(fileName, &error);
    }

    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(fileName), QByteArray("old one\r\nold two\r\n"));
    // Hidden files are listed too, so a temporary file left over from the save would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"MostRecentsSearches.txt"});
}

} // namespace
} // namespace octaro
