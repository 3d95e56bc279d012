// A folder the file families of a script are confined to. A name resolves like a path opened
// from inside the folder (a relative name is relative to it); what it resolves to, symbolic links
// followed, must lie inside the folder.
#pragma once

#include <optional>
#include <string>

namespace octaro::script {

class TFilesRoot {
public:
    // `folder` must exist; an unusable folder confines to nothing at all.
    explicit TFilesRoot(const std::string& folder);

    // The path to open for `name`, or nothing when it leaves the folder.
    std::optional<std::string> Resolve(const std::string& name) const;

private:
    std::string FFolder; // canonical, empty when the folder is unusable
};

} // namespace octaro::script
