// Hostile and broken texts: each compiles to a result or to errors, in bounded time and memory.
#include "DeclarationParser.h"
#include "FunctionsRef.h"
#include "HostVariables.h"
#include "Quillet2.h"
#include "ScriptFixtures.h"
#include "ScriptText.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace octaro::script {
namespace {

using test::Lines;
using test::MainObject;
using test::Parse;

std::vector<std::string> ExampleScripts() {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(OCTARO_EXAMPLE_SCRIPTS)) {
        if (entry.path().extension() == ".q")
            texts.push_back(LoadScriptFile(entry.path().string()));
    }
    return texts;
}

// What a parse of `text` must leave, whatever the text: a failed parse has at least one error line
// and a clean one none, and every error points at a character of the text (line 0 counting from
// the text's start, at most one line per line break before it) or, having no position, nowhere.
// Empty when it holds, else the first line that breaks it.
std::string LogFault(const TQuillet& engine, bool parsed, std::string_view text) {
    int errors = 0;
    for (const TLogLine& line : engine.Log()) {
        if (!line.Message().starts_with("ERROR_")) continue;
        ++errors;
        const TTextPosition& at = line.Position;
        if (at == TTextPosition()) continue;
        const bool inside = at.FileName == TFileName() && at.CharPos >= 1 &&
                            size_t(at.CharPos) <= text.size() && at.Column >= 0 && at.Line >= 0 &&
                            at.Line <= std::count(text.begin(), text.begin() + at.CharPos, '\r');
        if (!inside) {
            return std::string(line.Message()) + " at char " + std::to_string(at.CharPos) +
                   ", line " + std::to_string(at.Line) + ", column " + std::to_string(at.Column) +
                   " of a text of " + std::to_string(text.size());
        }
    }
    if (parsed == (errors == 0)) return "";
    return parsed ? "a clean parse logged errors" : "a failed parse logged no error";
}

TEST(Robustness, ExamplesCompileCleanly) {
    for (const std::string& text : ExampleScripts()) {
        test::TTestHost host;
        host.ExternalsFolder = std::string(OCTARO_EXAMPLE_SCRIPTS) + "/Externals";
        host.OnPrepare = [](TQuillet& e) { DeclareHostVariables(e); };
        TQuillet engine(&host);
        EXPECT_TRUE(engine.Parse(text)) << text.substr(0, 200);
    }
}

TEST(Robustness, EveryTruncationOfTheExamplesEnds) {
    for (const std::string& text : ExampleScripts()) {
        TQuillet engine;
        engine.SetLogLevel(test::AllCategories);
        for (size_t length = 0; length <= text.size(); ++length) {
            const std::string cut = text.substr(0, length);
            const bool parsed = engine.Parse(cut);
            ASSERT_EQ(LogFault(engine, parsed, cut), "") << "cut at " << length << " of\n"
                                                         << text.substr(0, 200);
        }
    }
}

TEST(Robustness, BinaryGarbageEnds) {
    std::mt19937 random(20261213);
    for (int round = 0; round < 40; ++round) {
        std::string text(size_t(random() % 20000), '\0');
        for (char& c : text)
            c = char(random());
        // within an object too, so the declaration parser and the compiler see it
        const std::string wrapped = "SCRIPT/\r\nDECLARATION\r\n" + text.substr(0, text.size() / 2) +
                                    "\r\nIMPLEMENTATION\r\n" + text.substr(text.size() / 2) +
                                    "\r\nSCRIPT\\";
        TQuillet engine;
        engine.SetLogLevel(test::AllCategories);
        for (const std::string& garbage : {text, wrapped}) {
            const bool parsed = engine.Parse(garbage);
            ASSERT_EQ(LogFault(engine, parsed, garbage), "") << "round " << round;
        }
    }
}

TEST(Robustness, SignSoupEnds) {
    // texts made only of the characters that matter to the lexer and the parsers
    const std::string alphabet = "/\\(),;[]|^=>'{}. \r\nAB1$xSCRIPT";
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::string text = "SCRIPT/\r\nDECLARATION\r\nVAR SINT32 A, B;\r\nIMPLEMENTATION\r\n";
        for (size_t i = random() % 400; i > 0; --i)
            text += alphabet[random() % alphabet.size()];
        text += "\r\nSCRIPT\\";
        TQuillet engine;
        const bool parsed = engine.Parse(text);
        ASSERT_EQ(LogFault(engine, parsed, text), "") << text;
    }
}

