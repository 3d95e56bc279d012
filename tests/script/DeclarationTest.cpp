/*
 * Tests how the declaration parts of script objects become pool items and object layers. The
 * DeclarationForms table parses one main object with the given declarations and compares the
 * script's own items, as rendered by ScriptItems, with an expected text. The remaining tests cover
 * predefined and host items, the new-data log, subs and their parameters, instances of other
 * objects with their layers, plug-in items, a layer's recorded text positions and the engine's
 * main object name. WithCounter appends the COUNTER object to a main object for the instance
 * tests.
 */
#include "ScriptFixtures.h"

#include <bit>
#include <cstdio>
#include <gtest/gtest.h>

namespace octaro::script {
namespace {

using test::Lines;
using test::MainObject;
using test::Parse;
using test::TParsed;

// The pool starts with this many predefined items, SCRIPT.ZERO through SCRIPT.SUBINDEX.
// ScriptItems skips them, and the log test adds them to its expected count.
constexpr size_t PredefinedCount = 8;

// The script's own items as "NAME 0xWORD=VALUE" joined by "; ".
std::string ScriptItems(const TParsed& parsed) {
    std::string text;
    const TScriptLayer& pool = parsed.Pool();
    for (size_t i = PredefinedCount; i < pool.SharedItem.size(); ++i) {
        const TObjectLayerItem& item = pool.SharedItem[i];
        char word[16];
        std::snprintf(word, sizeof word, " 0x%x=", unsigned(item.IntegerField0));
        if (!text.empty()) text += "; ";
        text += item.StringField0 + word;
        // String items show their StringData entry in quotes, FLOAT32 items show their four bytes
        // read back as a float, and all other items show the stored integer.
        if (item.ItemKind == ikStringData) {
            text += "'" + pool.StringData[size_t(item.IntegerField1)] + "'";
        } else if (TypeOf(uint16_t(item.IntegerField0)) == tcFLOAT32) {
            char value[32];
            std::snprintf(value, sizeof value, "%g",
                          double(std::bit_cast<float>(*pool.ReadInteger(int(i)))));
            text += value;
        } else {
            text += std::to_string(*pool.ReadInteger(int(i)));
        }
    }
    return text;
}

// Declarations is one line of declarations. Items is the expected ScriptItems text, which is empty
// when nothing is declared.
struct TDeclarationCase {
    const char* Name;
    const char* Declarations;
    const char* Items;
};

class DeclarationForms : public ::testing::TestWithParam<TDeclarationCase> {};

TEST_P(DeclarationForms, DeclareTheseItems) {
    const TParsed parsed = Parse(MainObject({GetParam().Declarations}, {}));
    EXPECT_TRUE(parsed.Ok) << GetParam().Name;
    EXPECT_EQ(ScriptItems(parsed), GetParam().Items) << GetParam().Name;
}

// Array elements after the first get the suffixes _1, _2 and so on, and their word differs from a
// plain item of the same type, as T and X show in array-then-plain. Values are stored in the
// item's width, so UINT8 300 reads 44 and UINT32 $FFFFFFFF reads back as -1. Without the closing
// parenthesis, only two of the three array values are taken. Labels hold -1 until placed.
const TDeclarationCase DeclarationCases[] = {
    {"var-list", "VAR UINT8 A, B;", "SCRIPT.A 0x2000=0; SCRIPT.B 0x2000=0"},
    {"structure-and-type-stay-in-force", "VAR UINT8 A; B;", "SCRIPT.A 0x2000=0; SCRIPT.B 0x2000=0"},
    {"names-upper-cased", "VAR SINT16 lower;", "SCRIPT.LOWER 0x2003=0"},
    {"array", "VAR UINT8 BUF[3];",
     "SCRIPT.BUF 0x2010=0; SCRIPT.BUF_1 0x2010=0; SCRIPT.BUF_2 0x2010=0"},
    {"array-then-plain", "VAR SINT32 T[2], X;",
     "SCRIPT.T 0x2015=0; SCRIPT.T_1 0x2015=0; SCRIPT.X 0x2005=0"},
    {"array-size-not-an-integer-is-one", "VAR UINT8 T[N];", "SCRIPT.T 0x2010=0"},
    {"array-of-no-elements", "VAR UINT8 T[0];", ""},
    {"string-var", "VAR STRING S;", "SCRIPT.S 0x2008=''"},
    {"pointer", "POINTER UINT16 P;", "SCRIPT.P 0x4002=0"},
    {"init-list", "INIT UINT8 X = 5, Y = 6;", "SCRIPT.X 0x3000=5; SCRIPT.Y 0x3000=6"},
    {"init-stored-in-its-width", "INIT UINT8 X = 300;", "SCRIPT.X 0x3000=44"},
    {"init-signed", "INIT SINT8 X = -1;", "SCRIPT.X 0x3001=-1"},
    {"init-hexadecimal", "INIT UINT32 H = $FFFFFFFF;", "SCRIPT.H 0x3004=-1"},
    {"init-integer-notation", "INIT SINT32 H = X10;", "SCRIPT.H 0x3005=16"},
    {"const-float", "CONST FLOAT32 K = 2.5;", "SCRIPT.K 0x1006=2.5"},
    {"const-float-from-integer-text", "CONST FLOAT32 K = 3;", "SCRIPT.K 0x1006=3"},
    {"const-char-from-literal", "CONST CHAR C = 'A';", "SCRIPT.C 0x1007=65"},
    {"const-char-from-integer", "CONST CHAR C = 66;", "SCRIPT.C 0x1007=66"},
    {"init-string", "INIT STRING S = 'abc def';", "SCRIPT.S 0x3008='abc def'"},
    {"init-string-list", "INIT STRING S = 'x', T = 'y';",
     "SCRIPT.S 0x3008='x'; SCRIPT.T 0x3008='y'"},
    {"init-array", "INIT SINT16 T[3] = (1 | 2 | 3);",
     "SCRIPT.T 0x3013=1; SCRIPT.T_1 0x3013=2; SCRIPT.T_2 0x3013=3"},
    {"init-array-without-closing-list", "INIT UINT8 T[3] = (1 | 2 | 3;",
     "SCRIPT.T 0x3010=1; SCRIPT.T_1 0x3010=2"},
    {"init-array-then-plain", "INIT UINT8 T[2] = (1 | 2), U = 9;",
     "SCRIPT.T 0x3010=1; SCRIPT.T_1 0x3010=2; SCRIPT.U 0x3000=9"},
    {"labels", "LABEL LOOP, DONE;", "SCRIPT.LOOP 0x1005=-1; SCRIPT.DONE 0x1005=-1"},
    {"label-array", "LABEL L[2];", "SCRIPT.L 0x1015=-1; SCRIPT.L_1 0x1015=-1"},
    {"plug-in-handle", "PLUGOBJ P = name.so;", "SCRIPT.P 0x1005=0"},
    {"plug-in-handles", "PLUGOBJ P[2] = name.so;", "SCRIPT.P 0x1015=0; SCRIPT.P_1 0x1015=0"},
    {"structures-switch", "VAR UINT8 A; CONST SINT32 B = 1; POINTER FLOAT32 C;",
     "SCRIPT.A 0x2000=0; SCRIPT.B 0x1005=1; SCRIPT.C 0x4006=0"},
    {"name-with-a-letter-after-digits", "VAR UINT8 Y1;", "SCRIPT.Y1 0x2000=0"},
};

INSTANTIATE_TEST_SUITE_P(Table, DeclarationForms, ::testing::ValuesIn(DeclarationCases),
                         [](const auto& row) {
                             std::string name = row.param.Name;
                             for (char& c : name)
                                 c = c == '-' ? '_' : c;
                             return name;
                         });

// OnPrepare runs once, when exactly the eight predefined items exist. The item it declares
// therefore lands between those and the script's own items.
TEST(Declarations, PredefinedItemsComeFirstThenTheHostsThenTheScripts) {
    test::TTestHost host;
    TQuillet engine(&host);
    std::vector<size_t> countWhenHostCalled;
    host.OnPrepare = [&](TQuillet& e) {
        countWhenHostCalled.push_back(e.ScriptLayer().SharedItem.size());
        e.DeclareHostVariable("SCRIPT.HOST", stVAR | tcUINT8, 7);
    };
    ASSERT_TRUE(engine.Parse(MainObject({"VAR UINT8 A;"}, {})));
    const auto& items = engine.ScriptLayer().SharedItem;
    const char* names[] = {
        "SCRIPT.ZERO",       "SCRIPT.PI",         "SCRIPT.DOUBLEPI",    "SCRIPT.HALFPI",
        "SCRIPT.CALLREASON", "SCRIPT.CALLSENDER", "SCRIPT.OBJECTINDEX", "SCRIPT.SUBINDEX",
        "SCRIPT.HOST",       "SCRIPT.A"};
    ASSERT_EQ(items.size(), std::size(names));
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].StringField0, names[i]);
    EXPECT_EQ(countWhenHostCalled, std::vector<size_t>{8});
    const int words[] = {0x1005, 0x1006, 0x1006, 0x1006, 0x2005, 0x2005, 0x1005, 0x1005};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(items[i].IntegerField0, words[i]) << names[i];
    const TScriptLayer& pool = engine.ScriptLayer();
    // PI and its multiples are compared by bit pattern, since ReadInteger returns the raw four
    // bytes.
    EXPECT_EQ(*pool.ReadInteger(1), std::bit_cast<int32_t>(3.14159274f));
    EXPECT_EQ(*pool.ReadInteger(2), std::bit_cast<int32_t>(6.28318548f));
    EXPECT_EQ(*pool.ReadInteger(3), std::bit_cast<int32_t>(1.57079637f));
    EXPECT_EQ(*pool.ReadInteger(8), 7);
}

