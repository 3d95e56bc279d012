// FILEOPEN, FILECREATE, FILEDELETE, FILEEXISTS and FILECLOSE. Failures are silent: a handle of
// -1, a result of 0.
#include "FamilyRegistry.h"
#include "RuntimeFunction.h"
#include "TypeAccess.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace octaro::script {

namespace {

// Read and write, shared with nobody: a second open of the same file, by this run or anyone
// else, is refused while this one lasts.
int32_t Open(TRuntime& runtime, const std::string& name, TDisposition disposition) {
    const auto path = runtime.FilePath(TFileUse::fuWrite, name);
    if (!path) return -1;
    auto file = std::make_unique<TScriptFile>();
    file->File = TFile::Open(*path, GENERIC_READ | GENERIC_WRITE, 0, disposition);
    if (!file->File.IsValid()) return -1;
    return runtime.Handles.Files.Add(std::move(file));
}

// A directory search knows only * and ? as wildcards: every other character stands for itself.
std::string MatchPattern(const std::string& name) {
    std::string pattern;
    for (char c : name) {
        if (c == '[' || c == ']' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern;
}

// A name with wildcards in its last part matches the entries of its folder, "." and ".."
// included, as a directory search finds them.
bool Exists(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.find_first_of("*?") == std::string::npos) {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0;
    }
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return false;
    const std::string pattern = MatchPattern(name);
    bool found = false;
    while (const dirent* entry = ::readdir(dir))
        if (::fnmatch(pattern.c_str(), entry->d_name, 0) == 0) {
            found = true;
            break;
        }
    ::closedir(dir);
    return found;
}

template <TDisposition Disposition>
class TFileOpenOrCreate final : public TRuntimeFunction {
public:
    TFileOpenOrCreate() : TRuntimeFunction(fkPlain, 2) {}
    void Execute() override {
        Put<tcSINT32>(Args[1], Open(*Runtime, StringAt<tcSTRING>(Args[0]), Disposition));
    }
};

class TFileDelete final : public TRuntimeFunction {
public:
    TFileDelete() : TRuntimeFunction(fkPlain, 2) {}
    void Execute() override {
        const auto path = Runtime->FilePath(TFileUse::fuWrite, StringAt<tcSTRING>(Args[0]));
        Put<tcSINT32>(Args[1], path && ::unlink(path->c_str()) == 0 ? 1 : 0);
    }
};

class TFileExists final : public TRuntimeFunction {
public:
    TFileExists() : TRuntimeFunction(fkPlain, 2) {}
    void Execute() override {
        const auto path = Runtime->FilePath(TFileUse::fuRead, StringAt<tcSTRING>(Args[0]));
        Put<tcSINT32>(Args[1], path && Exists(*path) ? 1 : 0);
    }
};

class TFileClose final : public TRuntimeFunction {
public:
    TFileClose() : TRuntimeFunction(fkPlain, 1) {}
    void Execute() override {
        // every handle closes, 0 too: a failed open's -1 is no file
        const int32_t handle = Get<tcSINT32>(Args[0]);
        if (!Runtime->Handles.Files.Remove(handle)) Runtime->Handles.Files.Live(handle);
    }
};

} // namespace

void RegisterFiles(TFamilyRegistry& r) {
    r.Add(kwFILEOPEN, "85", "TFileOpen", "", &Make<TFileOpenOrCreate<TDisposition::OpenExisting>>);
    r.Add(kwFILECREATE, "85", "TFileCreate", "", &Make<TFileOpenOrCreate<TDisposition::CreateNew>>);
    r.Add(kwFILEDELETE, "85", "TFileDelete", "", &Make<TFileDelete>);
    r.Add(kwFILEEXISTS, "85", "TFileExists", "", &Make<TFileExists>);
    r.Add(kwFILECLOSE, "5", "TFileClose", "", &Make<TFileClose>);
}

} // namespace octaro::script
