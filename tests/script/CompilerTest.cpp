/*
 * Checks how the script compiler turns the main object's statements into function lists and shared
 * data items. Helpers build the script text, parse it and render layer 0's functions as text. The
 * table-driven Statements suite wraps each case's statements in one fixed declaration block and
 * compares the rendered functions. The Constants, Labels and Functions tests read the shared pool
 * and the argument items directly through CountItems and ArgumentItem. NameResolution and the
 * UnresolvedNames table share ObjectWithSub, a main object with a sub and an instance of a second
 * object; the table edits one line of that text to provoke a single undeclared-name error.
 */
#include "ScriptFixtures.h"

#include <algorithm>
#include <bit>
#include <gtest/gtest.h>

namespace octaro::script {
namespace {

using test::Lines;
using test::MainObject;
using test::Parse;
using test::TParsed;

// Every statement case is parsed with all of these declared, so a case may use any of these names
// without declaring them itself. The labels L and M are used only by the label-position case.
const std::initializer_list<std::string_view> Declarations = {
    "VAR UINT8 A, B, C;", "VAR SINT32 I, N;", "VAR UINT8 T[4];",
    "VAR STRING S, R;",   "VAR FLOAT32 F;",   "LABEL L, M;",
};

// Name labels failure messages and the generated test name. Functions is the expected rendering of
// the main layer's functions, and an empty string means no function is created.
struct TStatementCase {
    const char* Name;
    std::vector<std::string_view> Statements;
    const char* Functions;
};

class Statements : public ::testing::TestWithParam<TStatementCase> {};

TEST_P(Statements, CompileToTheseFunctions) {
    // Builds the whole script with CRLF line ends: the opening, DECLARATION, the shared
    // declarations, IMPLEMENTATION, the case's lines and then the closing marker.
    std::string text = "SCRIPT/\r\nDECLARATION\r\n";
    for (std::string_view line : Declarations)
        text.append(line).append("\r\n");
    text += "IMPLEMENTATION\r\n";
    for (std::string_view line : GetParam().Statements)
        text.append(line).append("\r\n");
    const TParsed parsed = Parse(text + "SCRIPT\\");
    EXPECT_TRUE(parsed.Ok) << GetParam().Name << testing::PrintToString(parsed.ErrorSummary());
    EXPECT_EQ(parsed.Functions(0), GetParam().Functions) << GetParam().Name;
}

// In the expected text, a bracketed count after a keyword is how many following functions that
// test or loop controls. In the nested-group case, FOR[4] counts IF, INC(B), the inner
// DUMMYENDBLOCK and INC(C), but not its own closing DUMMYENDBLOCK. In test-over-a-loop-group,
// IF[3] counts FOR and its two INC, but not FOR's DUMMYENDBLOCK. Literal arguments render as ICST,
// FCST or SCST instead of their values.
const TStatementCase StatementCases[] = {
    {"call", {"Add(A, B, C)"}, "ADD(SCRIPT.A, SCRIPT.B, SCRIPT.C)"},
    {"keyword-any-case", {"aDd(A, B, C)"}, "ADD(SCRIPT.A, SCRIPT.B, SCRIPT.C)"},
    {"blank-before-the-list", {"Inc (A)"}, "INC(SCRIPT.A)"},
    {"sub-without-blank-subtracts", {"Sub(A, B, C)"}, "SUB(SCRIPT.A, SCRIPT.B, SCRIPT.C)"},
    {"sub-with-blank-is-the-declaration-word", {"Sub (A, B, C)"}, ""},
    {"unknown-name-creates-nothing", {"Foo(A)"}, ""},
    {"arguments-after-unknown-name-go-to-the-previous-function",
     {"Inc(A)", "Foo(B)"},
     "INC(SCRIPT.A, SCRIPT.B)"},
    {"words-on-their-own", {"Exit", "Break", "Continue"}, "EXIT; BREAK; CONTINUE"},
    {"word-before-a-sign-is-data", {"Exit;"}, ""},
    {"semicolons-ignored", {"Inc(A);", ";;"}, "INC(SCRIPT.A)"},
    {"test-takes-the-next-statement", {"If(A)", "Inc(B)"}, "IF[1](SCRIPT.A); INC(SCRIPT.B)"},
    {"test-takes-a-group",
     {"If(A)", "BEGIN", "Inc(B)", "Inc(B)", "Inc(B)", "END"},
     "IF[3](SCRIPT.A); INC(SCRIPT.B); INC(SCRIPT.B); INC(SCRIPT.B); DUMMYENDBLOCK"},
    {"test-as-last-statement-controls-nothing", {"Inc(B)", "If(A)"}, "INC(SCRIPT.B); IF(SCRIPT.A)"},
    {"begin-without-end-controls-nothing",
     {"If(A)", "BEGIN", "Inc(B)"},
     "IF(SCRIPT.A); INC(SCRIPT.B)"},
    {"nested-single-statements",
     {"If(A)", "If(B)", "Inc(C)", "Inc(A)"},
     "IF[2](SCRIPT.A); IF[1](SCRIPT.B); INC(SCRIPT.C); INC(SCRIPT.A)"},
    {"test-over-a-loop-group",
     {"If(A)", "For(1, N)", "BEGIN", "Inc(B)", "Inc(C)", "END", "Inc(A)"},
     "IF[3](SCRIPT.A); FOR[2](ICST, SCRIPT.N); INC(SCRIPT.B); INC(SCRIPT.C); DUMMYENDBLOCK; "
     "INC(SCRIPT.A)"},
    {"group-in-a-group-counts-the-inner-dummy",
     {"For(1, N)", "BEGIN", "If(A)", "BEGIN", "Inc(B)", "END", "Inc(C)", "END"},
     "FOR[4](ICST, SCRIPT.N); IF[1](SCRIPT.A); INC(SCRIPT.B); DUMMYENDBLOCK; INC(SCRIPT.C); "
     "DUMMYENDBLOCK"},
    {"loop-of-three-arguments",
     {"WhileInRange(A, B, C)", "Inc(C)"},
     "WHILEINRANGE[1](SCRIPT.A, SCRIPT.B, SCRIPT.C); INC(SCRIPT.C)"},
    {"array-element", {"Mov([T^I], A)"}, "MOV(SCRIPT.T^SCRIPT.I, SCRIPT.A)"},
    {"array-element-last", {"Mov(A, [T^I])"}, "MOV(SCRIPT.A, SCRIPT.T^SCRIPT.I)"},
    {"array-index-literal", {"Mov([T^2], A)"}, "MOV(SCRIPT.T^ICST, SCRIPT.A)"},
    {"string-literal", {"StrAdd(S, 'x y', R)"}, "STRADD(SCRIPT.S, SCST, SCRIPT.R)"},
    {"empty-string-literal", {"StrAdd(S, '', R)"}, "STRADD(SCRIPT.S, SCST, SCRIPT.R)"},
    {"float-literal", {"Mov(1.5, F)"}, "MOV(FCST, SCRIPT.F)"},
    {"integer-notation-beats-names", {"Mov(X1, A)"}, "MOV(ICST, SCRIPT.A)"},
    {"full-name", {"Inc(SCRIPT.A)"}, "INC(SCRIPT.A)"},
    {"predefined-item", {"Mov(SCRIPT.PI, F)"}, "MOV(SCRIPT.PI, SCRIPT.F)"},
    {"label-positions-create-nothing", {">L>", "Inc(A)", ">M>"}, "INC(SCRIPT.A)"},
};

// gtest accepts only letters, digits and underscores in generated test names, so every '-' in a
// case name becomes '_'.
INSTANTIATE_TEST_SUITE_P(Table, Statements, ::testing::ValuesIn(StatementCases),
                         [](const auto& row) {
                             std::string name = row.param.Name;
                             for (char& c : name)
                                 c = c == '-' ? '_' : c;
                             return name;
                         });

// Counts pool items by exact name. Literal constants share names such as ICST, so this counts how
// many constant items of one kind were created.
int CountItems(const TParsed& parsed, std::string_view name) {
    return int(
        std::count_if(parsed.Pool().SharedItem.begin(), parsed.Pool().SharedItem.end(),
                      [&](const TObjectLayerItem& item) { return item.StringField0 == name; }));
}

// Finds the argument item with the given 0-based function and argument numbers in the main layer.
// On no match it records a failure and returns a default item, so the caller's comparisons fail
// instead of reading a missing element.
const TObjectLayerItem& ArgumentItem(const TParsed& parsed, int function, int argument) {
    for (const TObjectLayerItem& item : parsed.Layer(0).ObjectItem) {
        if (item.ItemKind == ikFunctArg && item.IntegerField0 == function &&
            item.IntegerField1 == argument)
            return item;
    }
    ADD_FAILURE() << "no argument " << argument << " of function " << function;
    static const TObjectLayerItem none;
    return none;
}

// Add(7, 7, A) creates two separate ICST items, and the index 7 in [T^7] reuses the first, so
// exactly two exist. An argument item's IntegerField2 gives its value item and its IntegerField3
// gives its index item.
TEST(Constants, PlainIntegersAreNewItemsAndIndexesReuseTheFirst) {
    const TParsed parsed =
        Parse(MainObject({"VAR UINT8 A, T[8];"}, {"Add(7, 7, A)", "Mov([T^7], A)"}));
    ASSERT_TRUE(parsed.Ok);
    EXPECT_EQ(CountItems(parsed, "ICST"), 2);
    const int first = ArgumentItem(parsed, 0, 0).IntegerField2;
    EXPECT_NE(ArgumentItem(parsed, 0, 1).IntegerField2, first);
    EXPECT_EQ(ArgumentItem(parsed, 1, 0).IntegerField3, first);
    EXPECT_EQ(parsed.Pool().ReadInteger(first), 7);
    // The literal's item is a SINT32 constant even though A is declared UINT8.
    EXPECT_EQ(parsed.Pool().SharedItem[size_t(first)].IntegerField0, stCONST | tcSINT32);
}

// X1 reads as 1 and xA as 10, so the prefix takes hexadecimal digits in either letter case; the
// declaration tests show X10 as 16.
TEST(Constants, IntegerNotationReadsPrefixedNamesAsNumbers) {
    const TParsed parsed = Parse(MainObject({"VAR UINT8 A;"}, {"Add(X1, xA, A)"}));
    ASSERT_TRUE(parsed.Ok);
    EXPECT_EQ(parsed.Pool().ReadInteger(ArgumentItem(parsed, 0, 0).IntegerField2), 1);
    EXPECT_EQ(parsed.Pool().ReadInteger(ArgumentItem(parsed, 0, 1).IntegerField2), 10);
}

// 1.5 and 1.50 share one FCST, and 2E3 makes the second. 'abc' used twice shares one SCST, and
// 'ABC' makes the second, so string matching is case-sensitive.
TEST(Constants, EqualFloatsAndSameStringsShareOneItem) {
    const TParsed parsed =
        Parse(MainObject({"VAR FLOAT32 F;", "VAR STRING S;"},
                         {"Mov(1.5, F)", "Mov(1.50, F)", "Mov(2E3, F)", "StrAdd('abc', 'abc', S)",
                          "StrAdd('abc', 'ABC', S)"}));
    ASSERT_TRUE(parsed.Ok);
    EXPECT_EQ(CountItems(parsed, "FCST"), 2);
    EXPECT_EQ(CountItems(parsed, "SCST"), 2);
    EXPECT_EQ(ArgumentItem(parsed, 0, 0).IntegerField2, ArgumentItem(parsed, 1, 0).IntegerField2);
    const int thousands = ArgumentItem(parsed, 2, 0).IntegerField2;
    // The float constant's four bytes come back through ReadInteger and are reinterpreted as a
    // float before comparing with 2000.
    EXPECT_EQ(std::bit_cast<float>(*parsed.Pool().ReadInteger(thousands)), 2000.0f);
    const int abc = ArgumentItem(parsed, 3, 0).IntegerField2;
    EXPECT_EQ(ArgumentItem(parsed, 3, 1).IntegerField2, abc);
    EXPECT_EQ(ArgumentItem(parsed, 4, 0).IntegerField2, abc);
    EXPECT_NE(ArgumentItem(parsed, 4, 1).IntegerField2, abc);
    EXPECT_EQ(parsed.Pool().SharedItem[size_t(abc)].IntegerField0, stCONST | tcSTRING);
}

TEST(Constants, CountInTheDataSizeOfTheLayerThatUsesThem) {
    const TParsed parsed = Parse(MainObject({"VAR UINT8 A;"}, {"Add(1, 2, A)", "Mov(2.5, A)"}));
    ASSERT_TRUE(parsed.Ok);
    // A takes one byte, and each of the three constants (ICST 1, ICST 2 and FCST 2.5) adds four
    // bytes to the layer that uses them.
    EXPECT_EQ(parsed.Layer(0).DataSize, 1 + 4 + 4 + 4);
}

// START is placed before the first Inc, so it holds 1. L_1 sits before the third Inc, so it holds
// 3. L is never placed and keeps -1.
TEST(Labels, HoldTheOneBasedNumberOfTheNextFunction) {
    const TParsed parsed = Parse(MainObject({"VAR UINT8 A;", "LABEL START, L[2];"},
                                            {">START>", "Inc(A)", "Inc(A)", ">L_1>", "Inc(A)"}));
    ASSERT_TRUE(parsed.Ok) << testing::PrintToString(parsed.ErrorSummary());
    EXPECT_EQ(parsed.Value("SCRIPT.START"), 1);
    EXPECT_EQ(parsed.Value("SCRIPT.L"), -1);
    EXPECT_EQ(parsed.Value("SCRIPT.L_1"), 3);
}

// L is declared in the main object but placed in the sub's implementation. There the name is
// looked up under the sub's own prefix, so the single error reports SCRIPT.SCRIPT.S.L.
TEST(Labels, BelongToTheirLayersScope) {
    const TParsed parsed = Parse(Lines({
        "SCRIPT/",
        "DECLARATION",
        "LABEL L;",
        "SUB S();",
        "IMPLEMENTATION",
        "SCRIPT\\",
        "SCRIPT.S/",
        "DECLARATION",
        "IMPLEMENTATION",
        ">L>",
        "SCRIPT.S\\",
    }));
    EXPECT_EQ(parsed.ErrorSummary(),
              std::vector<std::string>{"ERROR_IMPL_04: invalid argument, the label is not "
                                       "declared | SCRIPT.SCRIPT.S.L |  @9:3"});
}

// Each function item carries its keyword in StringField0 and its 0-based number in IntegerField0,
// and FunctionCount equals the number of such items.
TEST(Functions, KeepNumbersKeywordsAndTheirCount) {
    const TParsed parsed = Parse(MainObject({"VAR UINT8 A;"}, {"Inc(A)", "Exit"}));
    ASSERT_TRUE(parsed.Ok);
    const TObjectLayer& main = parsed.Layer(0);
    EXPECT_EQ(main.FunctionCount, 2);
    std::vector<std::pair<std::string, int>> functions;
    for (const TObjectLayerItem& item : main.ObjectItem) {
        if (item.ItemKind == ikFunction)
            functions.emplace_back(item.StringField0, item.IntegerField0);
    }
    EXPECT_EQ(functions, (std::vector<std::pair<std::string, int>>{{"INC", 0}, {"EXIT", 1}}));
}

// Pool item 0 is SCRIPT.ZERO. A plain argument, one that is not an array element, has
// IntegerField3 pointing at that item.
TEST(Functions, PlainArgumentsAreIndexedByScriptZero) {
    const TParsed parsed = Parse(MainObject({"VAR UINT8 A;"}, {"Inc(A)"}));
    ASSERT_TRUE(parsed.Ok);
    EXPECT_EQ(parsed.Pool().SharedItem[0].StringField0, "SCRIPT.ZERO");
    EXPECT_EQ(ArgumentItem(parsed, 0, 0).IntegerField3, 0);
}

// The object COUNTER with a sub, instantiated in the main object as INST.
const std::string ObjectWithSub = Lines({
    "SCRIPT/",
    "DECLARATION",
    "VAR SINT32 N;",
    "SUB MAINSUB();",
    "OBJECT INTERNAL INST = COUNTER;",
    "IMPLEMENTATION",
    "CallSub(MAINSUB)",
    "CallObj(INST)",
    "CallObjSub(INST, INST.BUMP)",
    "SCRIPT\\",
    "SCRIPT.MAINSUB/",
    "DECLARATION",
    "IMPLEMENTATION",
    "Inc(SCRIPT.N)",
    "SCRIPT.MAINSUB\\",
    "COUNTER/",
    "DECLARATION",
    "VAR SINT32 COUNT;",
    "SUB BUMP();",
    "IMPLEMENTATION",
    "CallSub(COUNTER.BUMP)",
    "CallSub(INST.BUMP)",
    "COUNTER\\",
    "COUNTER.BUMP/",
    "DECLARATION",
    "IMPLEMENTATION",
    "Inc(COUNT)",
    "Inc(COUNTER.COUNT)",
    "COUNTER.BUMP\\",
});

// Inside the instance's sub, both COUNT and COUNTER.COUNT resolve to the instance's own
// SCRIPT.INST.COUNT, while CALLSUB arguments keep the name as written.
TEST(NameResolution, EachLayerSeesItsOwnAndItsObjectsNames) {
    const TParsed parsed = Parse(ObjectWithSub);
    ASSERT_TRUE(parsed.Ok) << testing::PrintToString(parsed.ErrorSummary());
    // main, its sub, INST, INST's sub
    EXPECT_EQ(parsed.Functions(0),
              "CALLSUB(SCRIPT.MAINSUB); CALLOBJ(SCRIPT.INST); CALLOBJSUB(SCRIPT.INST, INST.BUMP)");
    EXPECT_EQ(parsed.Functions(1), "INC(SCRIPT.N)");
    EXPECT_EQ(parsed.Functions(2), "CALLSUB(COUNTER.BUMP); CALLSUB(INST.BUMP)");
    EXPECT_EQ(parsed.Functions(3), "INC(SCRIPT.INST.COUNT); INC(SCRIPT.INST.COUNT)");
}

struct TUnresolvedCase {
    const char* Name;
    const char* Replace;
    const char* By;
};

class UnresolvedNames : public ::testing::TestWithParam<TUnresolvedCase> {};

// Replaces the first occurrence of Replace with By in ObjectWithSub and expects exactly one error,
// the undeclared-argument one. The ASSERT stops the case if Replace no longer occurs in the text.
TEST_P(UnresolvedNames, AreNotDeclaredInThatLayer) {
    std::string text = ObjectWithSub;
    const size_t at = text.find(GetParam().Replace);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string_view(GetParam().Replace).size(), GetParam().By);
    const TParsed parsed = Parse(text);
    ASSERT_EQ(parsed.Errors().size(), 1u) << GetParam().Name;
    EXPECT_EQ(parsed.Errors()[0]->Message(),
              "ERROR_IMPL_02: invalid argument, argument is not declared");
}

const TUnresolvedCase UnresolvedCases[] = {
    // a sub of the main object names the main object's items in full
    {"main-sub-short-name", "Inc(SCRIPT.N)", "Inc(N)"},
    // an instance's code names its own subs by object or instance name
    {"instance-sub-short-name", "CallSub(COUNTER.BUMP)", "CallSub(BUMP)"},
    // the main object's code does not see into an instance
    {"instance-item-from-main", "CallSub(MAINSUB)\r\n", "CallSub(MAINSUB)\r\nInc(COUNT)\r\n"},
};

// Uses the same '-' to '_' renaming as the Statements table, for the same gtest naming rule.
INSTANTIATE_TEST_SUITE_P(Table, UnresolvedNames, ::testing::ValuesIn(UnresolvedCases),
                         [](const auto& row) {
                             std::string name = row.param.Name;
                             for (char& c : name)
                                 c = c == '-' ? '_' : c;
                             return name;
                         });

} // namespace
} // namespace octaro::script
