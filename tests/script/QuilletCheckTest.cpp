/*
 * Drives the quillet command-line tool through RunQuillet with an argv array and captured stdout
 * and stderr, and checks exit codes and output: 0 for success, 1 for compile errors, 2 for wrong
 * arguments and 3 for run faults. The check tests cover log categories, line reading, host items
 * and external object folders. The run tests cover dumps, the files root, and --doc, where the
 * script edits an in-memory copy of a file that is written back or copied only after a successful
 * run. Direct TCommandLineHost tests cover the 32-bit reach of the document and the document's
 * file handle, and a last test covers the log category parser.
 */
#include "QuilletCheck.h"

#include "CommandLineHost.h"
#include "Quillet2.h"
#include "QuilletRun.h"
#include "ScriptFixtures.h"
#include "StateFileStream.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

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

// argv[0] is "quillet", as on a real command line. The c_str() pointers stay valid because args
// lives until the call returns.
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
    // Writes the script into the temporary folder and returns its full path.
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
    // "--log errors" prints only error lines, as "line\tcolumn\tmessage\tdetail  ".
    EXPECT_EQ(run.Out, "3\t9\tERROR_IMPL_02: invalid argument, argument is not declared\tNOPE  \n");
}

TEST_F(QuilletCheck, FileIsLoadedAsLinesWithoutATrailingBreak) {
    // LF lines as a Linux editor saves them; the last line ends the text
    const std::string file =
        Script("lf.q", "SCRIPT/\nDECLARATION\nIMPLEMENTATION\nExit\nSCRIPT\\\n");
    // Five token lines, numbered 0 to 4; the final LF must not add a sixth, empty line.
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
    // The newdata category lists each item as it is declared; the host items must appear among
    // them.
    const TRun run = Quillet({"check", "--log", "newdata", file});
    EXPECT_EQ(run.Code, 0);
    EXPECT_NE(run.Out.find("\tnew data\tSCRIPT.OP_DISPATCHER  0x1005\n"), std::string::npos);
    EXPECT_NE(run.Out.find("\tnew data\tSCRIPT.DOCALIAS  0x1008\n"), std::string::npos);
}

TEST_F(QuilletCheck, ExtFolderIsSearchedForExternalObjects) {
    // The object lies two folders below the --ext folder, so the search reaches into subfolders.
    Script("ext/deep/obj.q", Lines({"EXTOBJ/", "DECLARATION", "IMPLEMENTATION", "EXTOBJ\\"}));
    const std::string file = Script("main.q", MainObject({"OBJECT EXTERNAL E = EXTOBJ;"}, {}));
    EXPECT_EQ(Quillet({"check", "--ext", Dir.Path() + "/ext", file}).Code, 0);
    const TRun without = Quillet({"check", file});
    EXPECT_EQ(without.Code, 1);
    EXPECT_NE(without.Out.find("ERROR_DECL_11"), std::string::npos);
}

TEST_F(QuilletCheck, EmptyCategoryListPrintsNothing) {
    const std::string file = Script("bad.q", MainObject({}, {"Inc(NOPE)"}));
    // An empty category list suppresses all output, but the exit code still reports the error.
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
    // F holding 1 shows FileCreate returned a handle; the relative name is resolved against the
    // --files-root folder.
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
    // Exactly one line: the only newline is the last character of stderr.
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << GetParam().Name;
}

// Some cases pass real golden scripts, so the failure comes from the option under test and not
// from a missing script. checksums.q also serves as a small document for the positions past its
// end.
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
    {"journal-is-for-run", {"check", "--journal", "a.q"}},
    {"doc-without-value", {"run", "a.q", "--doc"}},
    {"save-without-doc", {"run", "--save", "a.q"}},
    {"out-without-doc", {"run", "--out", "b.bin", "a.q"}},
    {"sel-without-doc", {"run", "--sel", "0:1", "a.q"}},
    {"save-and-out", {"run", "--doc", "d.bin", "--save", "--out", "e.bin", "a.q"}},
    {"pos-not-a-number", {"run", "--doc", "d.bin", "--pos", "1x", "a.q"}},
    {"pos-negative", {"run", "--doc", "d.bin", "--pos", "-1", "a.q"}},
    {"sel-without-colon", {"run", "--doc", "d.bin", "--sel", "12", "a.q"}},
    {"sel-without-count", {"run", "--doc", "d.bin", "--sel", "1:", "a.q"}},
    {"sel-negative-count", {"run", "--doc", "d.bin", "--sel", "1:-2", "a.q"}},
    {"sel-count-over-31-bits", {"run", "--doc", "d.bin", "--sel", "0:2147483648", "a.q"}},
    {"unreadable-doc",
     {"run", "--doc", "/nonexistent/octaro/d.bin",
      std::string(OCTARO_GOLDEN_SCRIPTS) + "/checksums.q"}},
    {"pos-past-the-doc",
     {"run", "--doc", std::string(OCTARO_GOLDEN_SCRIPTS) + "/checksums.q", "--pos", "99999999",
      std::string(OCTARO_GOLDEN_SCRIPTS) + "/checksums.q"}},
    {"sel-past-the-doc",
     {"run", "--doc", std::string(OCTARO_GOLDEN_SCRIPTS) + "/checksums.q", "--sel", "1:99999999",
      std::string(OCTARO_GOLDEN_SCRIPTS) + "/checksums.q"}},
    {"copy-into-a-missing-folder",
     {"run", "--doc", std::string(OCTARO_GOLDEN_SCRIPTS) + "/checksums.q", "--out",
      "/nonexistent/octaro/c", std::string(OCTARO_GOLDEN_SCRIPTS) + "/checksums.q"}},
};

