/*
 * Reports a volume's geometry and opens volumes with share modes. A block device uses its logical
 * sector size and, when it is mounted, the mounted file system's block size as the cluster. A
 * regular file is treated as an image measured in a given cluster size. Reading shares with
 * readers and writers, while locking denies every share and, for a block device, adds O_EXCL.
 */
#include "Volume.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <linux/fs.h>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace octaro {

namespace {

constexpr uint32_t kDefaultImageCluster = 4096;

// The mount point of a block device, from the kernel's table of mounts; empty when unmounted.
std::string MountPointOf(dev_t device) {
    std::ifstream table("/proc/self/mountinfo");
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string id, parent, majorMinor, root, mountPoint;
        // In the mountinfo format the third field is major:minor and the fifth is the mount point;
        // the first matching line wins.
        fields >> id >> parent >> majorMinor >> root >> mountPoint;
        unsigned major = 0, minor = 0;
        if (std::sscanf(majorMinor.c_str(), "%u:%u", &major, &minor) == 2 &&
            makedev(major, minor) == device)
            return mountPoint;
    }
    return {};
}

TVolumeGeometry DeviceGeometry(const std::string& path, const struct stat& st) {
    TVolumeGeometry geometry;
    TFile device = OpenVolumeForRead(path);
    int sector = 0;
    // Without an open device or a positive sector size, the default geometry is returned.
    if (!device.IsValid() || ioctl(device.Descriptor(), BLKSSZGET, &sector) != 0 || sector <= 0)
        return geometry;
    int64_t bytes = device.Size();
    uint32_t cluster = uint32_t(sector);
    std::string mountPoint = MountPointOf(st.st_rdev);
    struct statvfs fs {};
    // Example: 512-byte sectors under a file system with 4096-byte blocks give a 4096 cluster of 8
    // sectors; a block size that is not a multiple of the sector size keeps a one-sector cluster.
    if (!mountPoint.empty() && statvfs(mountPoint.c_str(), &fs) == 0 &&
        fs.f_bsize >= uint64_t(sector) && fs.f_bsize % uint64_t(sector) == 0)
        cluster = uint32_t(fs.f_bsize);
    geometry.BytesPerSector = uint32_t(sector);
    geometry.SectorsPerCluster = cluster / uint32_t(sector);
    // A device size of -1 or 0 gives no clusters, and a partial last cluster is dropped.
    geometry.TotalClusters = bytes > 0 ? uint64_t(bytes) / cluster : 0;
    return geometry;
}

TVolumeGeometry ImageGeometry(const struct stat& st, uint32_t cluster) {
    TVolumeGeometry geometry;
    if (cluster == 0) cluster = kDefaultImageCluster;
    // Example: a cluster of 4096 gives 512-byte sectors, 8 per cluster; a cluster of 1000 becomes
    // one sector of 1000 bytes.
    bool sectored = cluster >= 512 && cluster % 512 == 0;
    geometry.BytesPerSector = sectored ? 512 : cluster;
    geometry.SectorsPerCluster = sectored ? cluster / 512 : 1;
    geometry.TotalClusters = uint64_t(st.st_size) / cluster;
    return geometry;
}

} // namespace

TVolumeGeometry QueryVolumeGeometry(const std::string& path, uint32_t imageClusterSize) {
    struct stat st {};
    // stat follows links; directories and character devices get the default geometry.
    if (stat(path.c_str(), &st) != 0) return {};
    if (S_ISBLK(st.st_mode)) return DeviceGeometry(path, st);
    if (S_ISREG(st.st_mode)) return ImageGeometry(st, imageClusterSize);
    return {};
}

TFile OpenVolumeForRead(const std::string& path, int* error) {
    return TFile::Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       TDisposition::OpenExisting, error);
}

TFile OpenVolumeLocked(const std::string& path, int* error) {
    struct stat st {};
    // an exclusive open of a block device fails while it is mounted or claimed
    int exclusive = stat(path.c_str(), &st) == 0 && S_ISBLK(st.st_mode) ? O_EXCL : 0;
    // A share mode of 0 also refuses the lock while any other handle of this program has the path
    // open. A missing path skips O_EXCL and fails in Open with its errno.
    return TFile::Open(path, GENERIC_READ | GENERIC_WRITE, 0, TDisposition::OpenExisting, error,
                       exclusive);
}

} // namespace octaro
