// What only a memory document does: clamped positions, plain writes that grow, its infos and
// large loads straight into its block.
#include "MemoryBlock.h"
#include "StreamKinds.h"
#include "platform/AvailableMemory.h"

#include <cstring>
#include <fstream>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OCTARO_ASAN 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define OCTARO_ASAN 1
#endif

namespace octaro::test {
namespace {

struct TSeekCase {
    const char* Name;
    int64_t Start;
    int64_t Offset;
    uint16_t Origin;
    int64_t Expected;
};

TEST(MemoryStream, SeekStateClampsToTheStream) {
    const TSeekCase cases[] = {
        {"past-the-end-from-end", 0, 5, soEnd, 100}, {"before-the-start", 50, -5, soBeginning, 0},
        {"relative-back", 50, -60, soCurrent, 0},    {"relative-forward", 50, 10, soCurrent, 60},
        {"from-end-back", 0, -30, soEnd, 70},
    };
    TStateMemoryStream stream;
    TBytes bytes(100, 1);
    stream.Write(bytes.data(), 100);
    for (const TSeekCase& c : cases) {
        stream.SetPos(c.Start);
        EXPECT_EQ(stream.SeekState(c.Offset, c.Origin, false), c.Expected) << c.Name;
        EXPECT_EQ(stream.GetPos(), c.Expected) << c.Name;
    }
}

TEST(MemoryStream, WriteGrowsAndJournalsNothing) {
    TStateMemoryStream stream;
    TBytes bytes = RandomBytes(40, 1);
    stream.Write(bytes.data(), 40);
    stream.SetPos(38);
    TBytes ten(10, 0x77);
    EXPECT_EQ(stream.Write(ten.data(), 10), 10);
    EXPECT_EQ(stream.GetSize(), 48);
    EXPECT_EQ(stream.GetPos(), 48);
    EXPECT_EQ(stream.UndoList().Count(), 0);
    EXPECT_FALSE(stream.IsModified());
}

TEST(MemoryStream, SetSizeKeepsThePositionInside) {
    TStateMemoryStream stream;
    TBytes bytes(100, 3);
    stream.Write(bytes.data(), 100);
    stream.SetPos(50);
    stream.SetSize(0);
    EXPECT_EQ(stream.GetPos(), 0);
    EXPECT_EQ(stream.GetSize(), 0);
}

TEST(MemoryStream, DeleteKeepsThePosition) {
    TStateMemoryStream stream;
    TBytes bytes = RandomBytes(20, 2);
    stream.Write(bytes.data(), 20);
    stream.SetPos(10);
    EXPECT_EQ(stream.Delete(3, false), 3);
    EXPECT_EQ(stream.GetPos(), 10);
    EXPECT_EQ(ReadAt(stream, 10, 7), TBytes(bytes.begin() + 13, bytes.end()));
}

TEST(MemoryStream, InfosTellFileFromGeneratedData) {
    TTempDir dir;
    std::string existing = dir.File("present.bin");
    WriteFileBytes(existing, {1, 2, 3});
    const struct {
        std::string FileName;
        const char* Description;
    } cases[] = {
        {"new memory data 1", "memory data"},
        {existing, "file loaded in memory"}, // even a generated document whose alias is a file
    };
    for (const auto& c : cases) {
        TStateMemoryStream stream;
        stream.FileName = c.FileName;
        uint8_t b = 1;
        stream.Write(&b, 1);
        stream.Overwrite(&b, 0, false);
        stream.SetPos(0);
        stream.Overwrite(&b, 1, true);
        TStateStreamInfos infos;
        stream.GetInfos(infos);
        EXPECT_EQ(infos.Description, c.Description) << c.FileName;
        EXPECT_EQ(infos.FileName, c.FileName);
        EXPECT_EQ(infos.Size, 1);
        EXPECT_FALSE(infos.Flag);
        EXPECT_TRUE(infos.Modified);
    }
}

TEST(MemoryStream, EditsCrossTheSwitchToAMappedBlock) {
    // a few MiB moves the block from the heap into its own mapping and back
    TStateMemoryStream stream;
    TBytes start = RandomBytes(1000, 5);
    stream.Write(start.data(), 1000);
    TBytes big = RandomBytes(6 << 20, 6);
    stream.SetPos(500);
    stream.Insert(big.data(), int32_t(big.size()), true);
    EXPECT_EQ(stream.GetSize(), int64_t(1000 + big.size()));
    EXPECT_EQ(ReadAt(stream, 499, 2), (TBytes{start[499], big[0]}));
    EXPECT_EQ(ReadAt(stream, int64_t(500 + big.size()), 1), TBytes{start[500]});
    stream.SetPos(500);
    stream.Delete(int32_t(big.size()), true);
    EXPECT_EQ(ReadAll(stream), start);
}

int64_t MappedBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t pages = 0;
    statm >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

// Limits the process's address space to what it maps now and `beyondMapped` bytes more.
void LimitAddressSpace(int64_t beyondMapped) {
    const int64_t room = MappedBytes() + beyondMapped;
    struct rlimit limit {
        rlim_t(room), rlim_t(room)
    };
    setrlimit(RLIMIT_AS, &limit);
}

// Memory runs out after the journal pair is made but before the block can grow: the insert must
// leave no row behind, or the next Undo deletes bytes that were never inserted.
TEST(MemoryStream, AnInsertThatRunsOutOfMemoryLeavesNoJournalRow) {
#ifdef OCTARO_ASAN
    GTEST_SKIP() << "the sanitizer's allocator does not run out of memory quietly";
#endif
    int status = InChildProcess([] {
        TStateMemoryStream stream;
        const TBytes start = RandomBytes(1000, 7);
        stream.Write(start.data(), 1000);
        stream.SeekState(0, soBeginning, true);
        TBytes big = RandomBytes(64 << 20, 8);
        // room for the journal's copy of the bytes, not for the grown block as well
        LimitAddressSpace((64 << 20) + (16 << 20));
        stream.SetPos(500);
        try {
            stream.Insert(big.data(), int32_t(big.size()), true);
            return 1; // the limit did not bite: nothing shown
        } catch (const std::bad_alloc&) {
        }
        if (stream.UndoList().Count() != 1) return 2;
        if (ReadAll(stream) != start) return 3;
        stream.Undo();
        return ReadAll(stream) == start ? 0 : 4;
    });
    EXPECT_EQ(status, 0);
}

// A watcher that stops a load gets no document back: the block is given up, and the stream is
// empty as before.
TEST(MemoryStream, ALoadStoppedByItsWatcherKeepsNothing) {
    TTempDir dir;
    const std::string path = dir.File("big.bin");
    WriteFileBytes(path, RandomBytes(100 << 20, 4));
    TStateMemoryStream stream;
    std::vector<int64_t> heard;
    stream.OnLoadProgress = [&heard](int64_t done, int64_t total) {
        heard.push_back(done);
        return total == (100 << 20) && heard.size() < 2;
    };

    EXPECT_THROW(stream.LoadFromFile(path), ELoadCancelled);

    EXPECT_EQ(heard.size(), 2u);
    EXPECT_LT(heard[0], heard[1]);
    EXPECT_EQ(stream.GetSize(), 0);
    EXPECT_EQ(stream.GetPos(), 0);
}

// Under an address-space limit, the memory said to be available is what the limit leaves, and a
// file larger than that is refused by the block before a byte is read.
TEST(MemoryStream, TheAvailableMemoryFollowsTheProcessLimit) {
#ifdef OCTARO_ASAN
    GTEST_SKIP() << "the sanitizer's allocator does not run out of memory quietly";
#endif
    TTempDir dir;
    const std::string path = dir.File("large.bin");
    ASSERT_TRUE(WriteSparseFile(path, int64_t(256) << 20, 0, {}));
    int status = InChildProcess([&path] {
        LimitAddressSpace(64 << 20);
        const int64_t available = AvailableMemory();
        if (available <= 0 || available > (64 << 20)) return 1;
        TStateMemoryStream stream;
        try {
            stream.LoadFromFile(path);
            return 2;
        } catch (const std::bad_alloc&) {
        }
        return stream.GetSize() == 0 ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
}

// Memory never touched is known to be zero without reading it; a byte written or read there is
// not. A save leaves such stretches as holes without looking at them.
TEST(MemoryStream, MemoryNeverTouchedIsKnownZero) {
    if (access("/proc/self/pagemap", R_OK) != 0) GTEST_SKIP() << "no page map to read here";
    TMemoryBlock block;
    block.Renew(size_t(64) << 20);
    EXPECT_TRUE(block.Untouched(0, size_t(64) << 20));
    block.Data()[10 << 20] = 1;
    volatile uint8_t seen = block.Data()[40 << 20];
    (void)seen;
    EXPECT_FALSE(block.Untouched(10 << 20, 4096));
    EXPECT_FALSE(block.Untouched(40 << 20, 4096));
    EXPECT_FALSE(block.Untouched(0, size_t(64) << 20));
    EXPECT_TRUE(block.Untouched(size_t(60) << 20, size_t(4) << 20));
    EXPECT_FALSE(block.Untouched(size_t(60) << 20, size_t(8) << 20)) << "past the end";
}

// A file with holes loads without reading them, and the bytes are the file's.
TEST(MemoryStream, AFileWithHolesLoadsItsDataOnly) {
    TTempDir dir;
    const std::string path = dir.File("image.bin");
    const TBytes data = RandomBytes(8192, 6);
    ASSERT_TRUE(WriteSparseFile(path, int64_t(256) << 20, int64_t(100) << 20, data));
    TStateMemoryStream stream;

    stream.LoadFromFile(path);

    ASSERT_EQ(stream.GetSize(), int64_t(256) << 20);
    EXPECT_EQ(std::memcmp(stream.Memory() + (100 << 20), data.data(), data.size()), 0);
    // the holes were never read: their memory is still untouched
    if (access("/proc/self/pagemap", R_OK) == 0)
        EXPECT_TRUE(stream.KnownZeroAt(int64_t(200) << 20, 4 << 20));
    EXPECT_EQ(stream.Memory()[(100 << 20) - 1], 0);
    EXPECT_EQ(stream.Memory()[(100 << 20) + 8192], 0);
}

} // namespace
} // namespace octaro::test
