// A whole volume (block device or disk image) as one fixed-size byte stream, seen through a
// window of one cluster. The volume is opened only to load or write back the window.
#pragma once

#include "StateStream.h"
#include "platform/Volume.h"

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace octaro {

class TStateDiskStream : public TStateStream {
public:
    // `drive` is the volume's path; `imageClusterSize` is the cluster size of an image file
    // (block devices report their own).
    TStateDiskStream(const std::string& drive, bool readOnly, uint32_t imageClusterSize = 0);
    ~TStateDiskStream() override;

    int64_t GetSize() override { return FSize; }
    void SetSize(int64_t) override {}
    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    void RefreshCache() override;
    int64_t GetPos() override { return FPosition; }
    int64_t SeekState(int64_t offset, uint16_t origin, bool journal) override;
    int32_t Overwrite(const void* buffer, int32_t count, bool journal) override;
    int32_t Insert(const void*, int32_t, bool) override { return 0; }
    int32_t Delete(int32_t, bool) override { return 0; }
    void GetInfos(TStateStreamInfos& infos) override;
    // A volume is no file to copy.
    bool CanSaveCopy() const override { return false; }

    // Writes every edited cluster to the volume; false while some cannot be written (the
    // volume is in use or mounted). Edits that could not be written are kept until discarded.
    bool Flush() override;
    // The window then reads the volume again.
    void DiscardUnwritten() override;
    // Edited clusters not yet on the volume (the window's own edits included).
    size_t UnwrittenClusters() const { return FPending.size() + (FDirty ? 1 : 0); }
    // The error of the last failed write-back (errno or kSharingViolation), 0 when none.
    int FlushError() const { return FFlushError; }
    // Told of a write-back that failed, with the cluster's offset and the error; once for each
    // cluster and error until a write-back succeeds.
    std::function<void(int64_t clusterPos, int error)> OnFlushError;

    const std::string& Drive() const { return FDrive; }
    const std::string& VolumePath() const { return FVolumePath; }
    bool ReadOnly() const { return FReadOnly; }
    uint64_t TotalClusters() const { return FGeometry.TotalClusters; }
    uint32_t SectorsPerCluster() const { return FGeometry.SectorsPerCluster; }
    uint32_t BytesPerSector() const { return FGeometry.BytesPerSector; }
    uint32_t ClusterSize() const { return FClusterSize; }
    int64_t WindowPos() const { return FWindowPos; }
    int64_t LoadedWindowPos() const { return FLoadedWindowPos; }
    bool Dirty() const { return FDirty; }

protected:
    int64_t ReadBlock(int64_t pos, uint8_t* buffer, int64_t count) override;

private:
    int64_t ClusterOf(int64_t pos) const { return pos / FClusterSize * FClusterSize; }
    // Brings the cluster starting at `windowPos` into the window; false when it cannot be read.
    bool LoadWindow(int64_t windowPos);
    bool WriteBack();
    // Copies between the caller and the volume through the window, one cluster at a time.
    int64_t Transfer(int64_t pos, uint8_t* data, int64_t count, bool toWindow);

    std::string FDrive;
    std::string FVolumePath;
    bool FReadOnly;
    TVolumeGeometry FGeometry;
    uint32_t FClusterSize = 0;
    int64_t FPosition = 0;
    int64_t FSize = 0;
    int64_t FWindowPos = 0;
    int64_t FLoadedWindowPos = -1;
    bool FDirty = false;
    int FFlushError = 0;
    std::map<int64_t, std::vector<uint8_t>> FPending; // edited clusters the volume refused
    std::set<std::pair<int64_t, int>> FReported;      // failures told since the last write-back
};

} // namespace octaro
