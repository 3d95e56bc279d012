// Saving and loading documents through files: a failed save leaves the old file whole.
#include "StreamKinds.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace octaro::test {
namespace {

class SaveLoad : public ::testing::Test {
protected:
    TTempDir Dir;
};

TEST_F(SaveLoad, MemoryDocumentRoundTrip) {
    TBytes bytes = RandomBytes(100000, 3);
    std::string path = Dir.File("in.bin");
    WriteFileBytes(path, bytes);
    TStateMemoryStream stream;
    stream.LoadFromFile(path);
    EXPECT_EQ(stream.GetPos(), 100000);
    EXPECT_EQ(ReadAll(stream), bytes);
    uint8_t b = 0x42;
    stream.SetPos(10);
    stream.Overwrite(&b, 1, true);
    std::string out = Dir.File("out.bin");
    stream.SaveToFile(out);
    bytes[10] = 0x42;
    EXPECT_EQ(ReadFileBytes(out), bytes);
    EXPECT_EQ(stream.UndoList().Count(), 1);         // saving leaves the journal alone
    EXPECT_EQ(FolderEntries(Dir.Path()).size(), 2u); // no temporary file left behind
}

TEST_F(SaveLoad, OpeningAMissingFileRaises) {
    TStateMemoryStream stream;
    try {
        stream.LoadFromFile(Dir.File("missing.bin"));
        FAIL() << "no exception";
    } catch (const EFileStreamError& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot open file"), std::string::npos);
    }
}

TEST_F(SaveLoad, SavingOverAFileKeepsItsPermissionsAndLinks) {
    std::string target = Dir.File("target.bin");
    WriteFileBytes(target, {1, 2, 3});
    chmod(target.c_str(), 0640);
    std::string link = Dir.File("link.bin");
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    TStateMemoryStream stream;
    const TBytes fresh = {9, 8, 7, 6};
    stream.Write(fresh.data(), 4);
    // action
    stream.SaveToFile(link);
    // check
    struct stat st {};
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadFileBytes(target), fresh);
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(SaveLoad, AnUnreadableSourceLeavesTheOldFileWhole) {
    std::string source = Dir.File("source.bin");
    WriteFileBytes(source, RandomBytes(5000, 4));
    std::string target = Dir.File("target.bin");
    const TBytes old = {1, 2, 3, 4};
    WriteFileBytes(target, old);
    TStateFileStream stream;
    stream.Reopen(source, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE); // cannot read
    ASSERT_TRUE(stream.IsOpen());
    EXPECT_THROW(stream.SaveToFile(target), EFileStreamError);
    EXPECT_EQ(ReadFileBytes(target), old);
    EXPECT_EQ(FolderEntries(Dir.Path()).size(), 2u);
}

TEST_F(SaveLoad, AFullDiskLeavesTheOldFileWhole) {
    std::string target = Dir.File("target.bin");
    const TBytes old = RandomBytes(1000, 5);
    WriteFileBytes(target, old);
    // the child can write no more than 64 KiB per file: a save of 1 MiB runs out of room
    int status = InChildProcess([&] {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {
            65536, 65536
        };
        setrlimit(RLIMIT_FSIZE, &limit);
        TStateMemoryStream stream;
        TBytes big = RandomBytes(1 << 20, 6);
        stream.Write(big.data(), int32_t(big.size()));
        try {
            stream.SaveToFile(target);
        } catch (const EFileStreamError&) {
            return 0;
        }
        return 1;
    });
    EXPECT_EQ(status, 0) << "the failed save was not reported";
    EXPECT_EQ(ReadFileBytes(target), old);
    EXPECT_EQ(FolderEntries(Dir.Path()).size(), 1u);
}

TEST_F(SaveLoad, SavingIsRefusedWhileAnotherHandleDeniesWriting) {
    std::string target = Dir.File("target.bin");
    const TBytes old = {5, 5, 5};
    WriteFileBytes(target, old);
    TFile holder = TFile::Open(target, GENERIC_READ, FILE_SHARE_READ, TDisposition::OpenExisting);
    ASSERT_TRUE(holder.IsValid());
    TStateMemoryStream stream;
    uint8_t b = 1;
    stream.Write(&b, 1);
    EXPECT_THROW(stream.SaveToFile(target), EFileStreamError);
    EXPECT_EQ(ReadFileBytes(target), old);
}

TEST_F(SaveLoad, FileDocumentSavesOntoItsOwnPath) {
    // "save as" onto the document's own file: the content is read before the file is replaced
    std::string path = Dir.File("doc.bin");
    TBytes bytes = RandomBytes(10000, 8);
    WriteFileBytes(path, bytes);
    TStateFileStream stream(path);
    stream.SaveToFile(path);
    stream.Reopen(path, stream.Access(), stream.ShareMode());
    EXPECT_EQ(ReadAll(stream), bytes);
    EXPECT_EQ(ReadFileBytes(path), bytes);
}

} // namespace
} // namespace octaro::test