TEST(Declarations, NewDataLinesNameEachItemWithItsWord) {
    // With lcNewData, every declared item logs one line, the predefined ones included, so the log
    // holds one more line than PredefinedCount. The last line carries W's name and its word as
    // hexadecimal text.
    const TParsed parsed = Parse(MainObject({"VAR UINT16 W;"}, {}), {lcNewData});
    const auto& log = parsed.Engine->Log();
    ASSERT_EQ(log.size(), PredefinedCount + 1);
    EXPECT_EQ(log.back().Message(), "new data");
    EXPECT_EQ(log.back().Detail(), "SCRIPT.W");
    EXPECT_EQ(log.back().Extra(), "0x2002");
    EXPECT_EQ(log.back().Position.Line, 2);
}

TEST(Declarations, SubGetsItsLayerReferenceAndParameters) {
    // action
    const TParsed parsed = Parse(Lines({
        "SCRIPT/",
        "DECLARATION",
        "SUB S(UINT8 A, B; VAR SINT32 C; D);",
        "IMPLEMENTATION",
        "SCRIPT\\",
        "SCRIPT.S/",
        "DECLARATION",
        "VAR UINT8 LOCAL;",
        "IMPLEMENTATION",
        "SCRIPT.S\\",
    }));
    // check
    ASSERT_TRUE(parsed.Ok) << testing::PrintToString(parsed.ErrorSummary());
    // The sub gets its own layer, whose object and instance names are its full name. Its parent is
    // the main object, with ObjectIndex 0 and SubIndex 1, and the reference SCRIPT.S holds that
    // number. Each ikSubParam item's IntegerField1 points at the pool item of the same name.
    ASSERT_EQ(parsed.Pool().ObjectLayers.size(), 2u);
    const TObjectLayer& sub = parsed.Layer(1);
    EXPECT_EQ(sub.ObjName, "SCRIPT.S");
    EXPECT_EQ(sub.InstanceName, "SCRIPT.S");
    EXPECT_EQ(sub.ParentName, "SCRIPT");
    EXPECT_EQ(sub.ParentInstanceName, "SCRIPT");
    EXPECT_EQ(sub.ObjectIndex, 0);
    EXPECT_EQ(sub.SubIndex, 1);
    EXPECT_EQ(sub.ArgumentCount, 4);
    EXPECT_EQ(parsed.Value("SCRIPT.S"), 1);
    // A and B by value, C by reference; D is a value again after the ";", still SINT32
    EXPECT_EQ(parsed.Item("SCRIPT.SCRIPT.S.A").IntegerField0, stVAR | tcUINT8);
    EXPECT_EQ(parsed.Item("SCRIPT.SCRIPT.S.B").IntegerField0, stVAR | tcUINT8);
    EXPECT_EQ(parsed.Item("SCRIPT.SCRIPT.S.C").IntegerField0, stPOINTER | tcSINT32);
    EXPECT_EQ(parsed.Item("SCRIPT.SCRIPT.S.D").IntegerField0, stVAR | tcSINT32);
    std::vector<std::string> params;
    for (const TObjectLayerItem& item : sub.ObjectItem) {
        if (item.ItemKind != ikSubParam) continue;
        params.push_back(item.StringField0);
        EXPECT_EQ(parsed.Pool().SharedItem[size_t(item.IntegerField1)].StringField0,
                  item.StringField0);
    }
    EXPECT_EQ(params, (std::vector<std::string>{"SCRIPT.SCRIPT.S.A", "SCRIPT.SCRIPT.S.B",
                                                "SCRIPT.SCRIPT.S.C", "SCRIPT.SCRIPT.S.D"}));
    // MEMSIZE holds what the sub declared up to its end: itself, its reference, LOCAL
    EXPECT_EQ(parsed.Value("SCRIPT.SCRIPT.S.MEMSIZE"), 9);
    // The layer size adds, to MEMSIZE's 9 bytes, one byte each for A and B and four bytes each for
    // C and D.
    EXPECT_EQ(sub.DataSize, 9 + 1 + 1 + 4 + 4);
}

