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

int64_t AllocatedBytes(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? int64_t(st.st_blocks) * 512 : -1;
}

// A 64 MiB image holding 8 KiB of data at 1 MiB, and a hard link to it when `linked` (which
// makes the save write into the file itself).
std::string MakeImage(TTempDir& dir, bool sparse, bool linked) {
    const std::string path = dir.File("image.bin");
    const int64_t size = int64_t(64) << 20;
    const TBytes data = RandomBytes(8192, 5);
    if (sparse) {
        EXPECT_TRUE(WriteSparseFile(path, size, 1 << 20, data));
    } else {
        TBytes bytes(size_t(size), 0);
        std::copy(data.begin(), data.end(), bytes.begin() + (1 << 20));
        WriteFileBytes(path, bytes);
    }
    if (linked) EXPECT_EQ(link(path.c_str(), dir.File("link.bin").c_str()), 0);
    return path;
}

struct THolesCase {
    const char* Name;
    bool Sparse, Linked;
};

class SavingImages : public ::testing::TestWithParam<THolesCase> {
protected:
    TTempDir Dir;
};

// A memory document saved over an image with holes keeps its runs of zeros as holes, by the
// renamed way and into the file itself; over a file without holes, every byte is written.
TEST_P(SavingImages, HolesStayHolesOnlyWhereTheFileHadThem) {
    const THolesCase& c = GetParam();
    const std::string path = MakeImage(Dir, c.Sparse, c.Linked);
    TStateMemoryStream stream;
    stream.LoadFromFile(path);
    TBytes expected = ReadFileBytes(path);
    const uint8_t mark = 0x5A;
    stream.SetPos(40 << 20); // a byte in the middle of a hole
    stream.Overwrite(&mark, 1, true);
    expected[40 << 20] = mark;

    stream.SaveToFile(path);

    EXPECT_EQ(ReadFileBytes(path), expected);
    if (c.Sparse)
        EXPECT_LT(AllocatedBytes(path), 1 << 20);
    else
        EXPECT_GE(AllocatedBytes(path), int64_t(64) << 20);
    EXPECT_EQ(FolderEntries(Dir.Path()).size(), c.Linked ? 2u : 1u); // no backup left behind
}

INSTANTIATE_TEST_SUITE_P(Cases, SavingImages,
                         ::testing::Values(THolesCase{"SparseRenamed", true, false},
                                           THolesCase{"SparseInPlace", true, true},
                                           THolesCase{"Dense", false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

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
    std::string symbolic = Dir.File("symbolic.bin");
    ASSERT_EQ(symlink(target.c_str(), symbolic.c_str()), 0);
    std::string hard = Dir.File("hard.bin");
    ASSERT_EQ(link(target.c_str(), hard.c_str()), 0);
    struct stat before {};
    ASSERT_EQ(stat(target.c_str(), &before), 0);
    TStateMemoryStream stream;
    const TBytes fresh = {9, 8, 7, 6};
    stream.Write(fresh.data(), 4);
    // action
    stream.SaveToFile(symbolic);
    // check
    struct stat st {};
    ASSERT_EQ(lstat(symbolic.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadFileBytes(target), fresh);
    EXPECT_EQ(ReadFileBytes(hard), fresh) << "the hard link was split from the file";
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(st.st_ino, before.st_ino);
    EXPECT_EQ(st.st_nlink, 2u);
    EXPECT_EQ(FolderEntries(Dir.Path()).size(), 3u); // no backup left behind
}

// Another document holds the file: the save goes into the file it holds, not into a new file
// that leaves it writing into an unlinked one.
TEST_F(SaveLoad, AnotherDocumentOnTheFileSeesTheSave) {
    std::string target = Dir.File("target.bin");
    WriteFileBytes(target, RandomBytes(5000, 11));
    TStateFileStream other(target);
    ASSERT_TRUE(other.IsOpen());
    TStateMemoryStream stream;
    const TBytes fresh = RandomBytes(300, 12);
    stream.Write(fresh.data(), int32_t(fresh.size()));
    // action
    stream.SaveToFile(target);
    // check
    EXPECT_EQ(ReadAll(other), fresh);
    const uint8_t mark = 0xEE;
    other.SetPos(0);
    other.Overwrite(&mark, 1, true);
    EXPECT_EQ(ReadFileBytes(target)[0], mark) << "the other document writes into a lost file";
}

// As root the save can give the file back to its owner; another user saving a file it may write
// but does not own writes into the file itself. Either way owner and group stay.
TEST_F(SaveLoad, SavingKeepsOwnerAndGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a file owned by another user";
    std::string target = Dir.File("target.bin");
    WriteFileBytes(target, {1, 2, 3});
    ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
    TStateMemoryStream stream;
    const TBytes fresh = {4, 5};
    stream.Write(fresh.data(), 2);
    stream.SaveToFile(target);
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(ReadFileBytes(target), fresh);
}

// A writable file in a folder that refuses new files is saved in place.
TEST_F(SaveLoad, AWritableFileInAReadOnlyFolderIsSaved) {
    std::string folder = Dir.File("readonly");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    std::string target = folder + "/target.bin";
    WriteFileBytes(target, RandomBytes(2000, 13));
    chmod(Dir.Path().c_str(), 0755);
    chmod(target.c_str(), 0666);
    chmod(folder.c_str(), 0555);
    const TBytes fresh = RandomBytes(700, 14);
    int status = InChildProcess([&] {
        // root may write into any folder: save as an ordinary user
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 9;
        TStateMemoryStream stream;
        stream.Write(fresh.data(), int32_t(fresh.size()));
        try {
            stream.SaveToFile(target);
        } catch (const EFileStreamError&) {
            return 1;
        }
        return 0;
    });
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFileBytes(target), fresh);
    EXPECT_EQ(FolderEntries(folder).size(), 1u);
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

// The child can write no more than 64 KiB per file: a save of 1 MiB runs out of room. Through a
// renamed file or into the file itself (a hard link makes the save go in place), the old content
// stays and nothing is left behind.
TEST_F(SaveLoad, AFullDiskLeavesTheOldFileWhole) {
    for (bool linked : {false, true}) {
        TTempDir dir;
        std::string target = dir.File("target.bin");
        const TBytes old = RandomBytes(1000, 5);
        WriteFileBytes(target, old);
        std::string hard = dir.File("hard.bin");
        if (linked) {
            ASSERT_EQ(link(target.c_str(), hard.c_str()), 0);
        }
        int status = InChildWithFileSizeLimit(65536, [&] {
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
        EXPECT_EQ(status, 0) << "the failed save was not reported, linked " << linked;
        EXPECT_EQ(ReadFileBytes(target), old) << "linked " << linked;
        if (linked) {
            EXPECT_EQ(ReadFileBytes(hard), old);
        }
        EXPECT_EQ(FolderEntries(dir.Path()).size(), linked ? 2u : 1u) << "linked " << linked;
    }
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
