// TQuillet, the engine component: compiles a script text into the data pool and the function
// items of every layer.
#pragma once

#include "Q2_error.h"
#include "Q2_parser.h"
#include "RuntimeTables.h"
#include "ScriptHost.h"
#include "ScriptLayer.h"

#include <optional>
#include <string>

namespace octaro::script {

class TQuillet {
public:
    // Without a host the engine declares no host items and links no host call.
    explicit TQuillet(TScriptHost* host = nullptr);
    virtual ~TQuillet();
    TQuillet(const TQuillet&) = delete;
    TQuillet& operator=(const TQuillet&) = delete;

    std::string MainObjectName = "SCRIPT";
    int32_t DockerHandle = 0;

    TScriptHost* Host() const { return FHost; }
    // Where external objects are searched: the host's folder.
    std::string ExtDir() const { return FHost ? FHost->ExtDir() : std::string(); }

    TLogLevel LogLevel() const { return FLog.LogLevel; }
    void SetLogLevel(TLogLevel level) { FLog.LogLevel = level; }

    void Reset();
    // Parse and, when it succeeds, Link; true only when both succeed.
    bool Compile(const std::string& text);
    // Lexes, declares and compiles the text; false when any step reported an error.
    bool Parse(const std::string& text);
    bool Parsed() const { return FParsed; }
    // Builds the run-time tables and the function lists; false when it reported an error.
    bool Link();
    bool Linked() const { return FLinked; }
    // Runs the main list; false when a fault stopped the run (see LastFault, and the host hears
    // of it).
    bool RunMain();
    // Entry for plug-ins: stores the reason and the sender, then runs the main list.
    bool HostCallback(int32_t reason, int32_t sender);
    const std::optional<TScriptFault>& LastFault() const { return FFault; }
    const TRuntime& Runtime() const { return FRuntime; }
    // The files, streams and string lists of the run, for a host that hands the script its own.
    TScriptHandles& Handles() { return FRuntime.Handles; }
    TRuntime& Runtime() { return FRuntime; }

    // Declares an item outside every layer and logs it; meaningful inside the host's
    // PrepareVariables.
    int DeclareHostVariable(const std::string& name, uint16_t structType,
                            const TInitialValue& initialValue = {});

    // What a host reads and writes of a linked script: an integer item by its data index (read
    // by its type, written truncated to it), a STRING item, and blocks of the script's memory.
    int32_t IntegerItem(int index) const { return FRuntime.IntegerItem(size_t(index)); }
    void SetIntegerItem(int index, int32_t value) { FRuntime.SetIntegerItem(size_t(index), value); }
    void SetStringItem(int index, const std::string& value) {
        FRuntime.SetStringItem(size_t(index), value);
    }
    // A new zeroed block the script may use until the next reset; its script address.
    uint32_t HandOutBlock(int32_t size, uint8_t*& bytes) { return FRuntime.AddBlock(size, bytes); }
    // The `count` bytes at a script address; a run fault when they leave the script's memory.
    uint8_t* ScriptBytes(uint32_t address, int32_t count) { return FRuntime.Bytes(address, count); }

    // Declares the predefined items, then lets the host add its own.
    virtual void PrepareVariables();

    const std::deque<TLogLine>& Log() const { return FLog.Lines(); }
    void ClearLog() { FLog.Clear(); }
    TEngineLog& EngineLog() { return FLog; }
    TScriptLayer& ScriptLayer() { return FScriptLayer; }
    const TScriptLayer& ScriptLayer() const { return FScriptLayer; }
    TQ2Parser& Parser() { return FParser; }
    const TParserData& Tokens() const { return FTokens; }

private:
    void LogTokens();

    TQ2Parser FParser;
    TScriptLayer FScriptLayer;
    TEngineLog FLog;
    TParserData FTokens;
    TScriptHost* FHost;
    TRuntime FRuntime;
    std::optional<TScriptFault> FFault;
    bool FParsed = false;
    bool FLinked = false;
    bool FDestroying = false;
    int FRunning = 0; // runs in progress, nested ones included
};

} // namespace octaro::script
