// Shared helpers of the script engine tests.
#pragma once

#include "Quillet2.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace octaro::script::test {

inline constexpr TLogLevel AllCategories{lcTokens, lcNewData, lcErrors, lcNewArg, lcNewFunction};

// A host for the engine's own tests: each duty does what its hook says, nothing without one. It
// keeps plug-ins in their folder as the program's hosts do; the dialogs are never answered.
class TTestHost : public TScriptHost {
public:
    std::string PluginFolder;
    std::string ExternalsFolder;
    std::function<void(TQuillet&)> OnPrepare;
    std::function<void(TQuillet&, std::span<const int32_t>)> OnDispatch;
    std::function<bool(int object, int sub, int position)> OnBreak;
    std::function<void(const TLogLine&)> OnLogLine;
    std::function<void(const TLogLine&, int)> OnErrorLine;
    std::vector<std::string> Faults; // FaultText of each reported fault

    void PrepareVariables(TQuillet& engine) override {
        if (OnPrepare) OnPrepare(engine);
    }
    void Dispatch(TQuillet& engine, std::span<const int32_t> values) override {
        if (OnDispatch) OnDispatch(engine, values);
    }
    bool DebugBreak(TQuillet&, int object, int sub, int position) override {
        return OnBreak && OnBreak(object, sub, position);
    }
    void LogLine(const TLogLine& line) override {
        if (OnLogLine) OnLogLine(line);
    }
    void ErrorLine(const TLogLine& line, int index) override {
        if (OnErrorLine) OnErrorLine(line, index);
    }
    void RunFault(const TScriptFault& fault) override { Faults.push_back(FaultText(fault)); }
    void ShowStr(const std::string&) override {}
    int32_t ModalShowStr(int32_t, const std::string&) override { return mbCancel; }
    std::optional<std::string> OpenDialog() override { return std::nullopt; }
    std::optional<std::string> SaveDialog() override { return std::nullopt; }
    std::optional<std::string> SelectDir(const std::string&) override { return std::nullopt; }
    std::optional<std::string> InputQuery(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::string PlugDir() const override { return PluginFolder; }
    std::string ExtDir() const override { return ExternalsFolder; }
    bool FileAllowed(TFileUse use, const std::string& name) const override {
        return use != TFileUse::fuPlugin || NameStaysInFolder(name);
    }
};

// Lines joined with CR LF, the way the scripting widget hands a file to the engine.
std::string Lines(std::initializer_list<std::string_view> lines);

// A main object around declaration and implementation lines.
std::string MainObject(std::initializer_list<std::string_view> declarations,
                       std::initializer_list<std::string_view> statements);

// An engine that has parsed `text`, with a host that knows only the externals folder.
struct TParsed {
    std::unique_ptr<TTestHost> Host;
    std::unique_ptr<TQuillet> Engine;
    bool Ok = false;

    const TScriptLayer& Pool() const { return Engine->ScriptLayer(); }
    const TObjectLayer& Layer(size_t i) const { return *Pool().ObjectLayers.at(i); }
    // The data item of that name; fails the test when there is none.
    const TObjectLayerItem& Item(std::string_view name) const;
    int Index(std::string_view name) const { return Pool().FindData(name); }
    int32_t Value(std::string_view name) const;
    float FloatValue(std::string_view name) const;
    std::string StringValue(std::string_view name) const;
    std::vector<const TLogLine*> Errors() const;
    // "MESSAGE | DETAIL | EXTRA @LINE:COLUMN" for each error line.
    std::vector<std::string> ErrorSummary() const;
    // The layer's functions as "KEYWORD[length](arg, array^index)" joined by "; "; the length
    // is shown when it is not 0.
    std::string Functions(size_t layer) const;
};

TParsed Parse(const std::string& text, TLogLevel level = DefaultLogLevel,
              const std::string& extDir = {});

// A table row's name as GoogleTest takes it: "-" becomes "_".
std::string CaseName(std::string_view name);

// A fresh folder under the temporary folder, removed with its content.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    const std::string& Path() const { return FPath; }
    // Writes `text` to the relative path, making the folders on the way.
    std::string Write(const std::string& relative, const std::string& text) const;

private:
    std::string FPath;
};

} // namespace octaro::script::test
