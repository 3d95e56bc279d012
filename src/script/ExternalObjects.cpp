/*
 * Finds the first regular file under a folder tree that has a line matching the object name plus a
 * slash under SameText, once bytes 1 to 20 and spaces are removed. Folders are walked depth-first
 * in directory order. TExternalObjects::Find caches every answer, empty ones included, under the
 * upper-cased name.
 */
#include "ExternalObjects.h"

#include "ScriptText.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace octaro::script {

namespace fs = std::filesystem;

namespace {

bool IsObjectBeginLine(std::string line, const std::string& wanted) {
    // The line is taken by value, so the caller's copy is untouched. The removed range covers tab,
    // LF and CR. A NUL byte is kept, so a line holding one cannot match.
    std::erase_if(line, [](char c) { return (c >= 1 && c <= 20) || c == ' '; });
    return SameText(line, wanted);
}

bool FileBeginsObject(const fs::path& file, const std::string& wanted) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    // CR is among the characters left out, so CR LF lines compare like LF lines
    while (std::getline(in, line)) {
        for (const std::string& part : SplitLines(line)) {
            if (IsObjectBeginLine(part, wanted)) return true;
        }
    }
    return false;
}

// A folder reached twice through links is searched once, so a link loop cannot recurse forever.
std::string SearchFolder(const fs::path& folder, const std::string& wanted,
                         std::set<fs::path>& visited) {
    std::error_code ec;
    const fs::path real = fs::canonical(folder, ec);
    // A folder whose canonical path cannot be found, or that was already visited, yields empty, as
    // if it held no match.
    if (ec || !visited.insert(real).second) return {};
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path& entry = it->path();
        const std::string name = entry.filename().string();
        if (name == "." || name == "..") continue;
        std::error_code typeError;
        if (fs::is_directory(entry, typeError)) {
            std::string hit = SearchFolder(entry, wanted, visited);
            if (!hit.empty()) return hit;
        } else if (fs::is_regular_file(entry, typeError) && FileBeginsObject(entry, wanted)) {
            return entry.string();
        }
    }
    return {};
}

} // namespace

std::string FindExternalObject(const std::string& extDir, const std::string& objName) {
    if (extDir.empty()) return {};
    std::set<fs::path> visited;
    return SearchFolder(fs::path(extDir), objName + "/", visited);
}

std::string TExternalObjects::Find(const std::string& extDir, const std::string& objName) {
    // Misses are cached too, so a name not found once is never searched again by this object.
    const std::string key = UpperCase(objName);
    const auto it = FFound.find(key);
    if (it != FFound.end()) return it->second;
    std::string path = FindExternalObject(extDir, objName);
    FFound.emplace(key, path);
    return path;
}

} // namespace octaro::script
