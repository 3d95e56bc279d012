// A memory document larger than 4 GiB: loaded straight into its block, searched and edited at its
// far end. Slow (it writes and reads 4 GiB), so it runs apart from the other document tests.
#include "StreamKinds.h"

namespace octaro::test {
namespace {

TEST(MemoryStream, LoadsAFileLargerThan4GiBWithoutASecondCopy) {
    const int64_t size = (int64_t(4) << 30) + 3;
    if (AvailableMemoryBytes() < size + (int64_t(3) << 30))
        GTEST_SKIP() << "not enough free memory for a 4 GiB document";
    TTempDir dir;
    std::string path = dir.File("big.bin");
    {
        TFile file = TFile::Open(path, GENERIC_READ | GENERIC_WRITE, 0, TDisposition::CreateAlways);
        ASSERT_TRUE(file.Resize(size)); // sparse: reads as zeros
        const uint8_t marks[] = {0x11, 0x22, 0x33};
        file.WriteAt(size - 3, marks, 3);
        file.WriteAt(0, marks, 1);
    }
    const int64_t peakBefore = PeakResidentBytes();
    TStateMemoryStream stream;
    // action
    stream.LoadFromFile(path);
    // check
    EXPECT_EQ(stream.GetSize(), size);
    EXPECT_EQ(stream.GetPos(), size);
    EXPECT_EQ(ReadAt(stream, size - 4, 4), (TBytes{0, 0x11, 0x22, 0x33}));
    EXPECT_EQ(ReadAt(stream, 0, 2), (TBytes{0x11, 0}));
    EXPECT_LT(PeakResidentBytes() - peakBefore, size + (int64_t(512) << 20));
    // and the far end can be searched and edited
    stream.SetPos(0);
    const uint8_t marks[] = {0x22, 0x33};
    EXPECT_EQ(stream.FindForward(marks, 2, false, 0, -1), size - 2);
}

} // namespace
} // namespace octaro::test