TEST(Robustness, TenMegabytesOfNestedBlocksCompile) {
    // action
    const size_t depth = 10'000'000 / 19;
    std::string text = "SCRIPT/\r\nDECLARATION\r\nVAR UINT8 A;\r\nIMPLEMENTATION\r\n";
    text.reserve(depth * 19 + 100);
    for (size_t i = 0; i < depth; ++i)
        text += "If(A)\r\nBEGIN\r\n";
    for (size_t i = 0; i < depth; ++i)
        text += "END\r\n";
    text += "SCRIPT\\";
    TQuillet engine;
    engine.SetLogLevel({});
    const bool ok = engine.Parse(text);
    // check
    ASSERT_TRUE(ok);
    const TObjectLayer& main = *engine.ScriptLayer().ObjectLayers.at(0);
    EXPECT_EQ(size_t(main.FunctionCount), 2 * depth);
    // the outermost test holds every other test and every dummy but its own
    const TObjectLayerItem& outer = main.ObjectItem.at(0);
    ASSERT_EQ(outer.StringField0, "IF");
    EXPECT_EQ(size_t(outer.IntegerField1), 2 * depth - 2);
}

// A instantiates B, B instantiates A: legal declarations that never end.
const std::string MutualInstances =
    MainObject({"OBJECT INTERNAL FIRST = A;"}, {}) + "\r\n" +
    Lines({"A/", "DECLARATION", "OBJECT INTERNAL TOB = B;", "IMPLEMENTATION", "A\\", "B/",
           "DECLARATION", "OBJECT INTERNAL TOA = A;", "IMPLEMENTATION", "B\\"});

TEST(Robustness, MutualInstantiationIsCutAtAFixedDepth) {
    const auto parsed = Parse(MutualInstances);
    EXPECT_FALSE(parsed.Ok);
    EXPECT_EQ(parsed.Pool().ObjectLayers.size(), size_t(MaxInstanceDepth));
    // the main object and 31 nested instances; the last A asks for one B too many. (The
    // instances repeat each other's names, so duplicate names are reported after it.)
    const auto errors = parsed.ErrorSummary();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], "ERROR_DECL_12: illegal declaration of an object, instances are nested "
                         "too deeply | B |  @7:9");
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.starts_with("ERROR_DECL_12"); }),
              1);
}

TEST(Robustness, ObjectInstantiatingItselfThroughItsSubIsCut) {
    const auto parsed =
        Parse(MainObject({"OBJECT INTERNAL O = A;"}, {}) + "\r\n" +
              Lines({"A/", "DECLARATION", "SUB S();", "IMPLEMENTATION", "A\\", "A.S/",
                     "DECLARATION", "OBJECT INTERNAL AGAIN = A;", "IMPLEMENTATION", "A.S\\"}));
    EXPECT_FALSE(parsed.Ok);
    EXPECT_LE(parsed.Pool().ObjectLayers.size(), size_t(MaxInstanceDepth));
    ASSERT_FALSE(parsed.Errors().empty());
    EXPECT_EQ(parsed.Errors()[0]->Message(),
              "ERROR_DECL_12: illegal declaration of an object, instances are nested too deeply");
}

TEST(Robustness, InstancesMultiplyingWithoutEndAreStopped) {
    // 64 instances of an object with 64 instances of an object with ... 64^6 layers
    std::string text = MainObject({"OBJECT INTERNAL X[64] = L1;"}, {});
    for (int level = 1; level <= 6; ++level) {
        const std::string name = "L" + std::to_string(level);
        const std::string next = "L" + std::to_string(level + 1);
        text +=
            "\r\n" + Lines({name + "/", "DECLARATION", "OBJECT INTERNAL X[64] = " + next + ";",
                            "VAR SINT32 PAYLOAD;", "IMPLEMENTATION", "Inc(PAYLOAD)", name + "\\"});
    }
    const auto parsed = Parse(text, {lcErrors});
    EXPECT_FALSE(parsed.Ok);
    const auto errors = parsed.Errors();
    ASSERT_FALSE(errors.empty());
    // reported once; the nested instances' repeated names follow as duplicates
    EXPECT_EQ(errors[0]->Message(),
              "ERROR_DECL_13: invalid declaration, too many data items or object instances");
    EXPECT_EQ(
        std::count_if(errors.begin(), errors.end(),
                      [](const TLogLine* e) { return e->Message().starts_with("ERROR_DECL_13"); }),
        1);
    EXPECT_LT(parsed.Pool().ObjectLayers.size(), size_t(ExtraDeclarationWork / MinLayerWork) + 10);
}

