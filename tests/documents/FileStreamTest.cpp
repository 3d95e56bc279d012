// What only a file document does: in-place insert and delete, the file's share and access
// modes, positions past the end, and files past 4 GiB.
#include "StreamKinds.h"

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace octaro::test {
namespace {

TBytes Counting(size_t count) {
    TBytes bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = uint8_t(i);
    return bytes;
}

class FileStream : public ::testing::Test {
protected:
    std::string MakeFile(const TBytes& bytes, const std::string& name = "doc.bin") {
        std::string path = Dir.File(name);
        WriteFileBytes(path, bytes);
        return path;
    }
    TTempDir Dir;
};

TEST_F(FileStream, DeleteInPlaceEndsAtTheEnd) {
    std::string path = MakeFile(Counting(20));
    TStateFileStream stream(path);
    stream.SetPos(10);
    EXPECT_EQ(stream.Delete(3, true), 3);
    EXPECT_EQ(stream.GetPos(), 17);
    TBytes expected = Counting(20);
    expected.erase(expected.begin() + 10, expected.begin() + 13);
    EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST_F(FileStream, InsertInPlaceEndsAfterTheInsertedBytes) {
    std::string path = MakeFile(Counting(5));
    TStateFileStream stream(path);
    const TBytes two = {0xAA, 0xBB};
    EXPECT_EQ(stream.Insert(two.data(), 2, true), 2);
    EXPECT_EQ(stream.GetPos(), 2);
    EXPECT_EQ(ReadFileBytes(path), (TBytes{0xAA, 0xBB, 0, 1, 2, 3, 4}));
}

TEST_F(FileStream, InsertShiftsATailLargerThanOneChunk) {
    TBytes bytes = RandomBytes((3 << 20) + 123, 9);
    std::string path = MakeFile(bytes);
    TStateFileStream stream(path);
    stream.SetPos(77);
    const TBytes block = RandomBytes(1000, 10);
    stream.Insert(block.data(), 1000, true);
    TBytes expected = bytes;
    expected.insert(expected.begin() + 77, block.begin(), block.end());
    EXPECT_EQ(ReadFileBytes(path), expected);
    stream.Undo(); // the base is the insert itself: nothing to undo
    stream.SetPos(77);
    stream.Delete(1000, true);
    EXPECT_EQ(ReadFileBytes(path), bytes);
}

TEST_F(FileStream, PositionMayStandPastTheEndButNotBeforeTheStart) {
    std::string path = MakeFile(Counting(10));
    TStateFileStream stream(path);
    EXPECT_EQ(stream.SeekState(15, soBeginning, false), 15);
    EXPECT_EQ(stream.GetSize(), 10);
    EXPECT_EQ(stream.SeekState(-20, soCurrent, false), -1); // refused
    EXPECT_EQ(stream.GetPos(), 15);
    uint8_t b = 1;
    EXPECT_EQ(stream.Overwrite(&b, 1, false), 0); // nothing left before the end
}

TEST_F(FileStream, OpenRefusedWhileAnotherProcessDeniesSharing) {
    std::string path = MakeFile(Counting(10));
    int toParent[2], toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    pid_t child = fork();
    if (child == 0) {
        TFile holder = TFile::Open(path, GENERIC_READ, 0, TDisposition::OpenExisting);
        char ready = holder.IsValid() ? 'y' : 'n';
        (void)!write(toParent[1], &ready, 1);
        char wait;
        (void)!read(toChild[0], &wait, 1); // hold the file until told
        _exit(0);
    }
    char ready = 0;
    ASSERT_EQ(read(toParent[0], &ready, 1), 1);
    ASSERT_EQ(ready, 'y');

    TStateFileStream stream(path);
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_EQ(stream.OpenError(), kSharingViolation);
    EXPECT_TRUE(stream.OpenedPath().empty());

    (void)!write(toChild[1], "x", 1);
    int status = 0;
    waitpid(child, &status, 0);
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
        close(fd);
    TStateFileStream again(path);
    EXPECT_TRUE(again.IsOpen());
}

TEST_F(FileStream, ReopenReadOnlyRefusesEditsButJournalsThem) {
    std::string path = MakeFile(Counting(16));
    TStateFileStream stream;
    stream.Reopen(path, GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(stream.IsOpen());
    EXPECT_EQ(stream.OpenedPath(), path);
    EXPECT_FALSE(stream.DirectWrite);
    stream.SeekState(0, soBeginning, true);
    uint8_t b = 0xEE;
    stream.SetPos(4);
    EXPECT_EQ(stream.Overwrite(&b, 1, true), 0);
    EXPECT_EQ(ReadFileBytes(path), Counting(16));
    // a refused edit changed nothing, so nothing is journalled either
    EXPECT_EQ(stream.UndoList().Count(), 1);
    EXPECT_FALSE(stream.IsModified());
    EXPECT_NE(stream.EditError(), 0);
    EXPECT_EQ(stream.Insert(&b, 1, false), 0);
    stream.SetPos(4);
    EXPECT_EQ(stream.Delete(1, false), 0);
    EXPECT_EQ(ReadFileBytes(path), Counting(16));
}

TEST_F(FileStream, ReopenTakesTheNameItHasOpened) {
    std::string path = MakeFile(Counting(16));
    TStateFileStream stream(path);
    stream.Reopen(stream.OpenedPath(), GENERIC_READ, FILE_SHARE_READ);
    EXPECT_TRUE(stream.IsOpen());
    EXPECT_EQ(stream.OpenedPath(), path);
}

TEST_F(FileStream, ReopenWritableWritesDirectly) {
    std::string path = MakeFile(Counting(16));
    TStateFileStream stream;
    stream.Reopen(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ);
    EXPECT_TRUE(stream.DirectWrite);
    stream.SeekState(0, soBeginning, true);
    uint8_t b = 0xEE;
    stream.Overwrite(&b, 1, true);
    EXPECT_EQ(ReadFileBytes(path)[0], 0xEE);
    EXPECT_FALSE(stream.IsModified());
    TStateStreamInfos infos;
    stream.GetInfos(infos);
    EXPECT_EQ(infos.Description, "file directly read/written from disk");
    EXPECT_TRUE(infos.Flag);
    // denied writing to others, so a second writer is refused
    TStateFileStream second(path);
    EXPECT_FALSE(second.IsOpen());
}

TEST_F(FileStream, CreateNewEmptiesAndKeepsItsShareMode) {
    std::string path = MakeFile(Counting(16));
    TStateFileStream stream;
    stream.CreateNew(path, FILE_SHARE_READ);
    ASSERT_TRUE(stream.IsOpen());
    EXPECT_EQ(stream.GetSize(), 0);
    EXPECT_EQ(stream.ShareMode(), uint32_t(FILE_SHARE_READ));
    EXPECT_EQ(stream.Access(), GENERIC_READ | GENERIC_WRITE);
    EXPECT_FALSE(stream.DirectWrite);
    // the way "save as" continues: reopen the new file with the same modes
    std::string other = Dir.File("copy.bin");
    const TBytes b = {1, 2, 3};
    stream.Insert(b.data(), 3, false);
    stream.SaveToFile(other);
    stream.Reopen(other, stream.Access(), stream.ShareMode());
    EXPECT_TRUE(stream.IsOpen());
    EXPECT_EQ(ReadAll(stream), b);
}

TEST_F(FileStream, FilesPast4GiBOpenReadAndEditAtTheirEnd) {
    std::string path = Dir.File("sparse.bin");
    const int64_t size = int64_t(5) << 30;
    {
        TFile file = TFile::Open(path, GENERIC_READ | GENERIC_WRITE, 0, TDisposition::CreateAlways);
        ASSERT_TRUE(file.Resize(size));
    }
    TStateFileStream stream(path);
    ASSERT_TRUE(stream.IsOpen());
    EXPECT_EQ(stream.GetSize(), size);
    EXPECT_EQ(stream.SeekState(-4, soEnd, true), size - 4);
    const TBytes marks = {0xDE, 0xAD, 0xBE, 0xEF};
    EXPECT_EQ(stream.Overwrite(marks.data(), 4, true), 4);
    EXPECT_EQ(ReadAt(stream, size - 4, 4), marks);
    // insert near the end shifts only the short tail
    stream.SetPos(size - 2);
    uint8_t b = 0x42;
    EXPECT_EQ(stream.Insert(&b, 1, true), 1);
    EXPECT_EQ(stream.GetSize(), size + 1);
    EXPECT_EQ(ReadAt(stream, size - 4, 5), (TBytes{0xDE, 0xAD, 0x42, 0xBE, 0xEF}));
    stream.SetPos(size - 100);
    EXPECT_EQ(stream.FindForward(marks.data(), 2, false, 0, -1), size - 4);
    stream.Undo();
    EXPECT_EQ(stream.GetSize(), size);
    EXPECT_EQ(stream.GetPos(), size);
}

// Another program shortened the file under the caret: edits there change nothing and journal
// nothing, and counts never turn negative.
TEST_F(FileStream, EditsPastTheEndOfAShortenedFileChangeNothing) {
    std::string path = MakeFile(Counting(100));
    TStateFileStream stream(path);
    stream.SetPos(90);
    ASSERT_EQ(truncate(path.c_str(), 40), 0);
    const TBytes two = {0xE1, 0xE2};
    // action
    EXPECT_EQ(stream.Overwrite(two.data(), 2, true), 0);
    EXPECT_EQ(stream.Delete(2, true), 0);
    EXPECT_EQ(stream.Insert(two.data(), 2, true), 0);
    // check
    EXPECT_EQ(stream.UndoList().Count(), 0);
    EXPECT_EQ(ReadFileBytes(path), Counting(40));
}

// A disk that refuses one write, or every write from some point on, after `budget` bytes; a
// refused write may still have written part of itself, as a full disk does.
class TFailingDiskStream : public TStateFileStream {
public:
    using TStateFileStream::TStateFileStream;
    int64_t Budget = INT64_MAX;
    bool FailForGood = false;

protected:
    int64_t WriteAt(int64_t pos, const void* buffer, size_t count) override {
        if (Budget >= int64_t(count)) {
            Budget -= int64_t(count);
            return TStateFileStream::WriteAt(pos, buffer, count);
        }
        size_t part = count / 2; // more than the shift: it reaches the chunk's own source
        TStateFileStream::WriteAt(pos, buffer, part);
        Budget = FailForGood ? 0 : INT64_MAX;
        errno = ENOSPC;
        return int64_t(part);
    }
};

struct TRefusedEditCase {
    const char* Name;
    bool Insert;
    int64_t Budget; // bytes written before the disk refuses
};

// The shift of the tail fails part of the way: the file is put back byte for byte, the journal
// keeps no row for the edit, and the stream tells what went wrong.
TEST_F(FileStream, AnEditTheDiskRefusesMidwayLeavesFileAndJournalAsTheyWere) {
    const int64_t mib = 1 << 20;
    const TRefusedEditCase cases[] = {
        {"insert-first-chunk", true, 0},
        {"insert-third-chunk", true, 2 * mib + 100},
        {"insert-the-new-bytes", true, 3 * mib + 123 - 77}, // the whole tail moved
        {"delete-first-chunk", false, 10},
        {"delete-second-chunk", false, mib + 5},
        {"delete-last-chunk", false, 2 * mib + 10},
    };
    const TBytes bytes = RandomBytes((3 << 20) + 123, 21);
    const TBytes block = RandomBytes(1000, 22);
    for (const TRefusedEditCase& c : cases) {
        std::string path = MakeFile(bytes, std::string(c.Name) + ".bin");
        TFailingDiskStream stream(path);
        stream.SeekState(77, soBeginning, true);
        stream.Budget = c.Budget;
        // action
        int32_t done =
            c.Insert ? stream.Insert(block.data(), 1000, true) : stream.Delete(1000, true);
        // check
        EXPECT_EQ(done, 0) << c.Name;
        EXPECT_EQ(ReadFileBytes(path), bytes) << c.Name;
        EXPECT_EQ(stream.UndoList().Count(), 1) << c.Name << ": a row for an edit not made";
        EXPECT_EQ(stream.EditError(), ENOSPC) << c.Name;
        EXPECT_FALSE(stream.Damaged()) << c.Name;
    }
}

TEST_F(FileStream, AFileThatCannotBePutBackIsReportedDamaged) {
    const TBytes bytes = RandomBytes((2 << 20) + 5, 23);
    std::string path = MakeFile(bytes);
    TFailingDiskStream stream(path);
    stream.SetPos(10);
    stream.Budget = (1 << 20) + 10;
    stream.FailForGood = true;
    EXPECT_EQ(stream.Delete(100, true), 0);
    EXPECT_TRUE(stream.Damaged());
    EXPECT_EQ(stream.UndoList().Count(), 0);
}

// A real limit on the file's size: the insert is refused before a byte moves.
TEST_F(FileStream, AnInsertPastTheFileSizeLimitIsRefusedWhole) {
    const TBytes bytes = RandomBytes(60000, 24);
    std::string path = MakeFile(bytes);
    int status = InChildWithFileSizeLimit(65536, [&] {
        TStateFileStream stream(path);
        stream.SetPos(100);
        TBytes block = RandomBytes(10000, 25);
        if (stream.Insert(block.data(), 10000, true) != 0) return 1;
        if (stream.UndoList().Count() != 0) return 2;
        if (stream.EditError() != EFBIG) return 3;
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFileBytes(path), bytes);
}

} // namespace
} // namespace octaro::test
