/*
 * Tests how external objects are found and used. FindExternalObject searches a folder tree for the
 * file whose begin line names an object, ignoring case and comments. Parse, given that folder,
 * pulls such a file in for each OBJECT EXTERNAL instance. TTempDir lays out the files under a
 * temporary folder. The parsed result exposes layers, function texts and data items, so tests can
 * check naming, positions and error reports.
 */
#include "ExternalObjects.h"
#include "ScriptFixtures.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace octaro::script {
namespace {

using test::Lines;
using test::MainObject;
using test::Parse;
using test::TTempDir;

// The begin line comes after a comment line and leading spaces and is written in lower case, so
// finding ACC depends on skipping both and on comparing names without regard to case.
const std::string Accumulator = Lines({
    "// keeps a running total",
    "  acc /",
    "DECLARATION",
    "VAR SINT32 TOTAL;",
    "SUB ADD(SINT32 V);",
    "IMPLEMENTATION",
    "Mov(0, TOTAL)",
    "ACC\\",
    "ACC.ADD/",
    "DECLARATION",
    "IMPLEMENTATION",
    "IncEx(V, TOTAL)",
    "ACC.ADD\\",
});

TEST(ExternalObjects, FoundInNestedFoldersByTheirBeginLine) {
    // arrange
    TTempDir dir;
    // The search has to pass over this file, whose lines only resemble a begin line, and over an
    // empty file, to reach the match three folders down.
    dir.Write("notes.txt", "nothing here\nXACC/\nACC/ and more\n");
    dir.Write("a/empty.q", "");
    const std::string path = dir.Write("a/b/c/accumulator.q", Accumulator);
    // action, check
    EXPECT_EQ(FindExternalObject(dir.Path(), "ACC"), path);
    EXPECT_EQ(FindExternalObject(dir.Path(), "acc"), path);
    // A sub name resolves to the file of the object it belongs to.
    EXPECT_EQ(FindExternalObject(dir.Path(), "ACC.ADD"), path);
    EXPECT_EQ(FindExternalObject(dir.Path(), "MISSING"), "");
    // A folder that does not exist, and an empty folder path, both give an empty result rather
    // than an exception.
    EXPECT_EQ(FindExternalObject(dir.Path() + "/nonexistent", "ACC"), "");
    EXPECT_EQ(FindExternalObject("", "ACC"), "");
}

TEST(ExternalObjects, FolderLinkLoopsEndTheSearch) {
    TTempDir dir;
    dir.Write("loop/file.q", "OTHER/\n");
    // The link points back at the top folder, so a search that followed it would never end. A
    // missing name must still come back empty, and an existing one must still be found.
    std::filesystem::create_directory_symlink(dir.Path(), dir.Path() + "/loop/back");
    EXPECT_EQ(FindExternalObject(dir.Path(), "MISSING"), "");
    EXPECT_NE(FindExternalObject(dir.Path(), "OTHER"), "");
}

TEST(ExternalObjects, InstanceLexesTheFileOnceAndParsesLikeAnInternalObject) {
    TTempDir dir;
    const std::string path = dir.Write("lib/deeper/accumulator.q", Accumulator);
    const auto parsed = Parse(
        MainObject({"OBJECT EXTERNAL ONE = ACC, TWO = ACC;"}, {"CallObjSub(ONE, ONE.ADD, 5)"}),
        DefaultLogLevel, dir.Path());
    ASSERT_TRUE(parsed.Ok) << testing::PrintToString(parsed.ErrorSummary());
    // main, ONE, ONE.ADD, TWO, TWO.ADD
    ASSERT_EQ(parsed.Pool().ObjectLayers.size(), 5u);
    EXPECT_EQ(parsed.Layer(1).ObjName, "ACC");
    EXPECT_EQ(parsed.Layer(3).InstanceName, "TWO");
    // Each instance's copy of the sub names the data of its own instance, so ONE and TWO share no
    // items.
    EXPECT_EQ(parsed.Functions(2), "INCEX(SCRIPT.ONE.ADD.V, SCRIPT.ONE.TOTAL)");
    EXPECT_EQ(parsed.Functions(4), "INCEX(SCRIPT.TWO.ADD.V, SCRIPT.TWO.TOTAL)");
    // the file's tokens come once and carry its name
    const TParserData& tokens = parsed.Engine->Tokens();
    int begins = 0;
    // Two instances but only one begin token: the file is lexed once, and the token keeps the
    // lower-case text as the file spells it.
    for (size_t i = 0; i < tokens.size(); ++i) {
        const TTokenWords t = tokens[i];
        if (t.TokenWord != tkObjectBegin || t.Text != "acc") continue;
        ++begins;
        EXPECT_EQ(t.TextPos.FileName, path);
        EXPECT_EQ(t.TextPos.Line, 1);
    }
    EXPECT_EQ(begins, 1);
    // Items created from the file carry the file's name as their position, not the main text's.
    EXPECT_EQ(parsed.Item("SCRIPT.ONE.TOTAL").Position.FileName, path);
}

TEST(ExternalObjects, ExternalObjectsMayUseFurtherExternalObjects) {
    TTempDir dir;
    dir.Write("one/accumulator.q", Accumulator);
    dir.Write("two/pair.q", Lines({"PAIR/", "DECLARATION", "OBJECT EXTERNAL LEFT = ACC;",
                                   "IMPLEMENTATION", "PAIR\\"}));
    const auto parsed =
        Parse(MainObject({"OBJECT EXTERNAL P = PAIR;"}, {}), DefaultLogLevel, dir.Path());
    ASSERT_TRUE(parsed.Ok) << testing::PrintToString(parsed.ErrorSummary());
    EXPECT_EQ(parsed.Value("P.LEFT"), 2);
    // an instance inside an instance is named after its declaring instance alone
    EXPECT_TRUE(parsed.Pool().DataExists("P.LEFT.TOTAL"));
    // The constant 0 from Mov appears as ICST in the function text.
    EXPECT_EQ(parsed.Functions(2), "MOV(ICST, P.LEFT.TOTAL)");
}

TEST(ExternalObjects, MissingFileIsReportedWithTheFolderAndStillUsesItsIndex) {
    TTempDir dir;
    dir.Write("accumulator.q", Accumulator);
    const auto parsed =
        Parse(MainObject({"OBJECT EXTERNAL E = MISSING;", "OBJECT EXTERNAL A = ACC;"}, {}),
              DefaultLogLevel, dir.Path());
    // The error names the object and the folder that was searched, and gives the position of the
    // declaration in the main text.
    EXPECT_EQ(parsed.ErrorSummary(),
              std::vector<std::string>{"ERROR_DECL_11: the file which implements the object "
                                       "source code was not located | MISSING | " +
                                       dir.Path() + " @2:13"});
    // The declaration after the missing one is still parsed and given its value.
    EXPECT_EQ(parsed.Value("SCRIPT.A"), 2);
}

TEST(ExternalObjects, InternalDefinitionAheadOfTheFileWins) {
    TTempDir dir;
    dir.Write("accumulator.q", Accumulator);
    // ACC is defined in the same text, after the main object, and that definition is used instead
    // of the file's. Only its item INTERNALONE exists, and the file's TOTAL does not.
    const std::string text =
        MainObject({"OBJECT EXTERNAL A = ACC;"}, {}) +
        Lines({"", "ACC/", "DECLARATION", "VAR UINT8 INTERNALONE;", "IMPLEMENTATION", "ACC\\"});
    const auto parsed = Parse(text, DefaultLogLevel, dir.Path());
    ASSERT_TRUE(parsed.Ok) << testing::PrintToString(parsed.ErrorSummary());
    EXPECT_TRUE(parsed.Pool().DataExists("SCRIPT.A.INTERNALONE"));
    EXPECT_FALSE(parsed.Pool().DataExists("SCRIPT.A.TOTAL"));
}

} // namespace
} // namespace octaro::script
