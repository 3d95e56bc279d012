/*
 * Reads one file's metadata through a handle opened with TFile, combining statx for times, size
 * and attributes, fstatvfs for the block size and a FIEMAP query for where the first extent lies
 * on the device. Mount points come from the process's mount table, filtered to block-device
 * sources. Folder listing goes through TFolderReader, which hands out names in batches and closes
 * its stream once it reaches the end. SubFolders drains a reader, and HasSubFolder asks it for a
 * single name.
 */
#include "FileDetails.h"

#include "File.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <mntent.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace octaro {

namespace {

TFileTime TimeOf(const statx_timestamp& time) {
    return {time.tv_sec, time.tv_nsec};
}

// Asks the kernel to map the whole file but to report only one extent, so the buffer holds the
// header plus exactly one record.
std::optional<TFileExtent> FirstExtent(int fd) {
    // room for exactly one extent behind the header
    alignas(fiemap) unsigned char buffer[sizeof(fiemap) + sizeof(fiemap_extent)] = {};
    auto* map = reinterpret_cast<fiemap*>(buffer);
    map->fm_start = 0;
    map->fm_length = FIEMAP_MAX_OFFSET;
    map->fm_flags = FIEMAP_FLAG_SYNC; // delayed allocation has no place yet
    map->fm_extent_count = 1;
    // Nothing is reported when the ioctl fails or when no extent is mapped, as for an empty file.
    if (ioctl(fd, FS_IOC_FIEMAP, map) != 0 || map->fm_mapped_extents == 0) return std::nullopt;
    const fiemap_extent& extent = map->fm_extents[0];
    // data kept inside the file system's own records has no offset of its own
    if (extent.fe_flags & (FIEMAP_EXTENT_UNKNOWN | FIEMAP_EXTENT_DATA_INLINE |
                           FIEMAP_EXTENT_NOT_ALIGNED | FIEMAP_EXTENT_ENCODED))
        return std::nullopt;
    return TFileExtent{int64_t(extent.fe_physical), int64_t(extent.fe_length)};
}

// Example: "/a/.b" gives ".b", and "x" without a slash gives "x"; a path ending in '/' gives an
// empty name, which does not count as hidden.
std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool ReadFileDetails(const std::string& path, TFileDetails& details) {
    TFile file = TFile::Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             TDisposition::OpenExisting, nullptr, O_NONBLOCK | O_NOCTTY);
    if (!file.IsValid()) return false;
    struct statx info {};
    // AT_EMPTY_PATH with "" reads the open file itself, so the path is not resolved a second time.
    if (statx(file.Descriptor(), "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return false;
    TFileDetails read;
    struct statvfs volume {};
    // Falls back to the I/O block size from statx when fstatvfs fails or reports 0.
    read.ClusterSize = fstatvfs(file.Descriptor(), &volume) == 0 && volume.f_bsize
                           ? volume.f_bsize
                           : info.stx_blksize;
    read.Size = int64_t(info.stx_size);
    if (info.stx_mask & STATX_BTIME) read.Created = TimeOf(info.stx_btime);
    read.Modified = TimeOf(info.stx_mtime);
    read.Accessed = TimeOf(info.stx_atime);
    read.ReadOnly = !(info.stx_mode & S_IWUSR);
    read.Hidden = BaseName(path).starts_with('.');
    read.Encrypted = info.stx_attributes & STATX_ATTR_ENCRYPTED;
    read.Compressed = info.stx_attributes & STATX_ATTR_COMPRESSED;
    read.FirstExtent = FirstExtent(file.Descriptor());
    // The result is built in a local copy, so a failing statx also leaves `details` untouched.
    details = read;
    return true;
}

bool SetReadOnly(const std::string& path, bool readOnly) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return false;
    // stat follows links, so the target's mode changes; masking with 07777 keeps the permission,
    // setuid, setgid and sticky bits and drops the file type bits.
    const mode_t mode = readOnly ? info.st_mode & ~S_IWUSR : info.st_mode | S_IWUSR;
    return chmod(path.c_str(), mode & 07777) == 0;
}

std::vector<std::string> MountPoints() {
    std::vector<std::string> points{"/"};
    FILE* table = setmntent("/proc/self/mounts", "r");
    if (!table) return points;
    while (const mntent* entry = getmntent(table)) {
        const std::string dir = entry->mnt_dir;
        // block devices only: the pseudo file systems are no drives
        if (std::strncmp(entry->mnt_fsname, "/dev/", 5) != 0) continue;
        // The root is seeded first, so a "/" entry in the table is not added twice.
        if (std::find(points.begin(), points.end(), dir) == points.end()) points.push_back(dir);
    }
    endmntent(table);
    return points;
}

// When opendir fails FDir stays null and every Next returns false.
TFolderReader::TFolderReader(const std::string& path, TKind kind)
    : FDir(opendir(path.c_str())), FKind(kind) {}

TFolderReader::~TFolderReader() {
    if (FDir) closedir(FDir);
}

bool TFolderReader::IsKind(const dirent& entry) const {
    bool folder = entry.d_type == DT_DIR;
    if (entry.d_type == DT_UNKNOWN || entry.d_type == DT_LNK) {
        // the file system did not say, or a link: what it leads to counts
        struct stat info {};
        // Follows links, so a link to a folder counts as a folder, while a broken link or a failed
        // fstatat counts as a file.
        folder = fstatat(dirfd(FDir), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
    }
    // A Files reader accepts every entry that is not a folder, devices and sockets included.
    return folder == (FKind == Folders);
}

// Only accepted names count toward `count`. A null from readdir, which can also mean an error,
// ends the listing; FDir is nulled so the destructor does not close the stream twice.
bool TFolderReader::Next(std::vector<std::string>& names, size_t count) {
    if (!FDir) return false;
    for (size_t taken = 0; taken < count;) {
        const dirent* entry = readdir(FDir);
        if (!entry) {
            closedir(FDir);
            FDir = nullptr;
            return false;
        }
        if (!std::strcmp(entry->d_name, ".") || !std::strcmp(entry->d_name, "..")) continue;
        if (!IsKind(*entry)) continue;
        names.emplace_back(entry->d_name);
        ++taken;
    }
    return true;
}

std::vector<std::string> SubFolders(const std::string& path) {
    std::vector<std::string> names;
    TFolderReader reader(path, TFolderReader::Folders);
    while (reader.Next(names, 4096)) {
    }
    return names;
}

bool HasSubFolder(const std::string& path) {
    std::vector<std::string> names;
    TFolderReader reader(path, TFolderReader::Folders);
    // A count of 1 stops reading at the first folder found.
    reader.Next(names, 1);
    return !names.empty();
}

} // namespace octaro
