#include "SafeFileWriter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace octaro {

namespace {

constexpr int64_t kCopyChunk = int64_t(4) << 20;
// holes are made of whole blocks of this size, the usual file system block
constexpr int64_t kHoleBlock = 4096;

bool IsZero(const uint8_t* data, int64_t count) {
    uint64_t any = 0;
    int64_t i = 0;
    // a block of data usually shows it in its first words: stop at the first group that does
    for (; i + 64 <= count; i += 64) {
        for (int64_t w = 0; w < 64; w += 8) {
            uint64_t word;
            std::memcpy(&word, data + i + w, 8);
            any |= word;
        }
        if (any) return false;
    }
    for (; i < count; ++i)
        any |= data[i];
    return any == 0;
}

// Calls write(offset, length) for each run of blocks that are not all zero, and hole(offset,
// length) for each run that is; both return false on failure.
template <class WriteFn, class HoleFn>
bool SplitAtZeros(const uint8_t* data, int64_t count, WriteFn write, HoleFn hole) {
    int64_t runStart = 0;
    bool runZero = false;
    for (int64_t at = 0; at < count; at += kHoleBlock) {
        const bool zero = IsZero(data + at, std::min(kHoleBlock, count - at));
        if (at > runStart && zero != runZero) {
            if (!(runZero ? hole(runStart, at - runStart) : write(runStart, at - runStart)))
                return false;
            runStart = at;
        }
        runZero = zero;
    }
    if (count == runStart) return true;
    return runZero ? hole(runStart, count - runStart) : write(runStart, count - runStart);
}

[[noreturn]] void Fail(const std::string& fileName, int error) {
    throw EFileStreamError("Cannot create file \"" + fileName + "\". " + FileErrorText(error));
}

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// A link is replaced by way of its target, so the link itself survives the rename.
std::string ResolveTarget(const std::string& fileName) {
    struct stat st {};
    if (lstat(fileName.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(fileName.c_str(), resolved)) return resolved;
    }
    return fileName;
}

bool FolderWritable(const std::string& folder) {
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

// A new file nobody else can have open, named `folder`/.`base``tag`NNN; `path` receives its name.
TFile CreateUnique(const std::string& folder, const std::string& base, const char* tag,
                   std::string& path, int& error) {
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = folder + "/." + base + tag + std::to_string(seed() % 1000000000u);
        TFile file =
            TFile::Open(path, GENERIC_READ | GENERIC_WRITE, 0, TDisposition::CreateNew, &error);
        if (file.IsValid() || error != EEXIST) return file;
    }
    return TFile();
}

// Into a new file, `toNewFile` leaves its zero blocks as holes.
bool CopyContent(const TFile& from, const TFile& to, int64_t size, bool toNewFile = false) {
    std::vector<uint8_t> chunk(size_t(std::min(std::max<int64_t>(size, 1), kCopyChunk)));
    for (int64_t pos = 0; pos < size;) {
        int64_t n = std::min(size - pos, kCopyChunk);
        if (from.ReadAt(pos, chunk.data(), size_t(n)) != n) return false;
        const auto write = [&](int64_t at, int64_t length) {
            return to.WriteAt(pos + at, chunk.data() + at, size_t(length)) == length;
        };
        const auto hole = [&](int64_t at, int64_t length) {
            return toNewFile || write(at, length);
        };
        if (!SplitAtZeros(chunk.data(), n, write, hole)) return false;
        pos += n;
    }
    return to.Resize(size);
}

void SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

TSafeFileWriter::TSafeFileWriter(const std::string& fileName) : FTarget(ResolveTarget(fileName)) {
    struct stat old {};
    bool exists = stat(FTarget.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) Fail(fileName, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    FKeepHoles = exists && int64_t(old.st_blocks) * 512 < int64_t(old.st_size);
    OpenTemporary(fileName, old, exists);
    if (!FStream) OpenInPlace(fileName, old);
}

void TSafeFileWriter::OpenTemporary(const std::string& fileName, const struct stat& old,
                                    bool exists) {
    int error = 0;
    if (exists) {
        // honour the share modes of those who have the file open
        TFile probe = TFile::Open(FTarget, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  TDisposition::OpenExisting, &error);
        if (!probe.IsValid()) Fail(fileName, error);
        // a rename would leave other holders and other links with the old file
        if (probe.OpenedElsewhere() || old.st_nlink > 1) return;
        if (!FolderWritable(FolderOf(FTarget))) return;
    }
    TFile file = CreateUnique(FolderOf(FTarget), BaseOf(FTarget), ".save-", FTemporary, error);
    if (!file.IsValid()) {
        FTemporary.clear();
        if (exists && (error == EACCES || error == EPERM || error == EROFS)) return;
        Fail(fileName, error);
    }
    if (exists) {
        fchmod(file.Descriptor(), old.st_mode & 07777);
        // a rename must not hand the file to the saver: when owner and group cannot be kept,
        // the content goes into the file itself
        if (fchown(file.Descriptor(), old.st_uid, old.st_gid) != 0) {
            file.Close();
            unlink(FTemporary.c_str());
            FTemporary.clear();
            return;
        }
    }
    FStream = std::make_unique<TFileStream>(std::move(file));
}

void TSafeFileWriter::OpenInPlace(const std::string& fileName, const struct stat& old) {
    int error = 0;
    TFile target =
        TFile::Open(FTarget, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    TDisposition::OpenExisting, &error);
    if (!target.IsValid()) Fail(fileName, error);
    FOldSize = target.Size();
    // the backup goes beside the file, or to the temporary folder when the folder refuses it
    std::string folder = FolderOf(FTarget);
    if (!FolderWritable(folder)) {
        const char* tmp = std::getenv("TMPDIR");
        folder = tmp && *tmp ? tmp : "/tmp";
    }
    TFile backup = CreateUnique(folder, BaseOf(FTarget), ".backup-", FBackup, error);
    if (!backup.IsValid()) {
        FBackup.clear();
        Fail(fileName, error);
    }
    errno = 0;
    if (!CopyContent(target, backup, FOldSize, true) || !backup.Sync()) {
        error = errno ? errno : EIO;
        backup.Close();
        unlink(FBackup.c_str());
        FBackup.clear();
        Fail(fileName, error);
    }
    FStream = std::make_unique<TFileStream>(std::move(target));
}

TSafeFileWriter::~TSafeFileWriter() {
    if (FDone) return;
    if (InPlace()) {
        // a save abandoned without Abandon (an exception of another kind): put the old bytes back
        if (Restore()) unlink(FBackup.c_str());
        return;
    }
    FStream.reset();
    if (!FTemporary.empty()) unlink(FTemporary.c_str());
}

void TSafeFileWriter::WriteKeepingHoles(int64_t pos, const uint8_t* data, int64_t count) {
    if (const int error = TryWriteKeepingHoles(pos, data, count)) RaiseWriteError(error);
}

void TSafeFileWriter::RaiseWriteError(int error) const {
    Fail(FTarget, error);
}

int TSafeFileWriter::TryWriteKeepingHoles(int64_t pos, const uint8_t* data, int64_t count) {
    const TFile& file = FStream->File();
    const auto write = [&](int64_t at, int64_t length) {
        return file.WriteAt(pos + at, data + at, size_t(length)) == length;
    };
    // a new file has holes where nothing is written; the file itself gets them punched
    const auto hole = [&](int64_t at, int64_t length) {
        return !InPlace() ||
               fallocate(file.Descriptor(), FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, pos + at,
                         length) == 0 ||
               write(at, length);
    };
    errno = 0;
    return SplitAtZeros(data, count, write, hole) ? 0 : (errno ? errno : EIO);
}

void TSafeFileWriter::Hole(int64_t pos, int64_t count) {
    if (!InPlace()) return; // a new file: nothing written is a hole
    const TFile& file = FStream->File();
    if (fallocate(file.Descriptor(), FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, pos, count) == 0)
        return;
    // no holes on this file system: the zeros are written
    const std::vector<uint8_t> zeros(size_t(std::min(count, kCopyChunk)), 0);
    for (int64_t at = 0; at < count; at += int64_t(zeros.size())) {
        const int64_t n = std::min(count - at, int64_t(zeros.size()));
        if (file.WriteAt(pos + at, zeros.data(), size_t(n)) != n)
            Fail(FTarget, errno ? errno : EIO);
    }
}

void TSafeFileWriter::EndAt(int64_t size) {
    if (!FStream->File().Resize(size)) Fail(FTarget, errno);
    FStream->Seek(size, soBeginning);
}

void TSafeFileWriter::Commit() {
    const TFile& file = FStream->File();
    if (InPlace()) {
        // the new content may be shorter than the old one
        int64_t written = FStream->Seek(0, soCurrent);
        if (!file.Resize(written) || !file.Sync()) Fail(FTarget, errno);
        FStream.reset();
        unlink(FBackup.c_str());
        FDone = true;
        return;
    }
    if (!file.Sync()) Fail(FTarget, errno);
    FStream.reset();
    if (rename(FTemporary.c_str(), FTarget.c_str()) != 0) Fail(FTarget, errno);
    FDone = true;
    SyncFolder(FolderOf(FTarget));
}

bool TSafeFileWriter::Restore() {
    int error = 0;
    TFile backup = TFile::Open(FBackup, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               TDisposition::OpenExisting, &error);
    const TFile& target = FStream->File();
    return backup.IsValid() && CopyContent(backup, target, FOldSize) && target.Resize(FOldSize) &&
           target.Sync();
}

void TSafeFileWriter::Abandon() {
    if (FDone) return;
    FDone = true;
    if (!InPlace()) {
        FStream.reset();
        if (!FTemporary.empty()) unlink(FTemporary.c_str());
        return;
    }
    if (!Restore())
        throw EFileStreamError("The file \"" + FTarget +
                               "\" could not be written whole nor put back as it was. Its "
                               "previous content is kept in \"" +
                               FBackup + "\".");
    unlink(FBackup.c_str());
}

} // namespace octaro
