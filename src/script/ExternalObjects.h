// Finding the file that implements an EXTERNAL object under the engine's ExtDir.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace octaro::script {

// The first file under `extDir`, subfolders searched as they are met, holding a line that reads
// `objName` followed by "/" once the characters 1-20 and the blanks are left out (any case).
// Empty when there is none.
std::string FindExternalObject(const std::string& extDir, const std::string& objName);

// The searches and appended files of one compile: each object is searched once, each file lexed
// once, however often the declarations name them.
class TExternalObjects {
public:
    std::string Find(const std::string& extDir, const std::string& objName);
    // True the first time a path is named.
    bool FirstAppend(const std::string& path) { return FAppended.insert(path).second; }

private:
    std::unordered_map<std::string, std::string> FFound;
    std::unordered_set<std::string> FAppended;
};

} // namespace octaro::script
