// TQuillet, the engine component: compiles a script text into the data pool and the function
// items of every layer.
#pragma once

#include "Q2_error.h"
#include "Q2_parser.h"
#include "RuntimeTables.h"
#include "ScriptLayer.h"

#include <functional>
#include <optional>
#include <string>

namespace octaro::script {

class TQuillet {
public:
    TQuillet();
    virtual ~TQuillet();
    TQuillet(const TQuillet&) = delete;
    TQuillet& operator=(const TQuillet&) = delete;

    std::string MainObjectName = "SCRIPT";
    std::string PlugDir;
    std::string ExtDir;
    int32_t DockerHandle = 0;

    // Fired when an error line is logged, with its position and index in the log.
    std::function<void(const TTextPosition&, int)> ErrorHandler;
    // Fired when the main object starts, for the host to declare its SCRIPT.* items.
    std::function<void(TQuillet&)> OnPrepareVariables;
    // Fired after each log line other than an error line.
    std::function<void(TQuillet&)> OnNewLogLine;

    TLogLevel LogLevel() const { return FLog.LogLevel; }
    void SetLogLevel(TLogLevel level) { FLog.LogLevel = level; }

    // Fired by a debug break at (object, sub, position); true skips the rest of that list.
    std::function<bool(int, int, int)> OnDebugBreak;

    void Reset();
    // Parse and, when it succeeds, Link; true only when both succeed.
    bool Compile(const std::string& text);
    // Lexes, declares and compiles the text; false when any step reported an error.
    bool Parse(const std::string& text);
    bool Parsed() const { return FParsed; }
    // Builds the run-time tables and the function lists; false when it reported an error.
    bool Link();
    bool Linked() const { return FLinked; }
    // Runs the main list; false when a fault stopped the run (see LastFault).
    bool RunMain();
    // Entry for plug-ins: stores the reason and the sender, then runs the main list.
    bool HostCallback(int32_t reason, int32_t sender);
    // Registers a procedure scripts call with CALLHOSTPROC; returns its handle, which the host
    // declares as a CONST SINT32 item. Registrations outlive Reset.
    int32_t RegisterHostProcedure(THostProcedure procedure);
    const std::optional<TScriptFault>& LastFault() const { return FFault; }
    const TRuntime& Runtime() const { return FRuntime; }

    // Declares an item outside every layer and logs it; meaningful inside OnPrepareVariables.
    int DeclareHostVariable(const std::string& name, uint16_t structType,
                            const TInitialValue& initialValue = {});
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
    TRuntime FRuntime;
    std::optional<TScriptFault> FFault;
    bool FParsed = false;
    bool FLinked = false;
    bool FDestroying = false;
    int FRunning = 0; // runs in progress, nested ones included
};

} // namespace octaro::script