INSTANTIATE_TEST_SUITE_P(Table, QuilletArguments, ::testing::ValuesIn(WrongCases),
                         [](const auto& row) {
                             std::string name = row.param.Name;
                             for (char& c : name)
                                 c = c == '-' ? '_' : c;
                             return name;
                         });

// `run --doc`: the script works on a copy of FILE in memory; FILE and OUT get the result only
// after a run that ended well.
struct TDocumentCase {
    const char* Name;
    // Options are placed between "--doc FILE" and the script path.
    std::vector<std::string> Options;         // "$OUT" stands for a file beside FILE
    std::vector<std::string_view> Statements; // after the patch items are declared
    int Code = 0;
    // Every case starts FILE as "ABCDEFGH" and compares its content after the run.
    std::string File = "ABCDEFGH";                 // FILE after the run; it starts as "ABCDEFGH"
    std::optional<std::string> Out = std::nullopt; // OUT after the run; none: not written
    // Expected stdout, checked only for runs that exit 0.
    std::string Dump = "";
};

// PATCH holds "1234"; its address and a count make the dispatcher's source.
constexpr std::string_view PatchTwo[] = {
    "Mov(875770417, PATCH)", "GetVarAddr(PATCH, SCRIPT.DATAADDRESS)", "Mov(2, SCRIPT.DATASIZE)"};
// Writes the DATASIZE bytes found at DATAADDRESS into the document at the caret.
constexpr std::string_view Overwrite = "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_OVERWRITE)";
// Copies the host items into script variables so the dump shows what the host set.
constexpr std::string_view ReadItems[] = {"Mov(SCRIPT.POSITION, P)", "Mov(SCRIPT.SELSTART, S)",
                                          "Mov(SCRIPT.SELCOUNT, C)", "Mov(SCRIPT.SIZE, Z)",
                                          "Mov(SCRIPT.CREATEUNDO, J)"};

// Puts the first sequence in front of the extra statements; more is taken by value so callers can
// pass a brace list.
std::vector<std::string_view> Then(std::span<const std::string_view> first,
                                   std::vector<std::string_view> more) {
    more.insert(more.begin(), first.begin(), first.end());
    return more;
}

// Lines follow the declaration order. PATCH dumps as 0 because these cases never set it. Example:
// an 8-byte document with no options gives ItemDump(0, 0, 0, 8, 0).
std::string ItemDump(int p, int s, int c, int z, int j) {
    return "SCRIPT.PATCH\tVAR UINT32\t0\nSCRIPT.P\tVAR SINT32\t" + std::to_string(p) +
           "\nSCRIPT.S\tVAR SINT32\t" + std::to_string(s) + "\nSCRIPT.C\tVAR SINT32\t" +
           std::to_string(c) + "\nSCRIPT.Z\tVAR SINT32\t" + std::to_string(z) +
           "\nSCRIPT.J\tVAR UINT8\t" + std::to_string(j) + "\n";
}

