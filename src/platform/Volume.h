// Volumes: a block device (/dev/sdb1) or a disk-image file, read and written a cluster at a time.
#pragma once

#include "File.h"

#include <cstdint>
#include <string>

namespace octaro {

struct TVolumeGeometry {
    uint32_t BytesPerSector = 0;
    uint32_t SectorsPerCluster = 0;
    uint64_t TotalClusters = 0;

    uint32_t ClusterSize() const { return BytesPerSector * SectorsPerCluster; }
};

// The geometry of a volume; all zero when it cannot be queried. A block device gives its
// logical block size as the sector, and the file system's block size as the cluster when it
// is mounted (otherwise one sector). An image file takes `imageClusterSize` (4096 when 0).
TVolumeGeometry QueryVolumeGeometry(const std::string& path, uint32_t imageClusterSize = 0);

// Opens a volume for reading, sharing it with everyone.
TFile OpenVolumeForRead(const std::string& path, int* error = nullptr);

// Opens a volume for writing under an exclusive lock: refused while anyone else holds the volume
// open, and for a block device while it is mounted.
TFile OpenVolumeLocked(const std::string& path, int* error = nullptr);

} // namespace octaro
