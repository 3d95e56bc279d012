/*
 * Gives raw access to a disk volume as a stream through a window of one cluster cached in memory.
 * Seeks move the window to the cluster holding the position and load it. Writes go into the window
 * and mark it dirty, and moving the window writes it back first. When the volume refuses that
 * write-back, the cluster's bytes wait in a pending map keyed by cluster offset and come back into
 * the window when it returns there. ReadBlock reads the volume directly and lays pending clusters
 * and the dirty window over the result, so unflushed edits are seen.
 */
#include "StateDiskStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace octaro {

TStateDiskStream::TStateDiskStream(const std::string& drive, bool readOnly,
                                   uint32_t imageClusterSize)
    : FDrive(drive), FVolumePath(drive), FReadOnly(readOnly) {
    FGeometry = QueryVolumeGeometry(FVolumePath, imageClusterSize);
    FClusterSize = FGeometry.ClusterSize();
    FSize = int64_t(FGeometry.TotalClusters) * FClusterSize;
    // With no cluster size there is no window: seeks skip loading and RefreshCache does nothing.
    if (FClusterSize == 0) return;
    // the window is one whole cluster even on a volume smaller than that: loads read whole
    // clusters into it
    FCache.reset(new uint8_t[FClusterSize]);
    FCacheSize = FClusterSize;
    if (FSize > 0) RefreshCache(); // loads the first cluster
}

TStateDiskStream::~TStateDiskStream() {
    if (!FReadOnly) Flush();
}

void TStateDiskStream::GetInfos(TStateStreamInfos& infos) {
    infos.Size = FSize;
    infos.FileName = FileName;
    infos.Description = "raw disk/volume access";
    infos.Flag = FReadOnly;
    infos.Modified = IsModified();
}

int64_t TStateDiskStream::SeekState(int64_t offset, uint16_t origin, bool journal) {
    const int64_t old = FPosition;
    int64_t base = origin == soCurrent ? FPosition : origin == soEnd ? FSize : 0;
    // The position may equal FSize, but the window follows the last byte. With FSize 8192 and
    // clusters of 4096, a seek to the end keeps the window on the cluster starting at 4096.
    FPosition = std::clamp<int64_t>(base + offset, 0, FSize);
    if (FClusterSize > 0 && FSize > 0) {
        FWindowPos = ClusterOf(std::min(FPosition, FSize - 1));
        if (FWindowPos != FLoadedWindowPos) RefreshCache();
    }
    if (journal) RecordChange(ckCursor, &old, FPosition);
    return FPosition;
}

void TStateDiskStream::RefreshCache() {
    if (FClusterSize > 0) LoadWindow(FWindowPos);
}

// Pending clusters go out first, then the window, then one sync. Any failure stops the rest and
// keeps what is left for the next call.
bool TStateDiskStream::WriteBack() {
    if (!FDirty && FPending.empty()) return true;
    int error = 0;
    TFile volume = OpenVolumeLocked(FVolumePath, &error);
    bool ok = volume.IsValid();
    for (auto it = FPending.begin(); ok && it != FPending.end();) {
        if (volume.WriteAt(it->first, it->second.data(), it->second.size()) !=
            int64_t(it->second.size()))
            ok = false;
        else
            it = FPending.erase(it);
    }
    if (ok && FDirty) {
        ok = volume.WriteAt(FLoadedWindowPos, FCache.get(), FClusterSize) == FClusterSize;
        if (ok) FDirty = false;
    }
    if (ok) ok = volume.Sync();
    if (!ok) {
        // An error from opening the volume wins; otherwise errno from the failed write or sync is
        // taken.
        FFlushError = error ? error : errno;
        int64_t where = FDirty ? FLoadedWindowPos : FPending.empty() ? -1 : FPending.begin()->first;
        // every move of the window retries, painting's included: a failure is told once
        if (FReported.insert({where, FFlushError}).second && OnFlushError)
            OnFlushError(where, FFlushError);
    } else {
        FFlushError = 0;
        // A success forgets past reports, so a later failure at the same place is reported again.
        FReported.clear();
    }
    return ok;
}

bool TStateDiskStream::Flush() {
    return WriteBack();
}

void TStateDiskStream::DiscardUnwritten() {
    FPending.clear();
    FDirty = false;
    FLoadedWindowPos = -1;
}

