// Share modes: a second open that Windows would refuse is refused, in one process and across two.
#include "platform/File.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace octaro {
namespace {

// Short aliases for the access and share flags, so each table row fits on one line; RW and SRW are
// the bitwise unions of the two flags.
constexpr uint32_t R = GENERIC_READ, W = GENERIC_WRITE, RW = R | W;
constexpr uint32_t SR = FILE_SHARE_READ, SW = FILE_SHARE_WRITE, SRW = SR | SW;

// One row of the share table: the access and share mask of the first open, those of the second
// open, and whether the second open must succeed. The rows follow one rule: the second open
// succeeds only if the first shares every access the second asks for and the second shares every
// access the first holds. For example, "second-denies-write-first-writes" fails because the first
// holds write while the second shares only read.
struct TShareCase {
    const char* Name;
    uint32_t FirstAccess, FirstShare;
    uint32_t SecondAccess, SecondShare;
    bool SecondOpens;
};

const TShareCase kCases[] = {
    {"both-share-everything", RW, SRW, RW, SRW, true},
    {"readers-sharing-reads", R, SR, R, SR, true},
    {"first-denies-read", R, 0, R, SRW, false},
    {"first-denies-write-second-writes", R, SR, RW, SRW, false},
    {"first-denies-write-second-reads", R, SR, R, SRW, true},
    {"second-denies-read-first-reads", R, SRW, R, SW, false},
    {"second-denies-write-first-writes", RW, SRW, R, SR, false},
    {"second-denies-write-first-only-reads", R, SRW, R, SR, true},
    {"writer-alone-shares-write", W, SW, W, SW, true},
    {"writer-then-reader-not-shared", W, SW, R, SRW, false},
};

class FileShare : public ::testing::TestWithParam<TShareCase> {
protected:
    // Writes a four-byte file whose name carries the process id, so parallel test binaries each
    // get their own file; every case opens it with OpenExisting, so the file must exist before the
    // test body runs.
    void SetUp() override {
        Path = (std::filesystem::temp_directory_path() /
                ("octaro-share-" + std::to_string(getpid()) + ".bin"))
                   .string();
        FILE* f = std::fopen(Path.c_str(), "wb");
        std::fputs("data", f);
        std::fclose(f);
    }
    void TearDown() override { std::remove(Path.c_str()); }
    std::string Path;
};

// Checks the second open against the row, checks the error code when the row expects a refusal,
// and checks that the refusal lasts only while the first handle is open.
TEST_P(FileShare, InOneProcess) {
    const TShareCase& c = GetParam();
    TFile first = TFile::Open(Path, c.FirstAccess, c.FirstShare, TDisposition::OpenExisting);
    ASSERT_TRUE(first.IsValid());
    // Filled through the optional out-parameter; it is checked only on refusal, because its value
    // after a successful open is not asserted.
    int error = 0;
    TFile second =
        TFile::Open(Path, c.SecondAccess, c.SecondShare, TDisposition::OpenExisting, &error);
    EXPECT_EQ(second.IsValid(), c.SecondOpens);
    if (!c.SecondOpens) {
        EXPECT_EQ(error, kSharingViolation);
    }
    // once the first handle is gone, the second always opens
    first.Close();
    // The second handle is closed as well, so the reopen below is the only open handle and the
    // row's own second open cannot take part in the result.
    second.Close();
    EXPECT_TRUE(
        TFile::Open(Path, c.SecondAccess, c.SecondShare, TDisposition::OpenExisting).IsValid());
}

// The parent holds the first handle while a forked child tries the second open, so the share rule
// must hold between processes too. The child reports through its exit status: 1 means its open
// succeeded and 0 means it was refused.
TEST_P(FileShare, AcrossProcesses) {
    const TShareCase& c = GetParam();
    TFile first = TFile::Open(Path, c.FirstAccess, c.FirstShare, TDisposition::OpenExisting);
    ASSERT_TRUE(first.IsValid());
    pid_t child = fork();
    if (child == 0) {
        TFile second = TFile::Open(Path, c.SecondAccess, c.SecondShare, TDisposition::OpenExisting);
        // _exit ends the child at once, so it never returns into the test framework to run
        // TearDown or report results a second time.
        _exit(second.IsValid() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Without this check, a child killed by a signal would have its status read as if it had
    // exited with a code.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status) == 1, c.SecondOpens);
}

// gtest parameter names allow only letters, digits and underscores, so hyphens become underscores;
// for example, "first-denies-read" becomes "first_denies_read".
INSTANTIATE_TEST_SUITE_P(Table, FileShare, ::testing::ValuesIn(kCases), [](const auto& row) {
    std::string name = row.param.Name;
    for (char& ch : name)
        if (ch == '-') ch = '_';
    return name;
});

TEST(File, CreateAlwaysEmptiesOnlyWhenSharingAllows) {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("octaro-create-" + std::to_string(getpid()) + ".bin"))
                           .string();
    {
        // Share mask 0, so any later open of this path conflicts while this handle lives.
        TFile file = TFile::Open(path, RW, 0, TDisposition::CreateAlways);
        ASSERT_TRUE(file.IsValid());
        file.WriteAt(0, "abcdef", 6);
        // a refused CreateAlways must not empty the file under its owner
        EXPECT_FALSE(TFile::Open(path, RW, SRW, TDisposition::CreateAlways).IsValid());
        // A size still of 6 shows that the refused CreateAlways truncated nothing.
        EXPECT_EQ(file.Size(), 6);
    }
    // The scope has closed the handle, so no sharing conflict is left; CreateNew fails only
    // because the file already exists.
    EXPECT_FALSE(TFile::Open(path, RW, SRW, TDisposition::CreateNew).IsValid());
    // TruncateExisting empties the six bytes left from the first scope.
    TFile again = TFile::Open(path, RW, SRW, TDisposition::TruncateExisting);
    EXPECT_EQ(again.Size(), 0);
    int error = 0;
    EXPECT_FALSE(TFile::Open(path + ".none", R, SRW, TDisposition::OpenExisting, &error).IsValid());
    EXPECT_EQ(error, ENOENT);
    std::remove(path.c_str());
}

// ReadAt and WriteAt return the number of bytes moved. A write-only handle reads 0 bytes, and a
// read-only handle writes 0 bytes and cannot resize.
TEST(File, AccessModesLimitTransfers) {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("octaro-access-" + std::to_string(getpid()) + ".bin"))
                           .string();
    TFile writer = TFile::Open(path, W, SRW, TDisposition::CreateAlways);
    char buffer[4] = {};
    EXPECT_EQ(writer.WriteAt(0, "wxyz", 4), 4);
    EXPECT_EQ(writer.ReadAt(0, buffer, 4), 0);
    TFile reader = TFile::Open(path, R, SRW, TDisposition::OpenExisting);
    EXPECT_EQ(reader.ReadAt(0, buffer, 4), 4);
    EXPECT_EQ(reader.WriteAt(0, "abcd", 4), 0);
    EXPECT_FALSE(reader.Resize(0));
    std::remove(path.c_str());
}

} // namespace
} // namespace octaro