// Subs are numbered in declaration order, not in the order their bodies appear. SECOND's body
// comes first in the text, yet it is number 2 and occupies layer 2.
TEST(Declarations, SubWithAnEmptyListAndTwoSubsNumberedInOrder) {
    const TParsed parsed = Parse(Lines({
        "SCRIPT/",
        "DECLARATION",
        "SUB FIRST();",
        "SUB SECOND();",
        "IMPLEMENTATION",
        "SCRIPT\\",
        "SCRIPT.SECOND/",
        "DECLARATION",
        "IMPLEMENTATION",
        "SCRIPT.SECOND\\",
        "SCRIPT.FIRST/",
        "DECLARATION",
        "IMPLEMENTATION",
        "SCRIPT.FIRST\\",
    }));
    ASSERT_TRUE(parsed.Ok) << testing::PrintToString(parsed.ErrorSummary());
    EXPECT_EQ(parsed.Value("SCRIPT.FIRST"), 1);
    EXPECT_EQ(parsed.Value("SCRIPT.SECOND"), 2);
    EXPECT_EQ(parsed.Layer(1).ArgumentCount, 0);
    EXPECT_EQ(parsed.Layer(2).InstanceName, "SCRIPT.SECOND");
}

const std::initializer_list<std::string_view> CounterObject = {
    "COUNTER/",       "DECLARATION",    "VAR SINT32 COUNT;", "SUB BUMP();",
    "IMPLEMENTATION", "Inc(COUNT)",     "COUNTER\\",         "COUNTER.BUMP/",
    "DECLARATION",    "IMPLEMENTATION", "Inc(COUNT)",        "COUNTER.BUMP\\",
};

