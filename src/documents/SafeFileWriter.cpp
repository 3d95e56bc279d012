#include "SafeFileWriter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace octaro {

namespace {

[[noreturn]] void Fail(const std::string& fileName, int error) {
    throw EFileStreamError("Cannot create file \"" + fileName + "\". " + FileErrorText(error));
}

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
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

} // namespace

TSafeFileWriter::TSafeFileWriter(const std::string& fileName) : FTarget(ResolveTarget(fileName)) {
    int error = 0;
    struct stat old {};
    bool exists = stat(FTarget.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode)) Fail(fileName, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
        // honour the share modes of those who have the file open
        TFile probe = TFile::Open(FTarget, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  TDisposition::OpenExisting, &error);
        if (!probe.IsValid()) Fail(fileName, error);
    }
    std::string folder = FolderOf(FTarget);
    std::string base = FTarget.substr(FTarget.find_last_of('/') + 1);
    std::random_device seed;
    TFile file;
    for (int attempt = 0; attempt < 100 && !file.IsValid(); ++attempt) {
        FTemporary = folder + "/." + base + ".save-" + std::to_string(seed() % 1000000000u);
        file = TFile::Open(FTemporary, GENERIC_READ | GENERIC_WRITE, 0, TDisposition::CreateNew,
                           &error);
        if (!file.IsValid() && error != EEXIST) break;
    }
    if (!file.IsValid()) Fail(fileName, error);
    if (exists) fchmod(file.Descriptor(), old.st_mode & 07777);
    FStream = std::make_unique<TFileStream>(std::move(file));
}

TSafeFileWriter::~TSafeFileWriter() {
    if (!FCommitted && !FTemporary.empty()) {
        FStream.reset();
        unlink(FTemporary.c_str());
    }
}

void TSafeFileWriter::Commit() {
    if (!FStream->File().Sync()) Fail(FTarget, errno);
    FStream.reset();
    if (rename(FTemporary.c_str(), FTarget.c_str()) != 0) Fail(FTarget, errno);
    FCommitted = true;
    int folder = open(FolderOf(FTarget).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

} // namespace octaro
