/*
 * Gives a POSIX descriptor Windows-style semantics: access and share flags, dispositions,
 * positional I/O and sharing violations. Sharing is emulated with open-file-description locks: an
 * open that can read takes read locks on marker bytes for what it has and what it denies, then
 * checks whether another description holds a conflicting marker. The locks belong to the
 * description, so closing it releases them, including when a failed Open discards its TFile.
 */
#include "File.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace octaro {

namespace {

// One lock byte per announcement, far beyond any file's data.
enum TShareMarker : int64_t {
    kHasRead,
    kHasWrite,
    kDeniesRead,
    kDeniesWrite,
};
// The four markers sit just below INT64_MAX, clear of any lock on file content.
constexpr int64_t kMarkerBase = INT64_MAX - 0x100;

bool SetMarker(int fd, TShareMarker marker, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kMarkerBase + marker;
    lock.l_len = 1;
    // Many descriptions can hold read locks on the same byte at once, so announcing never blocks
    // another opener.
    return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Whether another open file description holds the marker.
bool OthersHold(int fd, TShareMarker marker) {
    struct flock lock {};
    // A write-lock probe reports any read lock held by another description, while this
    // description's own markers never conflict with it. A failed query counts as no holder.
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kMarkerBase + marker;
    lock.l_len = 1;
    if (fcntl(fd, F_OFD_GETLK, &lock) != 0) return false;
    return lock.l_type != F_UNLCK;
}

bool Conflicts(int fd, uint32_t access, uint32_t share) {
    // An opener that wants to read fails while another denies reading, and one that denies writes
    // fails while another holds kHasWrite.
    if ((access & GENERIC_READ) && OthersHold(fd, kDeniesRead)) return true;
    if ((access & GENERIC_WRITE) && OthersHold(fd, kDeniesWrite)) return true;
    if (!(share & FILE_SHARE_READ) && OthersHold(fd, kHasRead)) return true;
    if (!(share & FILE_SHARE_WRITE) && OthersHold(fd, kHasWrite)) return true;
    return false;
}

// Announce first, then check: two racing opens may both be refused, never both admitted.
bool RegisterShare(int fd, uint32_t access, uint32_t share) {
    bool ok = true;
    if (access & GENERIC_READ) ok &= SetMarker(fd, kHasRead, F_RDLCK);
    if (access & GENERIC_WRITE) ok &= SetMarker(fd, kHasWrite, F_RDLCK);
    if (!(share & FILE_SHARE_READ)) ok &= SetMarker(fd, kDeniesRead, F_RDLCK);
    if (!(share & FILE_SHARE_WRITE)) ok &= SetMarker(fd, kDeniesWrite, F_RDLCK);
    return ok && !Conflicts(fd, access, share);
}

int OpenFlags(uint32_t access, TDisposition disposition) {
    int flags = O_CLOEXEC;
    // read access is taken whenever possible: the share markers are read locks
    flags |= (access & GENERIC_WRITE) ? O_RDWR : O_RDONLY;
    switch (disposition) {
    case TDisposition::OpenExisting:
    case TDisposition::TruncateExisting:
        break;
    case TDisposition::CreateAlways:
    case TDisposition::OpenAlways:
        flags |= O_CREAT;
        break;
    case TDisposition::CreateNew:
        flags |= O_CREAT | O_EXCL;
        break;
    }
    return flags;
}

} // namespace

// other is left holding -1, so its destructor closes nothing; the move assignment closes its own
// descriptor first.
TFile::TFile(TFile&& other) noexcept
    : Fd(std::exchange(other.Fd, -1)), AccessMode(other.AccessMode), Share(other.Share),
      BlockDevice(other.BlockDevice) {}

TFile& TFile::operator=(TFile&& other) noexcept {
    if (this != &other) {
        Close();
        Fd = std::exchange(other.Fd, -1);
        AccessMode = other.AccessMode;
        Share = other.Share;
        BlockDevice = other.BlockDevice;
    }
    return *this;
}

TFile::~TFile() {
    Close();
}

TFile TFile::Open(const std::string& path, uint32_t access, uint32_t shareMode,
                  TDisposition disposition, int* error, int extraFlags) {
    auto fail = [&](int code) {
        if (error) *error = code;
        return TFile();
    };
    int flags = OpenFlags(access, disposition) | extraFlags;
    int fd = ::open(path.c_str(), flags, 0666);
    // A write-only request that is refused read access retries as O_WRONLY. That descriptor cannot
    // take read locks, so it skips the markers and other openers' checks never see it.
    if (fd < 0 && errno == EACCES && (access & GENERIC_WRITE) && !(access & GENERIC_READ))
        fd = ::open(path.c_str(), (flags & ~O_RDWR) | O_WRONLY, 0666);
    if (fd < 0) return fail(errno);

    TFile file;
    file.Fd = fd;
    file.AccessMode = access;
    file.Share = shareMode;
    struct stat st {};
    if (fstat(fd, &st) == 0) {
        // A directory can be opened for reading, so it is refused here; file still owns fd and
        // closes it on return.
        if (S_ISDIR(st.st_mode)) return fail(EISDIR);
        file.BlockDevice = S_ISBLK(st.st_mode);
    }
    // The share check comes before truncation, so a refused open leaves the data intact.
    if ((fcntl(fd, F_GETFL) & O_ACCMODE) != O_WRONLY && !RegisterShare(fd, access, shareMode))
        return fail(kSharingViolation);

    bool truncate =
        disposition == TDisposition::CreateAlways || disposition == TDisposition::TruncateExisting;
    if (truncate && !file.BlockDevice && ftruncate(fd, 0) != 0) return fail(errno);
    if (error) *error = 0;
    return file;
}

// The copy gets its own close-on-exec descriptor and takes its access from the original's flags;
// no markers are registered and Share keeps its default. An invalid descriptor gives the default
// TFile.
TFile TFile::Duplicate(int descriptor) {
    TFile file;
    const int flags = descriptor >= 0 ? fcntl(descriptor, F_GETFL) : -1;
    if (flags < 0) return file;
    file.Fd = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (file.Fd < 0) return file;
    const int mode = flags & O_ACCMODE;
    file.AccessMode =
        (mode != O_WRONLY ? GENERIC_READ : 0) | (mode != O_RDONLY ? GENERIC_WRITE : 0);
    struct stat st {};
    file.BlockDevice = fstat(file.Fd, &st) == 0 && S_ISBLK(st.st_mode);
    return file;
}

int64_t TFile::ReadAt(int64_t pos, void* buffer, size_t count) const {
    if (Fd < 0 || pos < 0 || !(AccessMode & GENERIC_READ)) return 0;
    auto* out = static_cast<char*>(buffer);
    size_t done = 0;
    // Retries interrupted calls, while end of file or an error stops the loop, so with 30 bytes
    // left a request for 100 returns 30.
    while (done < count) {
        ssize_t n = ::pread(Fd, out + done, count - done, pos + int64_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += size_t(n);
    }
    return int64_t(done);
}

int64_t TFile::WriteAt(int64_t pos, const void* buffer, size_t count) const {
    if (Fd < 0 || pos < 0 || !(AccessMode & GENERIC_WRITE)) {
        // EBADF lets callers read errno after a zero count, just as after a failed pwrite.
        errno = EBADF;
        return 0;
    }
    auto* in = static_cast<const char*>(buffer);
    size_t done = 0;
    while (done < count) {
        ssize_t n = ::pwrite(Fd, in + done, count - done, pos + int64_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += size_t(n);
    }
    return int64_t(done);
}

int64_t TFile::Size() const {
    if (Fd < 0) return -1;
    if (BlockDevice) {
        // fstat reports no capacity for a block device, so the kernel is asked for its size in
        // bytes.
        uint64_t bytes = 0;
        return ioctl(Fd, BLKGETSIZE64, &bytes) == 0 ? int64_t(bytes) : -1;
    }
    struct stat st {};
    return fstat(Fd, &st) == 0 ? int64_t(st.st_size) : -1;
}

bool TFile::Resize(int64_t size) const {
    if (Fd < 0 || size < 0 || BlockDevice || !(AccessMode & GENERIC_WRITE)) return false;
    return ftruncate(Fd, size) == 0;
}

bool TFile::Reserve(int64_t size) const {
    const int64_t old = Size();
    // Only grows: a size at or below the current one succeeds whenever the current size could be
    // read.
    if (old < 0 || size <= old) return old >= 0;
    if (BlockDevice || !(AccessMode & GENERIC_WRITE)) {
        errno = EBADF;
        return false;
    }
    // posix_fallocate returns its error instead of setting errno, so it is copied into errno.
    int error = posix_fallocate(Fd, old, size - old);
    if (error == 0) return true;
    // the emulation for file systems without fallocate may have grown the file part of the way
    [[maybe_unused]] int shrunk = ftruncate(Fd, old);
    errno = error;
    return false;
}

bool TFile::OpenedElsewhere() const {
    if (Fd < 0) return false;
    for (TShareMarker marker : {kHasRead, kHasWrite})
        if (OthersHold(Fd, marker)) return true;
    return false;
}

bool TFile::Sync() const {
    return Fd >= 0 && fsync(Fd) == 0;
}

void TFile::Close() {
    if (Fd >= 0) ::close(Fd); // closing the description drops its share markers
    // Setting Fd to -1 makes a later Close, and the destructor, do nothing.
    Fd = -1;
}

std::string FileErrorText(int error) {
    if (error == kSharingViolation)
        return "The process cannot access the file because it is being used by another process.";
    return std::strerror(error);
}

} // namespace octaro