std::string WithCounter(std::initializer_list<std::string_view> declarations) {
    // Joins the main object and the COUNTER object with a CRLF between them.
    return MainObject(declarations, {}) + "\r\n" + Lines(CounterObject);
}

// Each instance uses the next object index, 1 and then 2. Its sub layer shares that index while
// sub numbering restarts, so both BUMP references hold 1, and the two COUNT items are distinct.
TEST(Declarations, TwoInstancesGetSeparateLayersDataAndConsecutiveIndexes) {
    const TParsed parsed = Parse(WithCounter({"OBJECT INTERNAL ONE = COUNTER, TWO = COUNTER;"}));
    ASSERT_TRUE(parsed.Ok) << testing::PrintToString(parsed.ErrorSummary());
    // main, ONE, ONE's sub, TWO, TWO's sub: depth-first in declaration order
    ASSERT_EQ(parsed.Pool().ObjectLayers.size(), 5u);
    const TObjectLayer& one = parsed.Layer(1);
    const TObjectLayer& two = parsed.Layer(3);
    EXPECT_EQ(one.ObjName, "COUNTER");
    EXPECT_EQ(one.InstanceName, "ONE");
    EXPECT_EQ(one.ParentName, "SCRIPT");
    EXPECT_EQ(one.ParentInstanceName, "SCRIPT");
    EXPECT_EQ(one.ObjectIndex, 1);
    EXPECT_EQ(two.ObjectIndex, 2);
    EXPECT_EQ(parsed.Layer(2).InstanceName, "ONE.BUMP");
    EXPECT_EQ(parsed.Layer(2).ObjectIndex, 1);
    EXPECT_EQ(parsed.Layer(2).SubIndex, 1);
    EXPECT_EQ(parsed.Value("SCRIPT.ONE"), 1);
    EXPECT_EQ(parsed.Value("SCRIPT.TWO"), 2);
    EXPECT_NE(parsed.Index("SCRIPT.ONE.COUNT"), parsed.Index("SCRIPT.TWO.COUNT"));
    EXPECT_EQ(parsed.Value("ONE.BUMP"), 1);
    EXPECT_EQ(parsed.Value("TWO.BUMP"), 1);
    // the reference by the object's own name is declared once
    int byObjectName = 0;
    for (const TObjectLayerItem& item : parsed.Pool().SharedItem)
        byObjectName += item.StringField0 == "COUNTER.BUMP";
    EXPECT_EQ(byObjectName, 1);
    // MEMSIZE: MEMSIZE, the instance reference and COUNT
    EXPECT_EQ(parsed.Value("SCRIPT.ONE.MEMSIZE"), 12);
}

