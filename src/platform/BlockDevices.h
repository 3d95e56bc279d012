// The machine's block devices and partitions as sysfs lists them, with size, label and mount
// points, for the disk opener.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace octaro {

struct TBlockDevice {
    std::string Name;                     // "sda1"
    std::string Path;                     // "/dev/sda1"
    int64_t Size = 0;                     // bytes
    std::string Label;                    // the file system's label, empty for none
    std::vector<std::string> MountPoints; // where it is mounted, in the mount table's order
    bool ReadOnly = false;                // the kernel refuses writes to it
    bool Optical = false;                 // a CD/DVD drive

    // Writes must not be offered: an optical or read-only device.
    bool ForcesReadOnly() const { return ReadOnly || Optical; }
};

// Where the lists are read; the machine's own by default, a fake tree in tests.
struct TBlockDeviceSources {
    std::string SysBlock = "/sys/class/block";
    std::string DevDir = "/dev";
    std::string LabelDir = "/dev/disk/by-label";
    std::string Mounts = "/proc/self/mounts";
};

// The devices sorted by name; entries that vanish or cannot be read while listing are left out
// or keep their defaults, never an error.
std::vector<TBlockDevice> ListBlockDevices(const TBlockDeviceSources& sources = {});

// The mount points of the block device at `path` (matched by device number, so links such as
// /dev/disk/by-uuid/... count), empty when it is not mounted or is no block device.
std::vector<std::string> MountPointsOf(const std::string& path,
                                       const std::string& mounts = "/proc/self/mounts");

} // namespace octaro
