/*
 * Builds script texts for the engine tests and wraps a parsed engine so tests can inspect it.
 * Lines and MainObject join lines with CR LF; Parse creates a TTestHost, hands it to a new
 * TQuillet, sets the log level and parses, returning both in one TParsed. Every TParsed reader
 * goes through Pool(), the engine's script layer, and finds data by full name with FindData.
 * Errors keeps the log lines whose message starts with "ERROR_", and ErrorSummary formats those
 * same lines. TTempDir makes a fresh folder per object and removes it when the object is
 * destroyed.
 */
#include "ScriptFixtures.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace octaro::script::test {

namespace fs = std::filesystem;

std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        // The separator goes only between lines, so the text has no trailing CR LF: {"a", "b"}
        // gives "a\r\nb", and an empty list gives "".
        if (!text.empty()) text += "\r\n";
        text += line;
    }
    return text;
}

std::string MainObject(std::initializer_list<std::string_view> declarations,
                       std::initializer_list<std::string_view> statements) {
    // Each declaration and statement line ends with CR LF, but the closing "SCRIPT\" has none. For
    // example, ({"VAR SINT32 A;"}, {}) gives "SCRIPT/\r\nDECLARATION\r\nVAR SINT32
    // A;\r\nIMPLEMENTATION\r\nSCRIPT\".
    std::string text = "SCRIPT/\r\nDECLARATION\r\n";
    for (std::string_view line : declarations)
        text.append(line).append("\r\n");
    text += "IMPLEMENTATION\r\n";
    for (std::string_view line : statements)
        text.append(line).append("\r\n");
    return text + "SCRIPT\\";
}

std::string CaseName(std::string_view name) {
    std::string text(name);
    std::replace(text.begin(), text.end(), '-', '_');
    return text;
}

TParsed Parse(const std::string& text, TLogLevel level, const std::string& extDir) {
    TParsed parsed;
    parsed.Host = std::make_unique<TTestHost>();
    parsed.Host->ExternalsFolder = extDir;
    // The engine keeps the host's raw pointer. Host is declared before Engine in TParsed, so the
    // engine is destroyed first and never outlives its host.
    parsed.Engine = std::make_unique<TQuillet>(parsed.Host.get());
    // Set before Parse, so only the chosen categories are logged during the parse.
    parsed.Engine->SetLogLevel(level);
    parsed.Ok = parsed.Engine->Parse(text);
    return parsed;
}

const TObjectLayerItem& TParsed::Item(std::string_view name) const {
    const int index = Index(name);
    // An unknown name adds a non-fatal failure and returns a static default item, so the calling
    // test keeps running with a reference that stays valid.
    if (index < 0) {
        ADD_FAILURE() << "no data item " << name;
        static const TObjectLayerItem none;
        return none;
    }
    return Pool().SharedItem[size_t(index)];
}

int32_t TParsed::Value(std::string_view name) const {
    // When ReadInteger yields no value, INT32_MIN is returned as the marker.
    return Pool().ReadInteger(Index(name)).value_or(INT32_MIN);
}

float TParsed::FloatValue(std::string_view name) const {
    // Reinterprets the 32 bits read by Value. The INT32_MIN marker therefore comes back as
    // negative zero.
    return std::bit_cast<float>(Value(name));
}

std::string TParsed::StringValue(std::string_view name) const {
    const TObjectLayerItem& item = Item(name);
    if (item.ItemKind != ikStringData) return "<not a string>";
    // A string item's IntegerField1 indexes StringData; at() throws when it is out of range.
    return Pool().StringData.at(size_t(item.IntegerField1));
}

std::vector<const TLogLine*> TParsed::Errors() const {
    std::vector<const TLogLine*> errors;
    for (const TLogLine& line : Engine->Log()) {
        // The pointers point into Engine->Log(), so they are tied to this TParsed's engine.
        if (line.Message().starts_with("ERROR_")) errors.push_back(&line);
    }
    return errors;
}

std::vector<std::string> TParsed::ErrorSummary() const {
    std::vector<std::string> summary;
    for (const TLogLine* line : Errors()) {
        // Line and Column are printed as stored, counting from 0. An empty Extra leaves two spaces
        // before "@", as in "... | B |  @7:9".
        summary.push_back(std::string(line->Message()) + " | " + std::string(line->Detail()) +
                          " | " + std::string(line->Extra()) + " @" +
                          std::to_string(line->Position.Line) + ":" +
                          std::to_string(line->Position.Column));
    }
    return summary;
}

std::string TParsed::Functions(size_t layerIndex) const {
    const TObjectLayer& layer = Layer(layerIndex);
    std::map<int, std::vector<std::string>> args;
    for (const TObjectLayerItem& item : layer.ObjectItem) {
        if (item.ItemKind != ikFunctArg) continue;
        // Arguments are grouped by the function key in IntegerField0 and placed at their position
        // IntegerField1. Resizing lets them arrive in any order; an unfilled position prints as an
        // empty name.
        auto& list = args[item.IntegerField0];
        if (list.size() <= size_t(item.IntegerField1)) list.resize(size_t(item.IntegerField1) + 1);
        std::string name = item.IntegerField2 < 0
                               ? "?"
                               : Pool().SharedItem[size_t(item.IntegerField2)].StringField0;
        // IntegerField3 of 0 means no index. A negative field index prints "?" instead of reading
        // SharedItem.
        if (item.IntegerField3 != 0) {
            name += "^";
            name += item.IntegerField3 < 0
                        ? "?"
                        : Pool().SharedItem[size_t(item.IntegerField3)].StringField0;
        }
        list[size_t(item.IntegerField1)] = name;
    }
    std::string text;
    for (const TObjectLayerItem& item : layer.ObjectItem) {
        // The second pass prints functions in layer order. Parentheses appear only when some
        // argument carried this function's key.
        if (item.ItemKind != ikFunction) continue;
        if (!text.empty()) text += "; ";
        text += item.StringField0;
        if (item.IntegerField1 != 0) text += "[" + std::to_string(item.IntegerField1) + "]";
        const auto found = args.find(item.IntegerField0);
        if (found == args.end()) continue;
        text += "(";
        for (size_t i = 0; i < found->second.size(); ++i)
            text += (i ? ", " : "") + found->second[i];
        text += ")";
    }
    return text;
}

TTempDir::TTempDir() {
    // A single generator, seeded once from random_device and shared by all instances. The loop
    // draws again until create_directory returns true, meaning a new folder was made rather than
    // an existing one found.
    static std::mt19937 random{std::random_device{}()};
    for (;;) {
        const fs::path path =
            fs::temp_directory_path() / ("octaro-script-" + std::to_string(random()));
        if (fs::create_directory(path)) {
            FPath = path.string();
            return;
        }
    }
}

TTempDir::~TTempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing; a failed removal is ignored.
    fs::remove_all(FPath, ec);
}

std::string TTempDir::Write(const std::string& relative, const std::string& text) const {
    const fs::path path = fs::path(FPath) / relative;
    fs::create_directories(path.parent_path());
    // Binary mode writes CR LF unchanged. The returned path is the full one, under FPath.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

} // namespace octaro::script::test
