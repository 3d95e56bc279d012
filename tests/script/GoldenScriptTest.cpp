// Runs every script of golden/ through `quillet run --dump` and checks what it declares:
// `// exit: N` (0 when missing) and `// expect: LINE` lines ("\t" stands for a tab); a script with
// `// files: scratch` runs confined to a fresh empty folder, its files root. The expected
// lines are all the run shows, in order: the dump of the script's own items (after a failed
// compile, the log's error lines instead), then the lines on stderr. A line nobody expected fails
// the script as surely as a missing one.
#include "QuilletRun.h"
#include "ScriptText.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace octaro::quillet {
namespace {

namespace fs = std::filesystem;

struct TExpectations {
    int Exit = 0;
    bool Scratch = false;
    std::vector<std::string> Lines;
};

std::string Unescape(std::string text) {
    for (size_t at = text.find("\\t"); at != std::string::npos; at = text.find("\\t", at + 1))
        text.replace(at, 2, "\t");
    return text;
}

TExpectations ReadExpectations(const std::string& text) {
    TExpectations e;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with("// exit: ")) e.Exit = std::stoi(line.substr(9));
        if (line == "// files: scratch") e.Scratch = true;
        if (line.starts_with("// expect: ")) e.Lines.push_back(Unescape(line.substr(11)));
    }
    return e;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The log's other lines trace the compile; only its errors are the script's to declare.
bool IsErrorLine(const std::string& logLine) {
    const size_t message = logLine.find('\t', logLine.find('\t') + 1);
    return message != std::string::npos && logLine.compare(message + 1, 6, "ERROR_") == 0;
}

std::string Shown(int code, const std::string& out, const std::string& err) {
    std::string shown;
    for (const std::string& line : SplitLines(out))
        if (code != 1 || IsErrorLine(line)) shown += line + '\n';
    return shown + err;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

std::vector<std::string> GoldenScripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(OCTARO_GOLDEN_SCRIPTS))
        if (entry.path().extension() == ".q") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A folder of its own for one script's files, gone with the test.
class TScratchFolder {
public:
    explicit TScratchFolder(const std::string& name)
        : FPath(fs::temp_directory_path() /
                ("octaro_golden_" + name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(FPath);
        fs::create_directories(FPath);
    }
    ~TScratchFolder() { fs::remove_all(FPath); }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;
    std::string Path() const { return FPath.string(); }

private:
    fs::path FPath;
};

class GoldenScript : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenScript, RunsAsExpected) {
    // action
    const std::string text =
        script::LoadScriptFile(std::string(OCTARO_GOLDEN_SCRIPTS) + "/" + GetParam() + ".q");
    const TExpectations expected = ReadExpectations(text);
    std::optional<TScratchFolder> scratch;
    TRunOptions options;
    options.Dump = true;
    if (expected.Scratch) options.FilesRoot = scratch.emplace(GetParam()).Path();
    std::ostringstream out, err;
    const int code = RunText(text, options, out, err);
    // check
    EXPECT_EQ(code, expected.Exit) << out.str() << err.str();
    EXPECT_EQ(Shown(code, out.str(), err.str()), Joined(expected.Lines));
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenScript, ::testing::ValuesIn(GoldenScripts()),
                         [](const auto& row) { return row.param; });

} // namespace
} // namespace octaro::quillet