// Overwriting two bytes at caret 3 replaces "DE", giving "ABC12FGH". Inserting at 1 gives
// "A12BCDEFGH". Deleting 5 bytes at 1 removes "BCDEF", giving "AGH". In the fault cases, P and S
// are still zero, so Div faults with exit 3 and nothing is written.
const TDocumentCase DocumentCases[] = {
    {"overwrite-at-the-caret-and-save",
     {"--save", "--pos", "3"},
     Then(PatchTwo, {Overwrite}),
     0,
     "ABC12FGH"},
    {"out-writes-a-copy-and-leaves-the-file",
     {"--out", "$OUT", "--pos", "3"},
     Then(PatchTwo, {Overwrite}),
     0,
     "ABCDEFGH",
     "ABC12FGH"},
    {"without-save-or-out-nothing-is-written", {"--pos", "3"}, Then(PatchTwo, {Overwrite})},
    {"journalled-edits-are-saved-too",
     {"--save", "--journal", "--pos", "6"},
     Then(PatchTwo, {Overwrite}),
     0,
     "ABCDEF12"},
    {"insert-grows-the-saved-file",
     {"--save", "--pos", "1"},
     Then(PatchTwo, {"CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_INSERT)"}),
     0,
     "A12BCDEFGH"},
    {"delete-shrinks-the-copy",
     {"--out", "$OUT", "--pos", "1"},
     {"Mov(5, SCRIPT.DATASIZE)", "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_DELETE)"},
     0,
     "ABCDEFGH",
     "AGH"},
    {"fault-after-an-edit-leaves-the-file",
     {"--save", "--pos", "3"},
     Then(PatchTwo, {Overwrite, "Div(1, P, S)"}),
     3},
    {"fault-after-an-edit-writes-no-copy",
     {"--out", "$OUT"},
     Then(PatchTwo, {Overwrite, "Div(1, P, S)"}),
     3},
    {"compile-error-leaves-the-file", {"--save"}, Then(PatchTwo, {Overwrite, "Inc(NOPE)"}), 1},
    {"caret-and-selection-start-at-zero",
     {"--dump"},
     Then(ReadItems, {}),
     0,
     "ABCDEFGH",
     std::nullopt,
     ItemDump(0, 0, 0, 8, 0)},
    {"pos-sel-and-journal-reach-the-items",
     {"--dump", "--pos", "8", "--sel", "2:6", "--journal"},
     Then(ReadItems, {}),
     0,
     "ABCDEFGH",
     std::nullopt,
     ItemDump(8, 2, 6, 8, 1)},
};

void PrintTo(const TDocumentCase& c, std::ostream* os) {
    *os << c.Name;
}

