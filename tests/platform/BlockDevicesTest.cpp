// The block device list read from a fake sysfs tree, label folder and mount table in a temp
// folder: sizes, labels, mount points, the devices that force read-only, and entries that are
// half gone.
#include "platform/BlockDevices.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace octaro {
namespace {

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class BlockDevices : public ::testing::Test {
protected:
    void SetUp() override {
        Root = fs::temp_directory_path() / ("octaro-sysfs-" + std::to_string(getpid()));
        fs::remove_all(Root);
        Sources = {(Root / "sys").string(), "/dev", (Root / "by-label").string(),
                   (Root / "mounts").string()};
        fs::create_directories(Root / "by-label");
    }
    void TearDown() override { fs::remove_all(Root); }

    // A device folder as sysfs has it: size in 512-byte sectors, the ro flag, and for whole
    // SCSI devices the peripheral type.
    void Device(const std::string& name, const std::string& sectors, const std::string& ro,
                const std::string& scsiType = "") {
        const fs::path dir = Root / "sys" / name;
        fs::create_directories(dir);
        if (!sectors.empty()) WriteText(dir / "size", sectors + "\n");
        if (!ro.empty()) WriteText(dir / "ro", ro + "\n");
        if (!scsiType.empty()) WriteText(dir / "device" / "type", scsiType + "\n");
    }
    void Label(const std::string& link, const std::string& device) {
        fs::create_symlink("../../" + device, Root / "by-label" / link);
    }

    fs::path Root;
    TBlockDeviceSources Sources;
};

TEST_F(BlockDevices, ListsSizesLabelsMountPointsAndReadOnlyRules) {
    Device("sda", "2048", "0", "0");
    Device("sda1", "1024", "0");
    Device("sr0", "0", "0", "5");
    Device("loop3", "8", "1");
    Device("vdb", "4", "0");
    Label("My\\x20Data", "sda1");
    Label("BOOT", "vdb");
    WriteText(Root / "mounts", "/dev/sda1 /media/my\\040disk ext4 rw 0 0\n"
                               "proc /proc proc rw 0 0\n"
                               "/dev/sda1 /srv/bind ext4 rw 0 0\n");
    const struct {
        const char* Name;
        int64_t Size;
        const char* Label;
        std::vector<std::string> MountPoints;
        bool ForcesReadOnly;
    } expected[] = {
        {"loop3", 4096, "", {}, true}, // the kernel marks it read-only
        {"sda", 1 << 20, "", {}, false},
        {"sda1", 1 << 19, "My Data", {"/media/my disk", "/srv/bind"}, false},
        {"sr0", 0, "", {}, true}, // an optical drive
        {"vdb", 2048, "BOOT", {}, false},
    };
    const std::vector<TBlockDevice> devices = ListBlockDevices(Sources);
    ASSERT_EQ(devices.size(), std::size(expected));
    for (size_t i = 0; i < devices.size(); ++i) {
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(devices[i].Name, expected[i].Name);
        EXPECT_EQ(devices[i].Path, std::string("/dev/") + expected[i].Name);
        EXPECT_EQ(devices[i].Size, expected[i].Size);
        EXPECT_EQ(devices[i].Label, expected[i].Label);
        EXPECT_EQ(devices[i].MountPoints, expected[i].MountPoints);
        EXPECT_EQ(devices[i].ForcesReadOnly(), expected[i].ForcesReadOnly);
    }
}

TEST_F(BlockDevices, HalfGoneEntriesAndMissingSourcesAreNoError) {
    Device("sdz", "", "");           // vanished between listing and reading its files
    Device("sdy", "garbage", "1");   // an unreadable size
    Label("BROKEN", "nothing-here"); // a label without its device
    const std::vector<TBlockDevice> devices = ListBlockDevices(Sources); // no mount table
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].Name, "sdy");
    EXPECT_EQ(devices[0].Size, 0);
    EXPECT_TRUE(devices[0].ReadOnly);
    EXPECT_EQ(devices[1].Name, "sdz");
    EXPECT_EQ(devices[1].Size, 0);
    EXPECT_FALSE(devices[1].ForcesReadOnly());

    Sources.SysBlock = (Root / "no-such-folder").string();
    EXPECT_TRUE(ListBlockDevices(Sources).empty());
}

TEST_F(BlockDevices, MountPointsOfADeviceGoByItsNumber) {
    // a real block device node is needed to match by number: the loop device nodes are there
    // on most machines, attached or not
    struct stat info {};
    if (stat("/dev/loop0", &info) != 0 || !S_ISBLK(info.st_mode))
        GTEST_SKIP() << "no /dev/loop0 on this machine";
    const fs::path link = Root / "alias-of-loop0";
    fs::create_symlink("/dev/loop0", link);
    WriteText(Root / "mounts",
              "/dev/loop1 /mnt/other ext4 rw 0 0\n" + link.string() + " /mnt/image ext4 rw 0 0\n");
    EXPECT_EQ(MountPointsOf("/dev/loop0", Sources.Mounts), std::vector<std::string>{"/mnt/image"});
    EXPECT_TRUE(MountPointsOf("/dev/loop2", Sources.Mounts).empty());
    // an image file is never mounted as such
    WriteText(Root / "image.img", "data");
    EXPECT_TRUE(MountPointsOf((Root / "image.img").string(), Sources.Mounts).empty());
}

} // namespace
} // namespace octaro