// An instance array declares one reference item per element, each holding 0, while the instance
// names C and C_1 hold object indexes 1 and 2. C's sub occupies layer 2, so C_1's layer is 3.
TEST(Declarations, InstanceArrayDeclaresReferencesAndOneLayerPerElement) {
    const TParsed parsed = Parse(WithCounter({"OBJECT INTERNAL C[2] = COUNTER;"}));
    ASSERT_TRUE(parsed.Ok) << testing::PrintToString(parsed.ErrorSummary());
    EXPECT_EQ(parsed.Item("SCRIPT.SCRIPT.C").IntegerField0, 0x1015);
    EXPECT_EQ(parsed.Item("SCRIPT.SCRIPT.C_1").IntegerField0, 0x1015);
    EXPECT_EQ(parsed.Value("SCRIPT.SCRIPT.C"), 0);
    EXPECT_EQ(parsed.Value("SCRIPT.C"), 1);
    EXPECT_EQ(parsed.Value("SCRIPT.C_1"), 2); // C's sub takes no object index
    EXPECT_EQ(parsed.Layer(1).InstanceName, "C");
    EXPECT_EQ(parsed.Layer(3).InstanceName, "C_1");
}

// GHOST names an object that is absent from the text. It gets no data item and no layer, yet it
// still uses object index 1, so REAL gets index 2.
TEST(Declarations, InstanceOfAnObjectNowhereInTheTextStillUsesItsIndex) {
    const TParsed parsed = Parse(WithCounter({"OBJECT INTERNAL GHOST = NOWHERE, REAL = COUNTER;"}));
    ASSERT_TRUE(parsed.Ok) << testing::PrintToString(parsed.ErrorSummary());
    EXPECT_FALSE(parsed.Pool().DataExists("SCRIPT.GHOST"));
    EXPECT_EQ(parsed.Layer(1).InstanceName, "REAL");
    EXPECT_EQ(parsed.Layer(1).ObjectIndex, 2);
}

