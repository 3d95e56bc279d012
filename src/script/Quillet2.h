// TQuillet, the engine component: compiles a script text into the data pool and the function
// items of every layer.
#pragma once

#include "Q2_error.h"
#include "Q2_parser.h"
#include "ScriptLayer.h"

#include <functional>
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

    void Reset();
    // Lexes, declares and compiles the text; false when any step reported an error.
    bool Parse(const std::string& text);
    bool Parsed() const { return FParsed; }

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
    bool FParsed = false;
};

} // namespace octaro::script
