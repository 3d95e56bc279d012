// Shared helpers of the script engine tests.
#pragma once

#include "Quillet2.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace octaro::script::test {

inline constexpr TLogLevel AllCategories{lcTokens, lcNewData, lcErrors, lcNewArg, lcNewFunction};

// Lines joined with CR LF, the way the scripting widget hands a file to the engine.
std::string Lines(std::initializer_list<std::string_view> lines);

// A main object around declaration and implementation lines.
std::string MainObject(std::initializer_list<std::string_view> declarations,
                       std::initializer_list<std::string_view> statements);

// An engine that has parsed `text`.
struct TParsed {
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
