// One instance per executable image: the name from the image's checksum, and the lock refused to
// a second process while the first holds it, however the first one ends.
#include "platform/SingleInstance.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace octaro {
namespace {

namespace fs = std::filesystem;

TEST(InstanceName, ChecksumOfAKnownString) {
    EXPECT_EQ(JamCrc("123456789", 9), 0x340BC6D9u);
    EXPECT_EQ(JamCrc("", 0), 0xFFFFFFFFu);
}

TEST(InstanceName, EightUpperCaseDigits) {
    EXPECT_EQ(InstanceName(0x340BC6D9), "app - 340BC6D9");
    EXPECT_EQ(InstanceName(0xABu), "app - 000000AB");
}

class InstanceLock : public ::testing::Test {
protected:
    void SetUp() override {
        Folder = fs::temp_directory_path() / ("octaro-instance-" + std::to_string(getpid()));
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    std::string WriteFile(const std::string& name, const std::vector<char>& bytes) {
        const fs::path path = Folder / name;
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return path.string();
    }

    // Whether a fresh process could take the lock of `name` now.
    bool ChildAcquires(const std::string& name) {
        const pid_t child = fork();
        if (child == 0) {
            TSingleInstance instance(name, Folder.string());
            _exit(instance.TryAcquire() && instance.Held() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    fs::path Folder;
};

TEST_F(InstanceLock, FileChecksumSpansReadChunks) {
    std::vector<char> bytes(300000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    EXPECT_EQ(FileJamCrc(WriteFile("image", bytes)), 0x47DA35C1u);
    EXPECT_EQ(FileJamCrc((Folder / "missing").string()), std::nullopt);
}

TEST_F(InstanceLock, SecondProcessRefusedUntilTheFirstReleases) {
    const std::string name = InstanceName(0x340BC6D9);
    {
        TSingleInstance first(name, Folder.string());
        ASSERT_TRUE(first.TryAcquire());
        ASSERT_TRUE(first.Held());
        EXPECT_FALSE(ChildAcquires(name));
    }
    EXPECT_TRUE(ChildAcquires(name));
}

TEST_F(InstanceLock, ReleasedWhenTheHolderDies) {
    const std::string name = InstanceName(1);
    int go[2], ready[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        close(go[1]); // the read below ends when the parent closes its end
        auto* instance = new TSingleInstance(name, Folder.string()); // never destroyed
        char byte = instance->TryAcquire() && instance->Held() ? 'y' : 'n';
        (void)!write(ready[1], &byte, 1);
        (void)!read(go[0], &byte, 1);
        _exit(0);
    }
    close(go[0]);
    close(ready[1]);
    char byte = 0;
    const bool childHolds = read(ready[0], &byte, 1) == 1 && byte == 'y';
    TSingleInstance second(name, Folder.string());
    const bool refusedMeanwhile = !second.TryAcquire();
    // the holder ends without releasing anything
    close(go[1]);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(childHolds);
    EXPECT_TRUE(refusedMeanwhile);
    EXPECT_TRUE(second.TryAcquire());
    EXPECT_TRUE(second.Held());
    close(ready[0]);
}

TEST_F(InstanceLock, ImagesWithDifferentBytesRunSideBySide) {
    const auto first = FileJamCrc(WriteFile("octaro", {'E', 'L', 'F', '1'}));
    const auto copy = FileJamCrc(WriteFile("octaro-copy", {'E', 'L', 'F', '2'}));
    ASSERT_TRUE(first && copy);
    ASSERT_NE(InstanceName(*first), InstanceName(*copy));
    TSingleInstance a(InstanceName(*first), Folder.string());
    TSingleInstance b(InstanceName(*copy), Folder.string());
    EXPECT_TRUE(a.TryAcquire());
    EXPECT_TRUE(b.TryAcquire());
    EXPECT_TRUE(a.Held() && b.Held());
    // the same image a second time is refused, also within one process
    TSingleInstance again(InstanceName(*first), Folder.string());
    EXPECT_FALSE(again.TryAcquire());
}

// The checksum is remembered for the file as it is: read back while the file stays, computed
// again once the file changes, and computed as ever without a folder to remember it in.
TEST_F(InstanceLock, TheChecksumIsRememberedForTheFileAsItIs) {
    const std::string image = WriteFile("image", {'E', 'L', 'F', '1'});
    const fs::path memos = Folder / "memos";
    fs::create_directory(memos);
    const auto real = FileJamCrc(image);

    EXPECT_EQ(RememberedFileJamCrc(image, memos.string()), real);
    ASSERT_EQ(std::distance(fs::directory_iterator(memos), fs::directory_iterator()), 1);
    const fs::path memo = fs::directory_iterator(memos)->path();
    std::ofstream(memo) << "0BADF00D\n"; // a value only the memo can give
    EXPECT_EQ(RememberedFileJamCrc(image, memos.string()), 0x0BADF00Du);
    WriteFile("image", {'E', 'L', 'F', '2', '!'}); // another build in its place
    EXPECT_EQ(RememberedFileJamCrc(image, memos.string()), FileJamCrc(image));
    EXPECT_NE(FileJamCrc(image), real);
    EXPECT_EQ(RememberedFileJamCrc(image, ""), FileJamCrc(image));
}

TEST_F(InstanceLock, OwnImageNamesTheRunningExecutable) {
    const auto own = OwnInstanceName();
    ASSERT_TRUE(own);
    EXPECT_EQ(*own, InstanceName(*FileJamCrc(fs::read_symlink("/proc/self/exe").string())));
}

TEST_F(InstanceLock, NoLockFolderDoesNotKeepTheProgramFromStarting) {
    TSingleInstance instance("app - 00000000", (Folder / "absent").string());
    EXPECT_TRUE(instance.TryAcquire());
    EXPECT_FALSE(instance.Held());
}

TEST(RuntimeFolder, UserRuntimeFolderElseAPrivateOneUnderTmp) {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string restore = saved ? saved : "";
    setenv("XDG_RUNTIME_DIR", "/run/user/4242", 1);
    EXPECT_EQ(RuntimeFolder(), "/run/user/4242");
    unsetenv("XDG_RUNTIME_DIR");
    const std::string fallback = RuntimeFolder();
    if (saved) setenv("XDG_RUNTIME_DIR", restore.c_str(), 1);
    EXPECT_EQ(fallback, "/tmp/octaro-runtime-" + std::to_string(getuid()));
    const fs::perms perms = fs::status(fallback).permissions();
    EXPECT_EQ(perms & fs::perms::all, fs::perms::owner_all);
}

} // namespace
} // namespace octaro