TEST(Robustness, ArraysBeyondTheLimitAreRefused) {
    const auto parsed = Parse(MainObject({"VAR UINT8 T[$7FFFFFFF];", "VAR UINT8 U[65536];"}, {}));
    EXPECT_EQ(parsed.ErrorSummary(),
              std::vector<std::string>{"ERROR_DECL_14: invalid array size, too many elements | "
                                       "elements declared: 2147483647 - maximum " +
                                       std::to_string(MaxArrayElements) + " |  @2:14"});
    EXPECT_FALSE(parsed.Pool().DataExists("SCRIPT.T"));
    EXPECT_TRUE(parsed.Pool().DataExists("SCRIPT.U_65535"));
}

// Declarations real scripts make, well within memory, compile and run.
TEST(Robustness, LargeDeclarationsCompileAndRun) {
    std::vector<std::string> statements;
    for (int i = 0; i < 84; ++i)
        statements.insert(statements.end(), {"Add(K, 1, L)", "IsLess(K, 10)", "Mov(L, [BUF^K])"});
    std::string instances = MainObject({"OBJECT INTERNAL I[300] = OBJ;"}, {"CallObj(I)"}) +
                            "\r\nOBJ/\r\nDECLARATION\r\nVAR SINT32 K, L;\r\nVAR UINT8 "
                            "BUF[16];\r\nIMPLEMENTATION\r\n";
    for (const std::string& s : statements)
        instances += s + "\r\n";
    instances += "OBJ\\\r\n";
    const std::string rows[] = {
        MainObject({"VAR UINT8 A[100000];"}, {"Mov(7, [A^99999])"}),
        MainObject({"VAR SINT32 A[65536], B[65536], C[65536], D[65536];"}, {"Mov(7, [D^65535])"}),
        instances,
    };
    for (const std::string& text : rows) {
        TQuillet engine;
        EXPECT_TRUE(engine.Compile(text)) << text.substr(0, 120);
        EXPECT_TRUE(engine.RunMain()) << text.substr(0, 120);
    }
}

// Arguments a call cannot link are not kept: a million commas make no million items.
TEST(Robustness, ArgumentsPastTheLinkableAreNotKept) {
    const auto parsed =
        Parse(MainObject({"VAR SINT32 A;"}, {"Add(A" + std::string(1000000, ',') + ")"}));
    EXPECT_FALSE(parsed.Ok);
    const TObjectLayer& main = *parsed.Pool().ObjectLayers.at(0);
    EXPECT_LE(main.ObjectItem.size(), MaxCallArguments + 1);
}

TEST(Robustness, SubListLeftOpenStopsAtItsObjectsEnd) {
    // arrange: the ")" of the list is never followed by ";"
    std::string text =
        MainObject({"OBJECT INTERNAL O[50] = BROKEN;", "VAR UINT8 AFTER;"}, {}) + "\r\n" +
        Lines({"BROKEN/", "DECLARATION", "SUB S(UINT8 P)", "IMPLEMENTATION", "BROKEN\\"});
    for (int i = 0; i < 20000; ++i)
        text += "\r\nFILLER(X, Y)";
    // action
    const auto parsed = Parse(text, {lcErrors});
    // check: each instance lost its IMPLEMENTATION to the list, nothing beyond its end
    EXPECT_TRUE(parsed.Pool().DataExists("SCRIPT.AFTER"));
    EXPECT_TRUE(parsed.Pool().DataExists("SCRIPT.O.S.P"));
    EXPECT_FALSE(parsed.Pool().DataExists("SCRIPT.O.S.Y"));
    for (const TLogLine* error : parsed.Errors()) {
        EXPECT_EQ(error->Message(), "ERROR_OBJ_06: invalid object delimiters, an object must "
                                    "contain a declaration and an implementation section");
    }
}

} // namespace
} // namespace octaro::script
