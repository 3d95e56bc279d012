// Volumes: image geometry, the exclusive write lock, and a real block device when one can be
// attached (a loop device; skipped where the machine allows none).
#include "platform/Volume.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace octaro {
namespace {

// The image is a 1 MiB file created with share mask 0. The handle is local to SetUp, so the file
// is closed again before each test body opens it.
class Volume : public ::testing::Test {
protected:
    void SetUp() override {
        Path = (std::filesystem::temp_directory_path() /
                ("octaro-volume-" + std::to_string(getpid()) + ".img"))
                   .string();
        TFile image =
            TFile::Open(Path, GENERIC_READ | GENERIC_WRITE, 0, TDisposition::CreateAlways);
        image.Resize(1 << 20);
    }
    void TearDown() override { std::remove(Path.c_str()); }
    std::string Path;
};

// For a plain file the geometry comes from the cluster size passed in. For example, 4096 gives 8
// sectors of 512 bytes and 1048576/4096 = 256 clusters, and 0 gives the same as 4096. Below 512
// the sector takes the cluster's size: 64 gives 1 sector per cluster and 16384 clusters.
TEST_F(Volume, ImageGeometryComesFromTheCaller) {
    const struct {
        uint32_t Cluster, Sector, SectorsPerCluster;
        uint64_t Clusters;
    } cases[] = {
        {4096, 512, 8, 256},
        {0, 512, 8, 256}, // the default cluster
        {512, 512, 1, 2048},
        {64, 64, 1, 16384}, // smaller than a sector: one sector per cluster
    };
    for (const auto& c : cases) {
        TVolumeGeometry geometry = QueryVolumeGeometry(Path, c.Cluster);
        EXPECT_EQ(geometry.BytesPerSector, c.Sector) << c.Cluster;
        EXPECT_EQ(geometry.SectorsPerCluster, c.SectorsPerCluster) << c.Cluster;
        EXPECT_EQ(geometry.TotalClusters, c.Clusters) << c.Cluster;
    }
    // A path that does not exist yields a geometry whose ClusterSize() is 0.
    EXPECT_EQ(QueryVolumeGeometry(Path + ".missing", 4096).ClusterSize(), 0u);
}

// A read open and a locked open exclude each other in both orders; the braces close the reader
// before the lock is taken for the second half.
TEST_F(Volume, WriteLockIsExclusive) {
    {
        TFile reader = OpenVolumeForRead(Path);
        ASSERT_TRUE(reader.IsValid());
        EXPECT_FALSE(OpenVolumeLocked(Path).IsValid());
    }
    TFile locked = OpenVolumeLocked(Path);
    ASSERT_TRUE(locked.IsValid());
    EXPECT_FALSE(OpenVolumeForRead(Path).IsValid());
}

TEST_F(Volume, LoopDeviceReportsItsBlockSize) {
    if (geteuid() != 0) GTEST_SKIP() << "attaching a loop device needs root";
    // Attaches the image with 4096-byte sectors; --show prints the device path, which is read back
    // through popen. No output means no device, and the test skips.
    std::string attach = "losetup --find --show --sector-size 4096 '" + Path + "' 2>/dev/null";
    FILE* out = popen(attach.c_str(), "r");
    char device[256] = {};
    bool attached = out && std::fgets(device, sizeof device, out);
    if (out) pclose(out);
    if (!attached) GTEST_SKIP() << "no loop device can be attached here";
    std::string path(device);
    // Strips the trailing newline that losetup prints after the device path.
    path.erase(path.find_last_not_of("\n") + 1);

    // On a block device the geometry comes from the device: 4096-byte sectors, one per cluster,
    // and 1 MiB / 4096 = 256 clusters, whatever the hint.
    TVolumeGeometry geometry = QueryVolumeGeometry(path, 512); // a device ignores the hint
    EXPECT_EQ(geometry.BytesPerSector, 4096u);
    EXPECT_EQ(geometry.SectorsPerCluster, 1u);
    EXPECT_EQ(geometry.TotalClusters, 256u);
    {
        TFile locked = OpenVolumeLocked(path);
        EXPECT_TRUE(locked.IsValid());
        EXPECT_TRUE(locked.IsBlockDevice());
        EXPECT_EQ(locked.Size(), 1 << 20);
        // A second locked open of the device must fail while the first handle is still in scope.
        EXPECT_FALSE(OpenVolumeLocked(path).IsValid()); // exclusive while held
    }
    // The locked handle's scope has ended here, so detaching the loop device is not blocked by
    // this test's own handle.
    std::system(("losetup -d " + path).c_str());
}

} // namespace
} // namespace octaro