// Each ikPlugObj item pairs a handle name with its library text and points through IntegerField0
// at the handle's pool item. An array of handles repeats the library text for each element.
TEST(Declarations, PlugInItemsNameHandleAndLibrary) {
    const TParsed parsed = Parse(MainObject({"PLUGOBJ P = first.so, Q[2] = second.so;"}, {}));
    ASSERT_TRUE(parsed.Ok);
    std::vector<std::string> seen;
    for (const TObjectLayerItem& item : parsed.Layer(0).ObjectItem) {
        if (item.ItemKind != ikPlugObj) continue;
        seen.push_back(item.StringField0 + "=" + item.StringField1);
        EXPECT_EQ(parsed.Pool().SharedItem[size_t(item.IntegerField0)].StringField0,
                  item.StringField0);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"SCRIPT.P=first.so", "SCRIPT.Q=second.so",
                                              "SCRIPT.Q_1=second.so"}));
}

// Positions are 1-based character offsets. With two leading blanks, the '/' after SCRIPT is
// character 9, DECLARATION starts at 12 after the CRLF, IMPLEMENTATION starts at 25, and the
// closing backslash is character 53. The single Exit is both the first and the last implementation
// token.
TEST(Declarations, LayerRecordsItsDelimitersAndStatementTokens) {
    const TParsed parsed = Parse("  SCRIPT/\r\nDECLARATION\r\nIMPLEMENTATION\r\nExit\r\nSCRIPT\\");
    ASSERT_TRUE(parsed.Ok);
    const TObjectLayer& main = parsed.Layer(0);
    EXPECT_EQ(main.BeginPos, 9);
    EXPECT_EQ(main.DeclarationPos, 12);
    EXPECT_EQ(main.ImplementationPos, 25);
    EXPECT_EQ(main.EndPos, 53);
    const TParserData& tokens = parsed.Engine->Tokens();
    EXPECT_EQ(tokens[size_t(main.FirstImplToken)].TokenWord, tkEXIT);
    EXPECT_EQ(main.LastImplToken, main.FirstImplToken);
}

// Text outside any object is skipped, even when it holds declaration words and signs, and a text
// with no main object parses without error.
TEST(Declarations, TextOutsideObjectsIsIgnoredAndNoMainObjectIsNoError) {
    EXPECT_TRUE(Parse("just some text; with signs (and) [more]").Ok);
    const TParsed parsed =
        Parse("notes before;\r\n" + MainObject({"VAR UINT8 A;"}, {}) + "\r\nnotes after; VAR X;");
    EXPECT_TRUE(parsed.Ok);
    EXPECT_EQ(ScriptItems(parsed), "SCRIPT.A 0x2000=0");
}

// Predefined items take the engine's main object name as their prefix, so MAIN.ZERO exists once
// MainObjectName is MAIN.
TEST(Declarations, MainObjectNameIsTheEnginesSetting) {
    TQuillet engine;
    engine.MainObjectName = "MAIN";
    ASSERT_TRUE(engine.Parse(
        Lines({"MAIN/", "DECLARATION", "VAR UINT8 A;", "IMPLEMENTATION", "Inc(A)", "MAIN\\"})));
    EXPECT_TRUE(engine.ScriptLayer().DataExists("MAIN.ZERO"));
    EXPECT_TRUE(engine.ScriptLayer().DataExists("MAIN.A"));
}

} // namespace
} // namespace octaro::script
