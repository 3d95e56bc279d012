// What the engine asks of the program that runs it, in one place: the host's SCRIPT.* items, the
// operation dispatcher, the debug break, the log and the faults, the dialogs of the library and
// where scripts may reach files. The editor implements it over its current document, the quillet
// tool over the command line. An engine without a host declares no host items and links no host
// call.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace octaro::script {

class TQuillet;
class TLogLine;
class TScriptFault;

// The handle scripts call the operation dispatcher by (SCRIPT.OP_DISPATCHER); plug-in objects'
// handles lie far above it.
inline constexpr int32_t DispatcherHandle = 1;

// What a script wants a file for.
enum class TFileUse : uint8_t { fuPlugin, fuRead, fuWrite };

class TScriptHost {
public:
    virtual ~TScriptHost() = default;

    // Declares the host's items with DeclareHostVariable when the main object starts.
    virtual void PrepareVariables(TQuillet& engine) = 0;
    // CALLHOSTPROC(SCRIPT.OP_DISPATCHER, ...) with the values the script passed. A run fault
    // thrown here stops the run at that call.
    virtual void Dispatch(TQuillet& engine, std::span<const int32_t> values) = 0;
    // A DEBUGBREAK at `position` of list (object, sub); true skips the rest of that list.
    virtual bool DebugBreak(TQuillet& engine, int object, int sub, int position) = 0;

    // Every line the log takes, as it is written; an error line with its index in the log.
    virtual void LogLine(const TLogLine& line) = 0;
    virtual void ErrorLine(const TLogLine& line, int index) = 0;
    // The fault that ended a run, once, however deeply plug-in callbacks had nested it.
    virtual void RunFault(const TScriptFault& fault) = 0;

    // The dialogs of the library; each waits for the user and answers nothing when cancelled.
    virtual void ShowStr(const std::string& text) = 0;
    // A message box of the Windows MessageBox `style`; the pressed button's identifier.
    virtual int32_t ModalShowStr(int32_t style, const std::string& text) = 0;
    virtual std::optional<std::string> OpenDialog() = 0;
    virtual std::optional<std::string> SaveDialog() = 0;
    // Opens at `start` when that names a folder.
    virtual std::optional<std::string> SelectDir(const std::string& start) = 0;
    virtual std::optional<std::string> InputQuery(const std::string& prompt,
                                                  const std::string& value) = 0;

    // A run with a step limit spent its steps: how many more it may take; 0 or less ends it with
    // "Step limit reached". A host may throw a run fault here to stop the run its own way.
    virtual int64_t MoreSteps() { return 0; }

    // The folders of plug-in libraries and of external object sources; empty for none.
    virtual std::string PlugDir() const = 0;
    virtual std::string ExtDir() const = 0;
    // Whether a script may reach the file it names for `use`; a plug-in is named inside PlugDir.
    virtual bool FileAllowed(TFileUse use, const std::string& name) const = 0;
    // The path the file families open for an allowed name; a host that confines scripts to a
    // folder resolves relative names there.
    virtual std::string FilePath(const std::string& name) const { return name; }
};

// A plug-in named by the script may not leave the plug-in folder.
bool NameStaysInFolder(const std::string& name);

// "DEBUGBREAK (line 8, char 11)": where a break stopped the run.
std::string BreakText(const TQuillet& engine, int object, int sub, int position);
// "Division by zero in DIV (line 5, char 1)".
std::string FaultText(const TScriptFault& fault);

// The pressed button's identifiers, as Windows numbers them.
enum TMessageButton : int32_t {
    mbOk = 1,
    mbCancel = 2,
    mbAbort = 3,
    mbRetry = 4,
    mbIgnore = 5,
    mbYes = 6,
    mbNo = 7,
};
enum class TMessageIcon : uint8_t { miNone, miError, miQuestion, miWarning, miInformation };

// What a MessageBox style asks for: its buttons in order, the one Enter presses, its icon.
struct TMessageBoxStyle {
    std::vector<TMessageButton> Buttons;
    TMessageButton Default = mbOk;
    TMessageIcon Icon = TMessageIcon::miNone;
};
TMessageBoxStyle DecodeMessageBoxStyle(int32_t style);

} // namespace octaro::script