bool TStateDiskStream::LoadWindow(int64_t windowPos) {
    if (windowPos == FLoadedWindowPos) return true;
    if (FDirty && !WriteBack()) {
        // the volume refused the edits: they wait beside the window instead of being dropped
        FPending[FLoadedWindowPos].assign(FCache.get(), FCache.get() + FClusterSize);
        FDirty = false;
    }
    auto pending = FPending.find(windowPos);
    if (pending != FPending.end()) {
        std::memcpy(FCache.get(), pending->second.data(), FClusterSize);
        FPending.erase(pending);
        // Bytes taken from the pending map are still unwritten, so the window counts as dirty
        // again.
        FDirty = true;
    } else {
        TFile volume = OpenVolumeForRead(FVolumePath);
        if (!volume.IsValid()) return false;
        int64_t got = volume.ReadAt(windowPos, FCache.get(), FClusterSize);
        if (got < 0) return false;
        // A short read near the volume's end leaves the rest of the window zero.
        std::memset(FCache.get() + got, 0, FClusterSize - size_t(got));
    }
    FLoadedWindowPos = windowPos;
    FCachePos = windowPos;
    FCacheFill = int32_t(FClusterSize);
    return true;
}

// Copies between `data` and the window one cluster at a time. For example, with clusters of 4096,
// pos 4000 and count 200, it moves 96 bytes in window 0, then 104 in window 4096. If a window
// cannot be loaded, it stops and returns the bytes done so far.
int64_t TStateDiskStream::Transfer(int64_t pos, uint8_t* data, int64_t count, bool toWindow) {
    count = std::clamp<int64_t>(count, 0, FSize - pos);
    int64_t done = 0;
    while (done < count) {
        int64_t at = pos + done;
        int64_t window = ClusterOf(at);
        if (!LoadWindow(window)) break;
        int64_t offset = at - window;
        int64_t n = std::min<int64_t>(count - done, FClusterSize - offset);
        if (toWindow) {
            std::memcpy(FCache.get() + offset, data + done, size_t(n));
            FDirty = true;
        } else {
            std::memcpy(data + done, FCache.get() + offset, size_t(n));
        }
        done += n;
    }
    return done;
}

int32_t TStateDiskStream::Read(void* buffer, int32_t count) {
    // the position does not move: callers position every read
    return int32_t(Transfer(FPosition, static_cast<uint8_t*>(buffer), count, false));
}

int32_t TStateDiskStream::Overwrite(const void* buffer, int32_t count, bool journal) {
    if (FReadOnly) return 0;
    // Count is cut to the bytes left before the end, so an overwrite never grows the volume.
    count = int32_t(std::clamp<int64_t>(count, 0, FSize - FPosition));
    if (count == 0) return 0;
    TChangePair change = journal ? PrepareChange(ckOverwrite, buffer, count) : TChangePair{};
    auto* bytes = static_cast<uint8_t*>(const_cast<void*>(buffer));
    int32_t done = int32_t(Transfer(FPosition, bytes, count, true));
    // The journal entry is given the number of bytes actually written, which can be fewer than
    // asked when a window fails to load.
    CommitChange(std::move(change), done);
    return done;
}

int32_t TStateDiskStream::Write(const void* buffer, int32_t count) {
    return Overwrite(buffer, count, false);
}

int64_t TStateDiskStream::ReadBlock(int64_t pos, uint8_t* buffer, int64_t count) {
    count = std::clamp<int64_t>(count, 0, FSize - pos);
    // a paint reads the rows around the caret, whose cluster is in the window: no need to open
    // the volume for them
    if (FLoadedWindowPos >= 0 && pos >= FLoadedWindowPos &&
        pos + count <= FLoadedWindowPos + int64_t(FClusterSize)) {
        std::memcpy(buffer, FCache.get() + (pos - FLoadedWindowPos), size_t(count));
        return count;
    }
    TFile volume = OpenVolumeForRead(FVolumePath);
    if (!volume.IsValid() || volume.ReadAt(pos, buffer, size_t(count)) != count)
        return Transfer(pos, buffer, count, false);
    // edits still in memory cover what the volume holds
    auto overlay = [&](int64_t cluster, const uint8_t* bytes) {
        // The overlay copies only the part of the cluster inside [pos, pos + count). With pos
        // 5000, count 100 and a pending cluster at 4096, it copies its bytes 904 to 1003.
        int64_t from = std::max(pos, cluster), to = std::min(pos + count, cluster + FClusterSize);
        if (from < to)
            std::memcpy(buffer + (from - pos), bytes + (from - cluster), size_t(to - from));
    };
    for (const auto& [cluster, bytes] : FPending)
        overlay(cluster, bytes.data());
    if (FDirty) overlay(FLoadedWindowPos, FCache.get());
    return count;
}

} // namespace octaro
