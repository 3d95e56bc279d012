// What only a file document does: in-place insert and delete, the file's share and access
// modes, positions past the end, and files past 4 GiB.
#include "StreamKinds.h"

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
    EXPECT_TRUE(stream.IsModified()); // the record pair stays
    EXPECT_EQ(stream.Insert(&b, 1, false), 0);
    stream.SetPos(4);
    EXPECT_EQ(stream.Delete(1, false), 0);
    EXPECT_EQ(ReadFileBytes(path), Counting(16));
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

} // namespace
} // namespace octaro::test
