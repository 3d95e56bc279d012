#include "FilesRoot.h"

#include <filesystem>

namespace octaro::script {

namespace fs = std::filesystem;

namespace {

// A path is inside the folder when the folder is a prefix of it, part for part.
bool Inside(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f) return false;
    return true;
}

} // namespace

TFilesRoot::TFilesRoot(const std::string& folder) {
    std::error_code error;
    const fs::path canonical = fs::canonical(folder, error);
    if (!error && fs::is_directory(canonical, error)) FFolder = canonical.string();
}

std::optional<std::string> TFilesRoot::Resolve(const std::string& name) const {
    if (FFolder.empty() || name.empty()) return std::nullopt;
    std::error_code error;
    fs::path path = fs::path(FFolder) / name; // an absolute name replaces the folder
    // the existing part with its links resolved; a link at the end that points nowhere yet
    // would still lead a create outside, so it is followed by hand
    for (int links = 0; links < 40; ++links) {
        path = fs::weakly_canonical(path, error);
        if (error) return std::nullopt;
        if (!fs::is_symlink(fs::symlink_status(path, error))) break;
        const fs::path target = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = path.parent_path() / target;
    }
    if (fs::is_symlink(fs::symlink_status(path, error))) return std::nullopt;
    if (!Inside(path, FFolder)) return std::nullopt;
    return path.string();
}

} // namespace octaro::script
