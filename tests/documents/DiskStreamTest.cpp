// What only a volume document does: its cluster window, its refusals, and writing back edits
// (which must never be lost when the volume refuses them).
#include "StreamKinds.h"

namespace octaro::test {
namespace {

class DiskStream : public ::testing::Test {
protected:
    // Writes random bytes from seed 77 as the image and keeps them in Image, so each test can
    // compare the file on disk with what it started as.
    std::string MakeImage(size_t size) {
        Image = RandomBytes(size, 77);
        std::string path = Dir.File("volume.img");
        WriteFileBytes(path, Image);
        return path;
    }
    TTempDir Dir;
    TBytes Image;
};

TEST_F(DiskStream, GeometryAndWindowFollowTheClusters) {
    std::string path = MakeImage(64 * 4096);
    TStateDiskStream stream(path, true, 4096);
    EXPECT_EQ(stream.BytesPerSector(), 512u);
    EXPECT_EQ(stream.SectorsPerCluster(), 8u);
    EXPECT_EQ(stream.ClusterSize(), 4096u);
    EXPECT_EQ(stream.TotalClusters(), 64u);
    EXPECT_EQ(stream.GetSize(), 64 * 4096);
    EXPECT_EQ(stream.CacheSize(), 4096u);
    EXPECT_EQ(stream.LoadedWindowPos(), 0);
    // action
    stream.SeekState(10000, soBeginning, false);
    // check
    EXPECT_EQ(stream.WindowPos(), 8192);
    // 10000 lies in cluster 10000 / 4096 = 2, so the window starts at 2 * 4096 = 8192 and holds
    // the image's bytes 8192 to 12287.
    EXPECT_EQ(stream.LoadedWindowPos(), 8192);
    EXPECT_EQ(TBytes(stream.Cache(), stream.Cache() + 4096),
              TBytes(Image.begin() + 8192, Image.begin() + 12288));
}

TEST_F(DiskStream, ReadsDoNotMoveAndMayCrossClusters) {
    std::string path = MakeImage(16 * kTestCluster);
    TStateDiskStream stream(path, true, kTestCluster);
    stream.SetPos(kTestCluster - 10);
    TBytes got(200);
    // The read starts 10 bytes before a cluster boundary and takes 200, so it needs 10 bytes from
    // one cluster and 190 from the next, yet the position stays where it was.
    EXPECT_EQ(stream.Read(got.data(), 200), 200);
    EXPECT_EQ(stream.GetPos(), kTestCluster - 10);
    EXPECT_EQ(got, TBytes(Image.begin() + kTestCluster - 10, Image.begin() + kTestCluster + 190));
    // Five bytes before the end, a 200-byte read can get only those five.
    stream.SeekState(-5, soEnd, false);
    EXPECT_EQ(stream.Read(got.data(), 200), 5); // cut at the end of the volume
}

TEST_F(DiskStream, SizeNeverChanges) {
    std::string path = MakeImage(8 * kTestCluster);
    TStateDiskStream stream(path, false, kTestCluster);
    stream.SeekState(0, soBeginning, true);
    // Counted after the seek, so that only the refused insert, delete and resize below could
    // change it.
    const int before = stream.UndoList().Count();
    uint8_t b = 1;
    stream.SetPos(3);
    EXPECT_EQ(stream.Insert(&b, 1, true), 0);
    EXPECT_EQ(stream.Delete(1, true), 0);
    stream.SetSize(10);
    EXPECT_EQ(stream.GetSize(), 8 * kTestCluster);
    EXPECT_EQ(stream.UndoList().Count(), before);
}

TEST_F(DiskStream, ReadOnlyRefusesEveryOverwrite) {
    std::string path = MakeImage(8 * kTestCluster);
    {
        // The writing tests pass false here; with true, the overwrite and the plain write are both
        // refused, nothing is journalled, and the file still equals the image once the stream is
        // gone.
        TStateDiskStream stream(path, true, kTestCluster);
        uint8_t b = 0x99;
        EXPECT_EQ(stream.Overwrite(&b, 1, true), 0);
        EXPECT_EQ(stream.Write(&b, 1), 0);
        EXPECT_EQ(stream.UndoList().Count(), 0);
        TStateStreamInfos infos;
        stream.GetInfos(infos);
        EXPECT_EQ(infos.Description, "raw disk/volume access");
        EXPECT_TRUE(infos.Flag);
    }
    EXPECT_EQ(ReadFileBytes(path), Image);
}

TEST_F(DiskStream, ClosingWritesTheEditedClusterBack) {
    std::string path = MakeImage(8 * kTestCluster);
    {
        TStateDiskStream stream(path, false, kTestCluster);
        const TBytes marks = {0xC0, 0xFF, 0xEE};
        stream.SetPos(kTestCluster * 3 + 1);
        EXPECT_EQ(stream.Overwrite(marks.data(), 3, true), 3);
        EXPECT_TRUE(stream.Dirty());
        EXPECT_EQ(ReadFileBytes(path), Image); // only in the window so far
    }
    // The bytes land at offsets 1 to 3 of cluster 3 only after the stream's scope ends, so
    // destroying the stream is what writes the dirty window back.
    TBytes expected = Image;
    expected[kTestCluster * 3 + 1] = 0xC0;
    expected[kTestCluster * 3 + 2] = 0xFF;
    expected[kTestCluster * 3 + 3] = 0xEE;
    EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST_F(DiskStream, MovingTheWindowWritesBackAndUndoRestores) {
    std::string path = MakeImage(8 * kTestCluster);
    TStateDiskStream stream(path, false, kTestCluster);
    stream.SeekState(0, soBeginning, true);
    uint8_t b = 0x5A;
    stream.SetPos(5);
    stream.Overwrite(&b, 1, true);
    // Moving the window to cluster 6 first writes the edited cluster 0 back, so byte 5 reads 0x5A
    // on disk before any close.
    stream.SeekState(kTestCluster * 6, soBeginning, false);
    EXPECT_EQ(ReadFileBytes(path)[5], 0x5A);
    stream.Undo();
    // Seeking to cluster 6 again is what sends the undone byte out, after which the file equals
    // the image.
    stream.SeekState(kTestCluster * 6, soBeginning, false);
    EXPECT_EQ(ReadFileBytes(path), Image);
}

TEST_F(DiskStream, EditsTheVolumeRefusesAreKeptAndReported) {
    std::string path = MakeImage(8 * kTestCluster);
    TStateDiskStream stream(path, false, kTestCluster);
    std::vector<int64_t> reported;
    // The first argument is recorded; the checks expect the byte offset where the refused cluster
    // starts, so an edit at kTestCluster + 4 reports kTestCluster.
    stream.OnFlushError = [&](int64_t cluster, int) { reported.push_back(cluster); };
    const TBytes marks = {0x01, 0x02};
    {
        // someone else has the volume open: the write lock is refused
        TFile holder = TFile::Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   TDisposition::OpenExisting);
        ASSERT_TRUE(holder.IsValid());
        stream.SetPos(kTestCluster + 4);
        stream.Overwrite(marks.data(), 2, true);
        stream.SeekState(kTestCluster * 5, soBeginning, false); // the window moves on
        EXPECT_EQ(reported, std::vector<int64_t>{kTestCluster});
        EXPECT_EQ(stream.UnwrittenClusters(), 1u);
        EXPECT_EQ(stream.FlushError(), kSharingViolation);
        EXPECT_EQ(ReadFileBytes(path), Image);
        // the edit is still what the document shows, through reads and searches alike
        EXPECT_EQ(ReadAt(stream, kTestCluster + 4, 2), marks);
        stream.SetPos(0);
        EXPECT_EQ(stream.FindForward(marks.data(), 2, false, 0, -1), kTestCluster + 4);
        // While the holder is still open, Flush cannot write the kept cluster and answers false.
        EXPECT_FALSE(stream.Flush());
    }
    // The holder closed at the end of its scope, so Flush writes the kept cluster, clears both the
    // count and the error, and the file gets the two bytes.
    EXPECT_TRUE(stream.Flush());
    EXPECT_EQ(stream.UnwrittenClusters(), 0u);
    EXPECT_EQ(stream.FlushError(), 0);
    TBytes expected = Image;
    expected[kTestCluster + 4] = 0x01;
    expected[kTestCluster + 5] = 0x02;
    EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST_F(DiskStream, DiscardedEditsNeverReachTheVolume) {
    std::string path = MakeImage(8 * kTestCluster);
    std::vector<int64_t> reported;
    {
        TStateDiskStream stream(path, false, kTestCluster);
        stream.OnFlushError = [&](int64_t cluster, int) { reported.push_back(cluster); };
        {
            TFile holder = TFile::Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       TDisposition::OpenExisting);
            ASSERT_TRUE(holder.IsValid());
            stream.SetPos(kTestCluster + 4);
            stream.Overwrite("\x01", 1, true);                      // refused: kept apart
            stream.SeekState(kTestCluster * 5, soBeginning, false); // the window moves on
            stream.SetPos(kTestCluster * 5);
            stream.Overwrite("\x02", 1, true); // still in the window
            // Flush also tries the window's edited cluster 5 and is refused, the second of the two
            // reports counted at the end.
            ASSERT_FALSE(stream.Flush());
            // action
            stream.DiscardUnwritten();
        }
        // check: the volume is free again, yet nothing goes back, not even on the way out
        EXPECT_EQ(stream.UnwrittenClusters(), 0u);
        // After the discard, both edited offsets read the image's bytes again: the one kept apart
        // and the one still in the window.
        EXPECT_EQ(ReadAt(stream, kTestCluster + 4, 1), TBytes{Image[kTestCluster + 4]});
        EXPECT_EQ(ReadAt(stream, kTestCluster * 5, 1), TBytes{Image[kTestCluster * 5]});
        // Nothing is left to write, so Flush succeeds, and the file compare after the scope shows
        // that destroying the stream wrote nothing either.
        EXPECT_TRUE(stream.Flush());
    }
    EXPECT_EQ(ReadFileBytes(path), Image);
    EXPECT_EQ(reported.size(), 2u); // the two refusals before the discard, nothing after
}

TEST_F(DiskStream, ARefusalIsToldOnceUntilAWriteBackSucceeds) {
    std::string path = MakeImage(8 * kTestCluster);
    TStateDiskStream stream(path, false, kTestCluster);
    std::vector<int64_t> reported;
    stream.OnFlushError = [&](int64_t cluster, int) { reported.push_back(cluster); };
    auto editAndMoveOn = [&](int64_t cluster) {
        stream.SetPos(cluster);
        stream.Overwrite("\x5A", 1, true);
        stream.SeekState(kTestCluster * 6, soBeginning, false);
    };
    auto hold = [&] {
        return TFile::Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           TDisposition::OpenExisting);
    };
    {
        TFile holder = hold();
        editAndMoveOn(kTestCluster);
        // action: the window goes back and forth, as painting two clusters moves it
        for (int i = 0; i < 3; ++i) {
            stream.SeekState(kTestCluster, soBeginning, false);
            stream.SeekState(kTestCluster * 6, soBeginning, false);
        }
        EXPECT_FALSE(stream.Flush());
        // check
        EXPECT_EQ(reported, std::vector<int64_t>{kTestCluster});
        editAndMoveOn(kTestCluster * 3); // another cluster is another failure
        EXPECT_EQ(reported, (std::vector<int64_t>{kTestCluster, kTestCluster * 3}));
    }
    // With the holder closed, Flush writes both kept clusters back, which lets a later refusal be
    // told again.
    EXPECT_TRUE(stream.Flush());
    TFile holder = hold();
    editAndMoveOn(kTestCluster);
    // The same cluster refused after a successful write-back is reported anew, a third entry.
    EXPECT_EQ(reported, (std::vector<int64_t>{kTestCluster, kTestCluster * 3, kTestCluster}));
}

TEST_F(DiskStream, AMissingVolumeOpensEmpty) {
    TStateDiskStream stream(Dir.File("absent.img"), true, kTestCluster);
    EXPECT_EQ(stream.GetSize(), 0);
    // With no file the size is 0, so a seek to 100 answers 0 and a one-byte read gets nothing.
    EXPECT_EQ(stream.SeekState(100, soBeginning, false), 0);
    uint8_t b;
    EXPECT_EQ(stream.Read(&b, 1), 0);
}

// An image smaller than one cluster holds no whole cluster: an empty document whose window
// still has room for the cluster each load reads.
TEST_F(DiskStream, AVolumeSmallerThanOneClusterOpensEmpty) {
    // Each size is below the 4096-byte cluster, from an empty file to one byte short; MakeImage
    // replaces Image each round, so the final compare uses that round's bytes.
    for (size_t size : {size_t(0), size_t(100), size_t(4095)}) {
        std::string path = MakeImage(size);
        TStateDiskStream stream(path, false, 4096);
        EXPECT_EQ(stream.GetSize(), 0) << size;
        EXPECT_EQ(stream.SeekState(10, soBeginning, true), 0) << size;
        uint8_t b = 0x5A;
        EXPECT_EQ(stream.Read(&b, 1), 0) << size;
        EXPECT_EQ(stream.Overwrite(&b, 1, true), 0) << size;
        // Reloading the window must not write anything back either: the file still equals the
        // image after the refused overwrite and the reload.
        stream.RefreshCache();
        EXPECT_EQ(ReadFileBytes(path), Image) << size;
    }
}

} // namespace
} // namespace octaro::test
