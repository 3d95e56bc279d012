/*
 * Feeds scripts with known faults through Parse and compares each full error summary, with
 * message, detail, extra text and position, against a table; each row runs as its own named test.
 * Further tests cover object begin and end delimiters that fall on the same offset in two files,
 * and exceptions thrown from an overridden PrepareVariables or from a host listener while parsing.
 * The last group shows how the log level, the host callbacks OnLogLine and OnErrorLine, ClearLog
 * and Reset affect the log and the parse result. TTestHost is how tests watch, or disturb, the
 * logging while Parse runs.
 */
#include "ScriptFixtures.h"

#include <gtest/gtest.h>

namespace octaro::script {
namespace {

using test::Lines;
using test::MainObject;
using test::Parse;
using test::TTempDir;
using test::TTestHost;

// Errors as "MESSAGE | DETAIL | EXTRA @LINE:COLUMN". In MainObject the declarations start on
// line 2; Column counts the lexer's passes over the line (see the lexer tests).
struct TErrorCase {
    const char* Name;
    std::string Script;
    std::vector<std::string> Errors;
};

class CompileErrors : public ::testing::TestWithParam<TErrorCase> {};

// Ok must be false, and the summary must match the list exactly and in order, so a missing or an
// extra follow-on error fails the row.
TEST_P(CompileErrors, AreReportedWithTextDetailAndPosition) {
    const auto parsed = Parse(GetParam().Script);
    EXPECT_FALSE(parsed.Ok) << GetParam().Name;
    EXPECT_EQ(parsed.ErrorSummary(), GetParam().Errors) << GetParam().Name;
}

const std::string SubWithDeclarations = Lines({
    "SCRIPT/",
    "DECLARATION",
    "SUB S();",
    "IMPLEMENTATION",
    "SCRIPT\\",
    "SCRIPT.S/",
    "DECLARATION",
    "OBJECT INTERNAL I = OTHER;",
    "SUB T();",
    "IMPLEMENTATION",
    "SCRIPT.S\\",
});

// When one fault yields several errors, each one is listed. A two-element pointer array reports
// both P and P_1. A missing '=' is followed by DECL_07 for the value. An object lacking both
// sections gets ERROR_OBJ_06 twice. Errors about object delimiters carry no position (@0:0).
const TErrorCase ErrorCases[] = {
    {"decl-01-same-name-twice",
     MainObject({"VAR UINT8 A;", "VAR SINT32 A;"}, {}),
     {"ERROR_DECL_01: invalid data name, a data with the same name has already been declared "
      "| SCRIPT.A |  @3:4"}},
    {"decl-01-any-case",
     MainObject({"VAR UINT8 Abc, aBC;"}, {}),
     {"ERROR_DECL_01: invalid data name, a data with the same name has already been declared "
      "| SCRIPT.ABC |  @2:10"}},
    {"decl-02-name-reads-as-integer",
     MainObject({"VAR UINT8 X1;"}, {}),
     {"ERROR_DECL_02: invalid data name, a data name must contain a least one alphabetic "
      "character | SCRIPT.X1 |  @2:5"}},
    {"decl-03-name-missing",
     MainObject({"VAR UINT8 A,,B;"}, {}),
     {"ERROR_DECL_03: invalid data name, the data name is missing | SCRIPT. |  @2:5"}},
    {"decl-04-no-structure",
     MainObject({"UINT8 A;"}, {}),
     {"ERROR_DECL_04: invalid data structure, a data name must be defined by a structure and "
      "a type | SCRIPT.A |  @2:3"}},
    {"decl-05-pointer-array",
     MainObject({"POINTER UINT8 P[2];"}, {}),
     {"ERROR_DECL_05: invalid data structure, pointer arrays are not supported | SCRIPT.P |  "
      "@2:6",
      "ERROR_DECL_05: invalid data structure, pointer arrays are not supported | SCRIPT.P_1 |  "
      "@2:6"}},
    {"decl-06-array-values-short",
     MainObject({"INIT UINT8 T[3] = (1 | 2);"}, {}),
     {"ERROR_DECL_06: invalid array size, items count differs from the declaration | elements "
      "declared: 3 - found 2 |  @2:13"}},
    {"decl-07-value-unreadable",
     MainObject({"INIT UINT8 X = abc;"}, {}),
     {"ERROR_DECL_07: invalid constant value | SCRIPT.X |  @2:9"}},
    {"decl-07-hexadecimal-float",
     MainObject({"CONST FLOAT32 F = $10;"}, {}),
     {"ERROR_DECL_07: invalid constant value | SCRIPT.F |  @2:9"}},
    {"decl-08-assignation-missing",
     MainObject({"INIT UINT8 A = 1, B;"}, {}),
     {"ERROR_DECL_08: missing assignation symbol in declaration | B |  @2:9",
      "ERROR_DECL_07: invalid constant value | SCRIPT.B |  @2:9"}},
    {"decl-08-09-object-and-sub-in-a-sub",
     SubWithDeclarations,
     {"ERROR_DECL_08: illegal declaration of an object in a sub | I |  @7:11",
      "ERROR_DECL_09: illegal declaration of a sub in a sub | T |  @8:3"}},
    {"decl-10-object-in-itself",
     MainObject({"OBJECT INTERNAL SELF = SCRIPT;"}, {}),
     {"ERROR_DECL_10: illegal declaration of an object in the same object | SCRIPT |  @2:15"}},
    {"obj-01-end-missing",
     Lines({"SCRIPT/", "DECLARATION", "IMPLEMENTATION", "Exit", ""}),
     {"ERROR_OBJ_01: invalid object delimiters, object end delimiter is missing |  |  @0:0"}},
    {"obj-06-implementation-missing",
     Lines({"SCRIPT/", "DECLARATION", "SCRIPT\\"}),
     {"ERROR_OBJ_06: invalid object delimiters, an object must contain a declaration and an "
      "implementation section |  |  @0:0"}},
    {"obj-06-both-sections-missing",
     Lines({"SCRIPT/", "SCRIPT\\"}),
     {"ERROR_OBJ_06: invalid object delimiters, an object must contain a declaration and an "
      "implementation section |  |  @0:0",
      "ERROR_OBJ_06: invalid object delimiters, an object must contain a declaration and an "
      "implementation section |  |  @0:0"}},
    {"impl-00-end-without-block",
     MainObject({}, {"END"}),
     {"ERROR_IMPL_00: invalid begin/end keywords | END |  @3:1"}},
    {"impl-00-begin-without-block",
     MainObject({}, {"BEGIN"}),
     {"ERROR_IMPL_00: invalid begin/end keywords | BEGIN |  @3:1"}},
    {"impl-01-index-not-sint32",
     MainObject({"VAR UINT8 T[2];", "VAR FLOAT32 F;"}, {"Inc([T^F])"}),
     {"ERROR_IMPL_01: invalid data type for the argument array position, SINT32 expected | "
      "SCRIPT.F |  @5:9"}},
    {"impl-02-not-declared",
     MainObject({}, {"Inc(NOPE)"}),
     {"ERROR_IMPL_02: invalid argument, argument is not declared | NOPE |  @3:9"}},
    {"impl-02-empty-argument",
     MainObject({}, {"Inc()"}),
     {"ERROR_IMPL_02: invalid argument, argument is not declared |  |  @3:5"}},
    {"impl-02-array-reference",
     MainObject({"VAR SINT32 I;"}, {"Inc([NOPE^I])"}),
     {"ERROR_IMPL_02: invalid argument, argument is not declared | NOPE | array reference "
      "@4:10"}},
    {"impl-02-array-index",
     MainObject({"VAR UINT8 T[2];"}, {"Inc([T^NOPE])"}),
     {"ERROR_IMPL_02: invalid argument, argument is not declared | NOPE | array index @4:12"}},
    {"impl-03-literal-destination",
     MainObject({"VAR UINT8 X;"}, {"Mov(X, 1)"}),
     {"ERROR_IMPL_03: invalid argument, the last argument must not be a CONST | ICST |  @4:8"}},
    {"impl-03-const-destination",
     MainObject({"CONST SINT32 K = 1;"}, {"Inc(K)"}),
     {"ERROR_IMPL_03: invalid argument, the last argument must not be a CONST | SCRIPT.K |  "
      "@4:6"}},
    {"impl-03-const-array-destination",
     MainObject({"CONST UINT8 T[2] = (1 | 2);", "VAR SINT32 I;"}, {"Inc([T^I])"}),
     {"ERROR_IMPL_03: invalid argument, the last argument must not be a CONST | SCRIPT.T |  "
      "@5:9"}},
    {"impl-04-label-not-declared",
     MainObject({}, {">NOPE>"}),
     {"ERROR_IMPL_04: invalid argument, the label is not declared | SCRIPT.NOPE |  @3:6"}},
    {"impl-05-label-placed-twice",
     MainObject({"LABEL L;"}, {">L>", "Exit", ">L>"}),
     {"ERROR_IMPL_05: label position is already defined | SCRIPT.L |  @6:3"}},
    {"impl-06-sub-reference",
     MainObject({"VAR UINT8 V;"}, {"CallSub(V)"}),
     {"ERROR_IMPL_06: invalid argument, SUB reference must be of type SINT32 | SCRIPT.V |  "
      "@4:10"}},
    {"impl-06-sub-of-object-call",
     MainObject({"VAR SINT32 O;", "VAR UINT8 V;"}, {"CallObjSub(O, V)"}),
     {"ERROR_IMPL_06: invalid argument, SUB reference must be of type SINT32 | SCRIPT.V |  "
      "@5:15"}},
    {"impl-07-object-reference",
     MainObject({"VAR UINT8 V;"}, {"CallObj(V)"}),
     {"ERROR_IMPL_07: invalid argument, OBJECT reference must be of type SINT32 | SCRIPT.V |  "
      "@4:10"}},
    {"impl-07-object-of-sub-call",
     MainObject({"VAR SINT32 S;", "VAR UINT8 V;"}, {"CallObjSub(V, S)"}),
     {"ERROR_IMPL_07: invalid argument, OBJECT reference must be of type SINT32 | SCRIPT.V |  "
      "@5:13"}},
    {"impl-08-plug-in-method",
     MainObject({"VAR SINT32 P;", "VAR UINT8 V;"}, {"CallPlgProc(P, V)"}),
     {"ERROR_IMPL_08: invalid argument, PLUGOBJ method reference must be of type SINT32 | "
      "SCRIPT.V |  @5:16"}},
    {"impl-09-plug-in-handle",
     MainObject({"VAR SINT32 P;", "VAR UINT8 V;"}, {"CallPlgProc(V, P)"}),
     {"ERROR_IMPL_09: invalid argument, PLUGOBJ handle must be of type SINT32 | SCRIPT.V |  "
      "@5:14"}},
};

// Turns row names into test names in the same way as the share table: each hyphen becomes an
// underscore.
INSTANTIATE_TEST_SUITE_P(Table, CompileErrors, ::testing::ValuesIn(ErrorCases),
                         [](const auto& row) {
                             std::string name = row.param.Name;
                             for (char& c : name)
                                 c = c == '-' ? '_' : c;
                             return name;
                         });

// An object whose begin sign in the script and whose end sign in an external file stand at the
// same character position: its delimiters cannot be told apart.
TEST(CompileErrorsDelimiters, BeginAndEndAtOnePositionAreReported) {
    TTempDir dir;
    // The main object declares an internal object OBJ, whose declaration refers to the external
    // object EXTO; OBJ's end sign "OBJ\" appears only in the external file.
    const std::string text = MainObject({"OBJECT INTERNAL I = OBJ;"}, {}) +
                             Lines({"", "OBJ/", "DECLARATION", "OBJECT EXTERNAL E = EXTO;"});
    // The offset of the '/' in "OBJ/", since "OBJ" is three characters long.
    const size_t begin = text.find("OBJ/") + 3;
    std::string file = Lines({"EXTO/", "DECLARATION", "IMPLEMENTATION", "EXTO\\", "//"});
    // Pads the file so that its backslash lands at offset begin. After k = begin - size - 5 'x'
    // characters, the 2 characters of "\r\n" and the 3 of "OBJ" put the backslash at size + k + 5
    // = begin. This works only if the script text is longer than the file header plus five
    // characters.
    file += std::string(begin - file.size() - 5, 'x') + "\r\nOBJ\\";
    dir.Write("ext.q", file);
    // Checks the alignment before parsing, so a change in what Lines produces shows up here rather
    // than as an unexpected error list.
    ASSERT_EQ(file.find("OBJ\\") + 3, begin);
    const auto parsed = Parse(text, DefaultLogLevel, dir.Path());
    EXPECT_EQ(parsed.ErrorSummary(),
              std::vector<std::string>{"ERROR_OBJ_00: invalid object delimiters, start delimiter "
                                       "or end delimiter is missing |  |  @0:0"});
}

class ThrowingPrepare : public TQuillet {
public:
    // Throws a plain std::runtime_error while the parser prepares the declared variables, which
    // reaches the parser's catch-all handler.
    void PrepareVariables() override { throw std::runtime_error("host failed"); }
};

// The exception becomes a single ERROR_DECL_XX line with no position, Parse returns false, and A
// never enters the script layer.
TEST(CompileErrorsCatchAll, ExceptionWhileDeclaringEndsThatLayer) {
    ThrowingPrepare engine;
    EXPECT_FALSE(engine.Parse(MainObject({"VAR UINT8 A;"}, {"Inc(A)"})));
    ASSERT_FALSE(engine.Log().empty());
    const TLogLine& first = engine.Log().front();
    EXPECT_EQ(first.Message(),
              "ERROR_DECL_XX: unknow error encountered while parsing the declaration section");
    // A default TTextPosition, which is how a line that has no place in the script is marked.
    EXPECT_EQ(first.Position, TTextPosition());
    EXPECT_FALSE(engine.ScriptLayer().DataExists("SCRIPT.A"));
}

// The listener throws on the second log line. That line is still in the log, then the catch-all
// error follows, and the main object's third Inc is never compiled. Sub S is still parsed: its
// Exit adds one more "function keyword". So the main layer ends with 2 functions and S's layer
// with 1.
TEST(CompileErrorsCatchAll, ExceptionWhileCompilingEndsThatLayerOnly) {
    TTestHost host;
    TQuillet engine(&host);
    engine.SetLogLevel({lcErrors, lcNewFunction});
    int functions = 0;
    host.OnLogLine = [&](const TLogLine&) {
        // The catch-all error line is the third call to the listener, so it does not throw again.
        if (++functions == 2) throw std::runtime_error("listener failed");
    };
    EXPECT_FALSE(
        engine.Parse(Lines({"SCRIPT/", "DECLARATION", "VAR UINT8 A;", "SUB S();", "IMPLEMENTATION",
                            "Inc(A)", "Inc(A)", "Inc(A)", "SCRIPT\\", "SCRIPT.S/", "DECLARATION",
                            "IMPLEMENTATION", "Exit", "SCRIPT.S\\"})));
    std::vector<std::string> messages;
    for (const TLogLine& line : engine.Log())
        messages.emplace_back(line.Message());
    EXPECT_EQ(messages,
              (std::vector<std::string>{"function keyword", "function keyword",
                                        "ERROR_DECL_XX: unknow error encountered while parsing the "
                                        "declaration section",
                                        "function keyword"}));
    // ObjectLayers[0] is the main object and ObjectLayers[1] is sub S, in the order they appear in
    // the script.
    EXPECT_EQ(engine.ScriptLayer().ObjectLayers[0]->FunctionCount, 2);
    EXPECT_EQ(engine.ScriptLayer().ObjectLayers[1]->FunctionCount, 1);
}

// lcErrors is left out of the level, so the undeclared argument produces no log line and no
// OnErrorLine call; the parse still fails.
TEST(CompileErrorsLogging, ErrorsFailTheParseEvenWhenNotLogged) {
    TTestHost host;
    TQuillet engine(&host);
    engine.SetLogLevel({lcNewFunction});
    int reported = 0;
    host.OnErrorLine = [&](const TLogLine&, int) { ++reported; };
    EXPECT_FALSE(engine.Parse(MainObject({}, {"Inc(NOPE)"})));
    EXPECT_EQ(reported, 0);
    for (const TLogLine& line : engine.Log())
        EXPECT_EQ(line.Message(), "function keyword");
}

// OnErrorLine gets each error's script line and its index in the log. Each faulty Inc adds three
// entries: INC at 0, the error at 1 and its argument at 2, then 3, 4 and 5 for the next line,
// giving indexes 1 and 4. The two errors go to OnErrorLine, and the other four entries go to
// OnLogLine.
TEST(CompileErrorsLogging, TheHostGetsErrorLinesWithTheirIndex) {
    TTestHost host;
    TQuillet engine(&host);
    std::vector<std::pair<int32_t, int>> reported;
    int newLines = 0;
    host.OnErrorLine = [&](const TLogLine& line, int index) {
        reported.emplace_back(line.Position.Line, index);
    };
    host.OnLogLine = [&](const TLogLine&) { ++newLines; };
    EXPECT_FALSE(engine.Parse(MainObject({}, {"Inc(NOPE)", "Inc(NADA)"})));
    // INC, the error, its argument; INC, the error, its argument
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], std::make_pair(3, 1));
    EXPECT_EQ(reported[1], std::make_pair(4, 4));
    EXPECT_EQ(newLines, 4);
    // Message() holds only the message text; the detail "NOPE" that ErrorSummary shows is kept
    // apart from it.
    EXPECT_EQ(engine.Log()[1].Message(),
              "ERROR_IMPL_02: invalid argument, argument is not declared");
}

// ClearLog empties only the log. Reset also drops the parsed state and the shared items.
TEST(CompileErrorsLogging, ResetAndClearLogEmptyTheLog) {
    TQuillet engine;
    EXPECT_FALSE(engine.Parse(MainObject({}, {"Inc(NOPE)"})));
    EXPECT_FALSE(engine.Log().empty());
    engine.ClearLog();
    EXPECT_TRUE(engine.Log().empty());
    // After ClearLog a valid script parses successfully, so the earlier failed parse does not
    // block the next one.
    EXPECT_TRUE(engine.Parse(MainObject({"VAR UINT8 A;"}, {"Inc(A)"})));
    engine.Reset();
    EXPECT_TRUE(engine.Log().empty());
    EXPECT_FALSE(engine.Parsed());
    EXPECT_TRUE(engine.ScriptLayer().SharedItem.empty());
}

} // namespace
} // namespace octaro::script