class QuilletDocument : public ::testing::TestWithParam<TDocumentCase> {
protected:
    std::string Script(const TDocumentCase& c) const {
        std::string text = "SCRIPT/\nDECLARATION\nVAR UINT32 PATCH;\n"
                           "VAR SINT32 P, S, C, Z;\nVAR UINT8 J;\nIMPLEMENTATION\n";
        for (const std::string_view statement : c.Statements)
            text.append(statement).append("\n");
        // The script's items are always declared the same way, whatever the case's statements.
        return Dir.Write("doc.q", text + "SCRIPT\\\n");
    }
    // Returns nullopt when the file cannot be opened, so a copy that was never written compares
    // equal to an absent Out.
    static std::optional<std::string> Content(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    TTempDir Dir;
};

TEST_P(QuilletDocument, RunsOnAMemoryCopyAndWritesOnlyAfterASuccess) {
    const TDocumentCase& c = GetParam();
    const std::string file = Dir.Write("doc.bin", "ABCDEFGH");
    const std::string copy = Dir.Path() + "/copy.bin";
    std::vector<std::string> args{"run", "--doc", file};
    for (const std::string& option : c.Options)
        args.push_back(option == "$OUT" ? copy : option);
    args.push_back(Script(c));
    // action
    const TRun run = Quillet(args);
    // check
    EXPECT_EQ(run.Code, c.Code) << run.Err << run.Out;
    EXPECT_EQ(Content(file), c.File);
    EXPECT_EQ(Content(copy), c.Out);
    if (c.Code == 0) {
        EXPECT_EQ(run.Out, c.Dump);
    }
    // Only run faults (exit 3) write to stderr; compile errors at exit 1 go to stdout.
    EXPECT_EQ(run.Err.empty(), c.Code < 3) << run.Err;
}

INSTANTIATE_TEST_SUITE_P(Table, QuilletDocument, ::testing::ValuesIn(DocumentCases),
                         [](const auto& row) { return script::test::CaseName(row.param.Name); });

TEST_F(QuilletCheck, SaveReplacesTheFileByARenameKeepingItsMode) {
    const std::string file = Dir.Write("doc.bin", "ABCDEFGH");
    ::chmod(file.c_str(), 0640);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    const std::string script =
        Script("del.q", MainObject({}, {"Mov(7, SCRIPT.DATASIZE)",
                                        "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_DELETE)"}));
    // action
    const TRun run = Quillet({"run", "--doc", file, "--save", script});
    // check: a new file took the old one's name; nothing else is left beside it
    ASSERT_EQ(run.Code, 0) << run.Err;
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // A different inode means a new file was renamed over the old name instead of the old file
    // being rewritten.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    // Deleting 7 bytes at caret 0 leaves 1 byte of the 8.
    EXPECT_EQ(after.st_size, 1);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Only the script and the document remain, so no temporary file is left behind.
    EXPECT_EQ(names, (std::vector<std::string>{"del.q", "doc.bin"}));
}

// The host items are 32-bit: a document whose size, caret or selection lies beyond 2 GiB is
// refused rather than handed to a script as truncated offsets.
TEST(QuilletDocumentReach, BeyondTwoGiBTheRunIsRefused) {
    TTempDir dir;
    const std::string big = dir.Write("big.bin", "");
    // 3 << 30 is 3221225472 bytes, above INT32_MAX.
    ASSERT_EQ(::truncate(big.c_str(), int64_t(3) << 30), 0); // sparse: no disk is used
    const std::string small = dir.Write("small.bin", "ABCD");
    struct TRow {
        const char* Name;
        const std::string& File;
        TCommandLineHost::TSelection Selection;
        bool Refused;
    };
    // The selection is judged on its own, even on a 4-byte file. Start INT32_MAX with count 1 ends
    // at 2^31 and is refused; start INT32_MAX - 1 with count 1 ends at INT32_MAX and is allowed.
    const TRow rows[] = {
        {"small", small, {0, 4}, false},
        {"three GiB", big, {0, 0}, true},
        {"selection beyond", small, {INT32_MAX, 1}, true},
        {"selection ending at the last reachable byte", small, {INT32_MAX - 1, 1}, false},
    };
    for (const TRow& row : rows) {
        TStateFileStream stream(row.File);
        std::ostringstream out;
        TCommandLineHost host(nullptr, out, out, {}, &stream);
        // The selection must be set before OutOfReach, which reads it.
        host.DocumentSelection = row.Selection;
        EXPECT_EQ(host.OutOfReach().has_value(), row.Refused) << row.Name;
    }
}

// A file document's SCRIPT.ID_STREAMHANDLE is a handle of the engine's file table: the file
// keywords read the document's file through it, and closing it leaves the document's own.
TEST(QuilletDocumentHandle, TheFileKeywordsReachTheDocumentsFile) {
    TTempDir dir;
    const std::string path = dir.Write("doc.bin", "ABCDEFGH");
    TStateFileStream stream(path);
    std::ostringstream out, err;
    TCommandLineHost host(nullptr, out, err, {}, &stream);
    script::TQuillet engine(&host);
    TRunOptions options;
    // Dump makes RunScript write the items to out, where the checks below look for them.
    options.Dump = true;
    const std::string text = MainObject({"VAR SINT32 LENGTH;", "VAR UINT8 FIRST;"},
                                        {"FileSizeGet(SCRIPT.ID_STREAMHANDLE, LENGTH)",
                                         "FileRead(SCRIPT.ID_STREAMHANDLE, FIRST)",
                                         "FileClose(SCRIPT.ID_STREAMHANDLE)"});
    ASSERT_EQ(RunScript(engine, host, text, options, out), 0) << err.str() << out.str();
    EXPECT_NE(out.str().find("SCRIPT.LENGTH\tVAR SINT32\t8\n"), std::string::npos) << out.str();
    // 65 is the first byte of "ABCDEFGH", 'A'.
    EXPECT_NE(out.str().find("SCRIPT.FIRST\tVAR UINT8\t65\n"), std::string::npos) << out.str();
    uint8_t byte = 0;
    // Reads the last byte through the stream after the script closed its handle; it must still be
    // 'H'.
    EXPECT_EQ(stream.ReadAt(7, &byte, 1), 1) << "the document's own file stays open";
    EXPECT_EQ(byte, 'H');
}

TEST(QuilletCategories, ParseAnySelectionInAnyOrderAndCase) {
    using namespace script;
    // Names match in any order and any case. An empty list gives an empty level, and a trailing
    // comma is ignored. An unknown name such as "error" makes the whole parse return nullopt.
    EXPECT_EQ(ParseLogCategories("tokens,newdata,errors,newarg,newfunction"),
              TLogLevel({lcTokens, lcNewData, lcErrors, lcNewArg, lcNewFunction}));
    EXPECT_EQ(ParseLogCategories("NewFunction,errors"), TLogLevel({lcErrors, lcNewFunction}));
    EXPECT_EQ(ParseLogCategories(""), TLogLevel());
    EXPECT_EQ(ParseLogCategories("errors,"), TLogLevel({lcErrors}));
    EXPECT_EQ(ParseLogCategories("error"), std::nullopt);
}

} // namespace
} // namespace octaro::quillet
