// Runs every script of golden/ through `quillet run --dump` and checks what it declares:
// `// exit: N` (0 when missing) and `// expect: LINE` lines, which must appear in that order among
// the output and error lines ("\t" stands for a tab).
#include "QuilletRun.h"
#include "ScriptText.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace octaro::quillet {
namespace {

namespace fs = std::filesystem;

struct TExpectations {
    int Exit = 0;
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

std::vector<std::string> GoldenScripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(OCTARO_GOLDEN_SCRIPTS))
        if (entry.path().extension() == ".q") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GoldenScript : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenScript, RunsAsExpected) {
    // action
    const std::string text =
        script::LoadScriptFile(std::string(OCTARO_GOLDEN_SCRIPTS) + "/" + GetParam() + ".q");
    std::ostringstream out, err;
    const int code = RunText(text, {true, ""}, out, err);
    // check
    const TExpectations expected = ReadExpectations(text);
    EXPECT_EQ(code, expected.Exit) << out.str() << err.str();
    auto lines = SplitLines(out.str());
    for (const std::string& line : SplitLines(err.str()))
        lines.push_back(line);
    auto at = lines.begin();
    for (const std::string& want : expected.Lines) {
        at = std::find(at, lines.end(), want);
        ASSERT_NE(at, lines.end()) << "missing or out of order: " << want << "\n"
                                   << out.str() << err.str();
        ++at;
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenScript, ::testing::ValuesIn(GoldenScripts()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace octaro::quillet
