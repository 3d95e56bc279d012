#include "QuilletCheck.h"

#include "ScriptFixtures.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace octaro::quillet {
namespace {

using script::test::Lines;
using script::test::MainObject;
using script::test::TTempDir;

struct TRun {
    int Code;
    std::string Out;
    std::string Err;
};

TRun Quillet(std::vector<std::string> args) {
    std::vector<const char*> argv{"quillet"};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    std::ostringstream out, err;
    const int code = RunQuillet(int(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

class QuilletCheck : public ::testing::Test {
protected:
    std::string Script(const std::string& name, const std::string& text) {
        return Dir.Write(name, text);
    }
    TTempDir Dir;
};

TEST_F(QuilletCheck, CleanScriptPrintsTheDefaultLogAndExitsZero) {
    const std::string file = Script("ok.q", MainObject({"VAR UINT8 A;"}, {"Inc(A)"}));
    const TRun run = Quillet({"check", file});
    EXPECT_EQ(run.Code, 0);
    EXPECT_EQ(run.Out, "4\t4\tfunction keyword\tINC  function 0\n"
                       "4\t6\tfunction argument 0\tSCRIPT.A  \n");
    EXPECT_EQ(run.Err, "");
}

TEST_F(QuilletCheck, ScriptWithErrorsExitsOne) {
    const std::string file = Script("bad.q", MainObject({}, {"Inc(NOPE)"}));
    const TRun run = Quillet({"check", "--log", "errors", file});
    EXPECT_EQ(run.Code, 1);
    EXPECT_EQ(run.Out, "3\t9\tERROR_IMPL_02: invalid argument, argument is not declared\tNOPE  \n");
}

TEST_F(QuilletCheck, FileIsLoadedAsLinesWithoutATrailingBreak) {
    // LF lines as a Linux editor saves them; the last line ends the text
    const std::string file =
        Script("lf.q", "SCRIPT/\nDECLARATION\nIMPLEMENTATION\nExit\nSCRIPT\\\n");
    const TRun run = Quillet({"check", "--log", "tokens", file});
    EXPECT_EQ(run.Code, 0);
    EXPECT_EQ(run.Out, "0\t7\ttoken\tOBJECT BEGIN  SCRIPT\n"
                       "1\t1\ttoken\tDECLARATION  \n"
                       "2\t1\ttoken\tIMPLEMENTATION  \n"
                       "3\t1\ttoken\tEXIT  \n"
                       "4\t7\ttoken\tOBJECT END  SCRIPT\n");
}

TEST_F(QuilletCheck, HostVariablesAreDeclaredAsTheEditorDeclaresThem) {
    const std::string file =
        Script("host.q", MainObject({}, {"Mov(SCRIPT.SIZE, SCRIPT.DATASIZE)",
                                         "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_READ)"}));
    const TRun run = Quillet({"check", "--log", "newdata", file});
    EXPECT_EQ(run.Code, 0);
    EXPECT_NE(run.Out.find("\tnew data\tSCRIPT.OP_DISPATCHER  0x1005\n"), std::string::npos);
    EXPECT_NE(run.Out.find("\tnew data\tSCRIPT.DOCALIAS  0x1008\n"), std::string::npos);
}

TEST_F(QuilletCheck, ExtFolderIsSearchedForExternalObjects) {
    Script("ext/deep/obj.q", Lines({"EXTOBJ/", "DECLARATION", "IMPLEMENTATION", "EXTOBJ\\"}));
    const std::string file = Script("main.q", MainObject({"OBJECT EXTERNAL E = EXTOBJ;"}, {}));
    EXPECT_EQ(Quillet({"check", "--ext", Dir.Path() + "/ext", file}).Code, 0);
    const TRun without = Quillet({"check", file});
    EXPECT_EQ(without.Code, 1);
    EXPECT_NE(without.Out.find("ERROR_DECL_11"), std::string::npos);
}

TEST_F(QuilletCheck, EmptyCategoryListPrintsNothing) {
    const std::string file = Script("bad.q", MainObject({}, {"Inc(NOPE)"}));
    const TRun run = Quillet({"check", "--log", "", file});
    EXPECT_EQ(run.Code, 1);
    EXPECT_EQ(run.Out, "");
}

TEST_F(QuilletCheck, RunDumpsTheScriptsOwnItemsAndAllOnRequest) {
    const std::string file = Script("dump.q", MainObject({"VAR SINT32 A;"}, {"Mov(7, A)"}));
    // action
    const TRun own = Quillet({"run", "--dump", file});
    const TRun all = Quillet({"run", "--dump-all", file});
    // check: the literal 7 is the script's own constant; the predefined and host items lead
    // the full dump
    EXPECT_EQ(own.Code, 0);
    EXPECT_EQ(own.Out, "SCRIPT.A\tVAR SINT32\t7\n"
                       "ICST\tCONST SINT32\t7\n");
    EXPECT_EQ(all.Code, 0);
    EXPECT_TRUE(all.Out.starts_with("SCRIPT.ZERO\tCONST SINT32\t0\n")) << all.Out;
    EXPECT_TRUE(all.Out.ends_with("SCRIPT.OP_DISPATCHER\tCONST SINT32\t1\n" + own.Out)) << all.Out;
}

TEST_F(QuilletCheck, RunWithAFilesRootMakesRelativeNamesThere) {
    const std::string file =
        Script("make.q", MainObject({"VAR SINT32 F;"}, {"FileCreate('made.bin', F)"}));
    TTempDir root;
    // action
    const TRun run = Quillet({"run", "--dump", "--files-root", root.Path(), file});
    // check
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_TRUE(run.Out.starts_with("SCRIPT.F\tVAR SINT32\t1\n")) << run.Out;
    EXPECT_TRUE(std::filesystem::exists(root.Path() + "/made.bin"));
}

struct TWrongCase {
    const char* Name;
    std::vector<std::string> Args;
};

class QuilletArguments : public ::testing::TestWithParam<TWrongCase> {};

TEST_P(QuilletArguments, WrongOnesExitTwoWithOneLineOnStderr) {
    const TRun run = Quillet(GetParam().Args);
    EXPECT_EQ(run.Code, 2) << GetParam().Name;
    EXPECT_EQ(run.Out, "") << GetParam().Name;
    ASSERT_FALSE(run.Err.empty()) << GetParam().Name;
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << GetParam().Name;
}

const TWrongCase WrongCases[] = {
    {"nothing", {}},
    {"unknown-command", {"launch", "x.q"}},
    {"dump-is-for-run", {"check", "--dump", "a.q"}},
    {"dump-all-is-for-run", {"check", "--dump-all", "a.q"}},
    {"log-is-for-check", {"run", "--log", "errors", "a.q"}},
    {"run-without-file", {"run", "--dump"}},
    {"no-file", {"check"}},
    {"two-files", {"check", "a.q", "b.q"}},
    {"unknown-option", {"check", "--verbose", "a.q"}},
    {"log-without-value", {"check", "a.q", "--log"}},
    {"unknown-category", {"check", "--log", "errors,warnings", "a.q"}},
    {"unreadable-file", {"check", "/nonexistent/octaro/none.q"}},
    {"folder-as-file", {"check", "/"}},
    {"files-root-is-for-run", {"check", "--files-root", "/tmp", "a.q"}},
    {"files-root-without-value", {"run", "a.q", "--files-root"}},
    {"files-root-not-a-folder",
     {"run", "--files-root", "/nonexistent/octaro",
      std::string(OCTARO_GOLDEN_SCRIPTS) + "/files.q"}},
};

INSTANTIATE_TEST_SUITE_P(Table, QuilletArguments, ::testing::ValuesIn(WrongCases),
                         [](const auto& row) {
                             std::string name = row.param.Name;
                             for (char& c : name)
                                 c = c == '-' ? '_' : c;
                             return name;
                         });

TEST(QuilletCategories, ParseAnySelectionInAnyOrderAndCase) {
    using namespace script;
    EXPECT_EQ(ParseLogCategories("tokens,newdata,errors,newarg,newfunction"),
              TLogLevel({lcTokens, lcNewData, lcErrors, lcNewArg, lcNewFunction}));
    EXPECT_EQ(ParseLogCategories("NewFunction,errors"), TLogLevel({lcErrors, lcNewFunction}));
    EXPECT_EQ(ParseLogCategories(""), TLogLevel());
    EXPECT_EQ(ParseLogCategories("errors,"), TLogLevel({lcErrors}));
    EXPECT_EQ(ParseLogCategories("error"), std::nullopt);
}

} // namespace
} // namespace octaro::quillet
