// Plug-in objects and host procedures: loading, linking the calls, passing values and results,
// the host callback and the destruction of the objects. The test plug-in writes what its
// methods receive into TestPluginLog.
#include "HostVariables.h"
#include "Quillet2.h"
#include "QuilletCheck.h"
#include "QuilletRun.h"
#include "ScriptFixtures.h"

#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace octaro::script {
namespace {

using test::MainObject;
using test::TTempDir;
using test::TTestHost;

// Compiles small scripts that declare plug-in objects or call host procedures, runs their main
// list, and checks three records: what the test plug-in logged, the engine's log and data dump,
// and the values the fixture host received. TTestPlugin opens the plug-in file itself and reads
// its exported counters and log by symbol name. The Plugin fixture points the host at the plug-in
// folder, records every dispatcher call, declares the host variables before each compile, and
// clears the log so each test reads only its own lines. Table-driven suites cover link errors and
// value passing; single tests cover object lifetime, handle values, callbacks, call depth and the
// command-line host.
const std::string PlugDir = OCTARO_TEST_PLUGIN_DIR;
const std::string Full = OCTARO_TEST_PLUGIN;
// With the short plug-in, method index 3 is already past the end, so it has at most three methods.
const std::string Short = OCTARO_TEST_PLUGIN_SHORT;

// The test plug-in's counters and log, shared with the engine's load of the same file.
class TTestPlugin {
public:
    // RTLD_NOW resolves every symbol at open time; a failed open is reported as a non-fatal test
    // failure, and FModule stays null.
    explicit TTestPlugin(const std::string& file)
        : FModule(dlopen((PlugDir + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL)) {
        if (!FModule) ADD_FAILURE() << dlerror();
    }
    // Closes only a handle that opened, and releases only this object's reference to the library.
    ~TTestPlugin() {
        if (FModule) dlclose(FModule);
    }
    // Copies are deleted so that each handle is closed exactly once.
    TTestPlugin(const TTestPlugin&) = delete;
    TTestPlugin& operator=(const TTestPlugin&) = delete;

    // The counters keep counting across tests while the library stays loaded, so tests take a
    // baseline and compare differences.
    int Created() const { return *Symbol<int>("TestPluginCreated"); }
    int Destroyed() const { return *Symbol<int>("TestPluginDestroyed"); }
    // Log copies the NUL-terminated buffer; ClearLog writes a NUL into its first byte, so the log
    // then reads as empty.
    std::string Log() const { return Symbol<char>("TestPluginLog"); }
    void ClearLog() { *Symbol<char>("TestPluginLog") = 0; }

private:
    // dlsym returns an untyped address; the cast gives it the type of the exported variable.
    template <class T>
    T* Symbol(const char* name) const {
        return static_cast<T*>(dlsym(FModule, name));
    }
    void* FModule;
};

class Plugin : public ::testing::Test {
protected:
    Plugin() {
        Host.PluginFolder = PlugDir;
        // Copies the values into an owned vector, so tests can inspect each call after the run has
        // returned.
        Host.OnDispatch = [this](TQuillet& engine, auto values) {
            HostCalls.push_back({&engine, std::vector<int32_t>(values.begin(), values.end())});
        };
        // Declares the host items (SCRIPT.OP_DISPATCHER, SCRIPT.CALLREASON and so on) in each
        // engine before it compiles, so scripts can name them.
        Host.OnPrepare = [](TQuillet& e) { DeclareHostVariables(e); };
        // Clears the shared log so lines written during earlier tests do not show up in this one.
        Plug.ClearLog();
    }

    // "ERROR_... | detail @line" of the first error, "" when none.
    std::string FirstError() const {
        // Walks the log in order and stops at the first message that starts with ERROR_. Example:
        // "ERROR_COMP_00: plugin file not found | <folder>/nolib.so @2".
        for (const TLogLine& line : Engine.Log())
            if (line.Message().starts_with("ERROR_"))
                return std::string(line.Message()) + " | " + std::string(line.Detail()) + " @" +
                       std::to_string(line.Position.Line);
        return "";
    }

    // Renders the engine's data as lines of the form "name\tkind type\tvalue", for example
    // "SCRIPT.R\tVAR SINT32\t14".
    std::string Dump() const {
        std::ostringstream out;
        quillet::DumpData(Engine, out);
        return out.str();
    }

    // The object numbers the plug-in gives its next objects.
    std::string Next(int k = 1) const { return std::to_string(Plug.Created() + k); }

    struct THostCall {
        TQuillet* Engine;
        std::vector<int32_t> Values;
    };
    // Plug is declared first, so it is built first and destroyed last. Engine is destroyed before
    // it, which destroys its plug-in objects while the library is still open. Host must precede
    // Engine, which keeps a pointer to it.
    TTestPlugin Plug{Full};
    TTestHost Host;
    TQuillet Engine{&Host};
    std::vector<THostCall> HostCalls;
};

// Declarations go under DECLARATION and Statements under IMPLEMENTATION; Error is compared with
// FirstError().
struct TLinkErrorCase {
    const char* Name;
    std::vector<std::string_view> Declarations;
    std::vector<std::string_view> Statements;
    std::string Error;       // "$DIR" stands for the plug-in folder
    bool FakeFolder = false; // a folder holding only a text file fake.so
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const TLinkErrorCase& c, std::ostream* os) {
    *os << c.Name;
}

class PluginLinkError : public Plugin, public ::testing::WithParamInterface<TLinkErrorCase> {};

// Builds the script with CRLF breaks. Lines count from zero at "SCRIPT/", so the first declaration
// is at @2; with one declaration, the first statement is at @4.
TEST_P(PluginLinkError, EndsTheLink) {
    const TLinkErrorCase& c = GetParam();
    TTempDir dir;
    // fake.so is always written, but the folder is used only by cases that set FakeFolder.
    dir.Write("fake.so", "not a library");
    if (c.FakeFolder) Host.PluginFolder = dir.Path();
    std::string text = "SCRIPT/\r\nDECLARATION\r\n";
    for (std::string_view line : c.Declarations)
        text.append(line).append("\r\n");
    text += "IMPLEMENTATION\r\n";
    for (std::string_view line : c.Statements)
        text.append(line).append("\r\n");
    // action
    EXPECT_FALSE(Engine.Compile(text + "SCRIPT\\"));
    // check
    std::string expected = c.Error;
    // Substitutes the plug-in folder for the first "$DIR", so "$DIR/nolib.so" becomes the full
    // path the link reports.
    if (const size_t at = expected.find("$DIR"); at != std::string::npos)
        expected.replace(at, 4, PlugDir);
    EXPECT_EQ(FirstError(), expected);
}

// Argument counts include the handle and the method index. "CallPlgProc(P, 0, A)" has 3 arguments,
// while method 0 takes two values, so the link expects 4. Host calls are refused for an unknown
// procedure number and for nine values after the dispatcher.
const TLinkErrorCase LinkErrorCases[] = {
    {"missing-file-names-the-full-path",
     {"PLUGOBJ P = nolib.so;"},
     {},
     "ERROR_COMP_00: plugin file not found | $DIR/nolib.so @2"},
    {"parent-folder-is-refused",
     {"PLUGOBJ P = ..;"},
     {},
     "ERROR_COMP_00: plugin file not found | $DIR/.. @2"},
    {"later-item-stops-the-link",
     {"PLUGOBJ P = " OCTARO_TEST_PLUGIN ";", "PLUGOBJ Q = nolib.so;"},
     {},
     "ERROR_COMP_00: plugin file not found | $DIR/nolib.so @3"},
    {"text-file-is-no-library",
     {"PLUGOBJ P = fake.so;"},
     {},
     "ERROR_COMP_01: plugin object can not be instanciated | fake.so @2",
     true},
    {"method-past-the-end",
     {"PLUGOBJ P = " OCTARO_TEST_PLUGIN_SHORT ";"},
     {"CallPlgProc(P, 3)"},
     "ERROR_COMP_02: plugin object does not contain this method | method index: 3 @4"},
    {"one-value-for-two-parameters",
     {"PLUGOBJ P = " OCTARO_TEST_PLUGIN ";", "VAR SINT32 A;"},
     {"CallPlgProc(P, 0, A)"},
     "ERROR_COMP_03: invalid function argument count | count expected: 4 - found 3 @5"},
    {"handle-in-a-variable",
     {"PLUGOBJ P = " OCTARO_TEST_PLUGIN ";", "VAR SINT32 A, V;"},
     {"CallPlgProc(V, 0, A, A)"},
     "ERROR_COMP_04: invalid function argument types | CALLPLGPROC @5"},
    {"string-for-an-integer",
     {"PLUGOBJ P = " OCTARO_TEST_PLUGIN ";", "VAR STRING S;", "VAR SINT32 A;"},
     {"CallPlgProc(P, 0, A, S)"},
     "ERROR_COMP_04: invalid function argument types | CALLPLGPROC @6"},
    {"integer-result-into-a-string",
     {"PLUGOBJ P = " OCTARO_TEST_PLUGIN ";", "VAR STRING S;", "VAR SINT32 A;"},
     {"CallPlgProc(P, 1, A, S)"},
     "ERROR_COMP_04: invalid function argument types | CALLPLGPROC @6"},
    {"result-into-a-constant",
     {"PLUGOBJ P = " OCTARO_TEST_PLUGIN ";", "VAR SINT32 A;"},
     {"CallPlgProc(P, 1, A, 7)"},
     "ERROR_COMP_04: invalid function argument types | CALLPLGPROC @5"},
    {"host-call-of-nine-values",
     {"VAR SINT32 A;"},
     {"CallHostProc(SCRIPT.OP_DISPATCHER, A, A, A, A, A, A, A, A, A)"},
     "ERROR_COMP_04: invalid function argument types | CALLHOSTPROC @4"},
    {"host-call-of-an-unknown-procedure",
     {},
     {"CallHostProc(77)"},
     "ERROR_COMP_04: invalid function argument types | CALLHOSTPROC @3"},
};

// gtest accepts only letters, digits and underscores in test names, so hyphens become underscores.
INSTANTIATE_TEST_SUITE_P(Table, PluginLinkError, ::testing::ValuesIn(LinkErrorCases),
                         [](const auto& row) {
                             std::string name = row.param.Name;
                             for (char& c : name)
                                 c = c == '-' ? '_' : c;
                             return name;
                         });

// The command line's host keeps plug-ins in their folder; the link asks it before it loads.
TEST(Plugins, NamesLeavingTheFolderAreNotLoaded) {
    // a copy of the plug-in next to the folder: reachable only by leaving it
    TTempDir dir;
    // Writing a file inside creates the inner folder. The plug-in copy sits in its parent, so it
    // is reachable only through "..".
    dir.Write("inner/keep", "");
    std::filesystem::copy_file(PlugDir + "/" + Full, dir.Path() + "/" + Full);
    std::ostringstream out;
    // The host's plug-in folder is the inner folder.
    quillet::TCommandLineHost host(nullptr, out, out, {dir.Path() + "/inner", ""});
    // Covers relative names that climb out of the folder, the bare "." and "..", and an absolute
    // path.
    for (const std::string& name : {"../" + Full, "inner/../" + Full, std::string("."),
                                    std::string(".."), std::string("/") + Full}) {
        // A fresh engine for each name, so the object count reflects only that name's link.
        TQuillet engine(&host);
        EXPECT_FALSE(engine.Compile(MainObject({"PLUGOBJ P = " + name + ";"}, {}))) << name;
        ASSERT_FALSE(engine.Log().empty()) << name;
        EXPECT_EQ(engine.Log().front().Message(), "ERROR_COMP_00: plugin file not found") << name;
        // A refused name must not leave a loaded object behind.
        EXPECT_EQ(engine.Runtime().Plugins.ObjectCount(), 0u) << name;
    }
}

struct TCallCase {
    const char* Name;
    std::string_view Statement;
    const char* ClassName;
    std::string Received; // the plug-in's log line; "#" is the object's number
    std::string DumpLine; // a line the dump shows after the run, empty for none
};

void PrintTo(const TCallCase& c, std::ostream* os) {
    *os << c.Name;
}

class PluginCall : public Plugin, public ::testing::WithParamInterface<TCallCase> {};

// Mov(5, A) and Mov(7, B) run before the statement under test, so the plug-in sees 5 and 7
// wherever A and B are passed.
TEST_P(PluginCall, PassesValuesAndStoresTheResult) {
    const TCallCase& c = GetParam();
    const std::string text =
        MainObject({"PLUGOBJ P = " OCTARO_TEST_PLUGIN ";", "VAR SINT32 A, B, R;", "VAR FLOAT32 F;",
                    "INIT STRING ABC = 'abc', T = 'old';", "VAR STRING EMPTY;"},
                   {"Mov(5, A)", "Mov(7, B)", c.Statement});
    std::string received = c.Received;
    // P is the only plug-in object, so it gets the number after the current creation count.
    received.replace(received.find('#'), 1, Next());
    // action
    ASSERT_TRUE(Engine.Compile(text)) << FirstError();
    ASSERT_TRUE(Engine.RunMain()) << Engine.LastFault()->what();
    // check
    EXPECT_STREQ(Engine.Runtime().Lists[0][0].Functions[2]->ClassName(), c.ClassName);
    EXPECT_EQ(Plug.Log(), received + "\n");
    if (!c.DumpLine.empty()) {
        EXPECT_NE(Dump().find(c.DumpLine + "\n"), std::string::npos) << Dump();
    }
}

// An empty string reaches the plug-in as null. A method that returns no string empties its
// destination: T starts as 'old' and ends as "".
const TCallCase CallCases[] = {
    {"two-integers", "CallPlgProc(P, 0, A, B)", "TCallPlgProcPP44", "pair # 5 7 (null)", ""},
    {"integer-result", "CallPlgProc(P, 1, B, R)", "TCallPlgProcFF4_4", "twice # 7 0 (null)",
     "SCRIPT.R\tVAR SINT32\t14"},
    {"float-result", "CallPlgProc(P, 2, F)", "TCallPlgProcFF_6", "half # 0 0 (null)",
     "SCRIPT.F\tVAR FLOAT32\t2.5"},
    {"integer-and-string", "CallPlgProc(P, 3, 3, ABC)", "TCallPlgProcPP48", "text # 3 0 abc", ""},
    {"empty-string-arrives-as-null", "CallPlgProc(P, 3, 3, EMPTY)", "TCallPlgProcPP48",
     "text # 3 0 (null)", ""},
    {"string-result", "CallPlgProc(P, 4, ABC, T)", "TCallPlgProcFF8_8", "wrap # 0 0 abc",
     "SCRIPT.T\tINIT STRING\t\"<abc>\""},
    {"no-string-result-empties-the-destination", "CallPlgProc(P, 4, EMPTY, T)", "TCallPlgProcFF8_8",
     "wrap # 0 0 (null)", "SCRIPT.T\tINIT STRING\t\"\""},
};

INSTANTIATE_TEST_SUITE_P(Table, PluginCall, ::testing::ValuesIn(CallCases), [](const auto& row) {
    std::string name = row.param.Name;
    for (char& c : name)
        c = c == '-' ? '_' : c;
    return name;
});

TEST_F(Plugin, EveryObjectIsDestroyedOnceAfterReset) {
    const int created = Plug.Created(), destroyed = Plug.Destroyed();
    // P plus the two elements of Q make three objects. Q_1 is created last, so its number is
    // created + 3.
    const std::string text = MainObject(
        {"PLUGOBJ P = " OCTARO_TEST_PLUGIN ", Q[2] = " OCTARO_TEST_PLUGIN ";", "VAR SINT32 A;"},
        {"CallPlgProc(Q_1, 0, A, A)"});
    ASSERT_TRUE(Engine.Compile(text)) << FirstError();
    EXPECT_EQ(Plug.Created() - created, 3) << "one object per item and per element";
    ASSERT_TRUE(Engine.RunMain());
    EXPECT_EQ(Plug.Log(), "pair " + std::to_string(created + 3) + " 0 0 (null)\n");
    // a compile starts from a reset
    ASSERT_TRUE(Engine.Compile(text));
    EXPECT_EQ(Plug.Destroyed() - destroyed, 3);
    // action
    Engine.Reset();
    // A second reset in a row destroys nothing more, so each object is destroyed exactly once.
    Engine.Reset();
    // check
    EXPECT_EQ(Plug.Created() - created, 6);
    EXPECT_EQ(Plug.Destroyed() - destroyed, 6);
    EXPECT_EQ(Engine.Runtime().Plugins.ObjectCount(), 0u);
}

TEST_F(Plugin, HandlesAreSmallAndDistinct) {
    ASSERT_TRUE(Engine.Compile(MainObject(
        {"PLUGOBJ P = " OCTARO_TEST_PLUGIN ", Q[2] = " OCTARO_TEST_PLUGIN_SHORT ";"}, {})));
    // Handles come from both plug-in files; the set's size proves they are distinct across all
    // three items.
    std::set<int32_t> handles;
    for (const char* name : {"SCRIPT.P", "SCRIPT.Q", "SCRIPT.Q_1"})
        for (const TData& d : Engine.Runtime().DataTable)
            if (d.Name == name) {
                int32_t h;
                // Reads the item's first four bytes with memcpy, which places no alignment demand
                // on the address.
                std::memcpy(&h, d.Address, 4);
                handles.insert(h);
                EXPECT_GT(h, 0) << name;
                EXPECT_LT(h, 0x10000) << name;
            }
    EXPECT_EQ(handles.size(), 3u);
}

// Ending the engine's scope must destroy its object without any explicit reset.
TEST_F(Plugin, EngineDestructionDestroysTheObjects) {
    const int destroyed = Plug.Destroyed();
    {
        TQuillet engine(&Host);
        ASSERT_TRUE(engine.Compile(MainObject({"PLUGOBJ P = " OCTARO_TEST_PLUGIN ";"}, {})));
    }
    EXPECT_EQ(Plug.Destroyed() - destroyed, 1);
}

TEST_F(Plugin, HostCallbackRunsTheMainListAgain) {
    ASSERT_TRUE(
        Engine.Compile(MainObject({"PLUGOBJ P = " OCTARO_TEST_PLUGIN ";", "VAR SINT32 RUNS;"},
                                  {"Inc(RUNS)", "CallPlgProc(P, 5, 9, 11)"})));
    // The object is created at compile time, so Next(0) is P's number.
    const std::string n = Next(0);
    // action
    ASSERT_TRUE(Engine.RunMain());
    // check
    EXPECT_EQ(Plug.Log(), "callback " + n + " 9 11 (null)\ncallback " + n + " 9 11 (null)\n");
    const std::string dump = Dump();
    EXPECT_NE(dump.find("SCRIPT.RUNS\tVAR SINT32\t2\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("SCRIPT.CALLREASON\tVAR SINT32\t9\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("SCRIPT.CALLSENDER\tVAR SINT32\t11\n"), std::string::npos) << dump;
}

// A fault in the run a callback started ends the run of the call too: the statement after the
// call never runs, and the host hears of the fault.
TEST_F(Plugin, FaultInACallbackRunEndsTheOuterRun) {
    ASSERT_TRUE(Engine.Compile(
        MainObject({"PLUGOBJ P = " OCTARO_TEST_PLUGIN ";", "VAR SINT32 Z, Q, AFTER;"},
                   {"IsEqu(SCRIPT.CALLREASON, 9)", "Div(1, Z, Q)", "CallPlgProc(P, 5, 9, 11)",
                    "Inc(AFTER)"})));
    // action
    const bool done = Engine.RunMain();
    // check
    EXPECT_FALSE(done);
    ASSERT_TRUE(Engine.LastFault());
    EXPECT_STREQ(Engine.LastFault()->what(), "Division by zero in DIV");
    EXPECT_NE(Dump().find("SCRIPT.AFTER\tVAR SINT32\t0\n"), std::string::npos);
    // once, by the run it ended last
    EXPECT_EQ(Host.Faults, std::vector<std::string>{"Division by zero in DIV (line 6, char 4)"});
}

// A host that answers every call with a callback would recurse without end: the nested runs
// count as calls and stop at the same depth, and the host survives.
TEST_F(Plugin, EndlessHostCallbacksStopAtTheCallDepth) {
    // Every dispatcher call starts a callback into the same engine, whose run makes the dispatcher
    // call again.
    Host.OnDispatch = [this](TQuillet&, auto) { Engine.HostCallback(1, 2); };
    ASSERT_TRUE(Engine.Compile(
        MainObject({"VAR SINT32 RUNS;"}, {"Inc(RUNS)", "CallHostProc(SCRIPT.OP_DISPATCHER)"})));
    // action
    Engine.RunMain();
    // check
    ASSERT_TRUE(Engine.LastFault());
    EXPECT_STREQ(Engine.LastFault()->what(), "Calls nested too deeply");
    // RUNS at 1000 shows how many runs began before the depth limit stopped them.
    EXPECT_NE(Dump().find("SCRIPT.RUNS\tVAR SINT32\t1000\n"), std::string::npos);
}

TEST_F(Plugin, HostCallLinksToAProcedureOfItsValues) {
    ASSERT_TRUE(Engine.Compile(MainObject({}, {"CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_READ)",
                                               "CallHostProc(SCRIPT.OP_DISPATCHER)"})));
    const auto& functions = Engine.Runtime().Lists[0][0].Functions;
    EXPECT_STREQ(functions[0]->ClassName(), "TCallPlgProcPP4");
    EXPECT_STREQ(functions[1]->ClassName(), "TCallPlgProcPP");
    ASSERT_EQ(functions[0]->Args.size(), 3u);
    EXPECT_EQ(functions[0]->ArgCount, 3);
    // The link fills the second argument slot with SCRIPT.ZERO; the host still receives only the
    // one value the script passed.
    EXPECT_EQ(functions[0]->Args[1].Data->Name, "SCRIPT.ZERO") << "the placeholder";
    // action
    ASSERT_TRUE(Engine.RunMain());
    // check
    ASSERT_EQ(HostCalls.size(), 2u);
    EXPECT_EQ(HostCalls[0].Engine, &Engine);
    ASSERT_EQ(HostCalls[0].Values.size(), 1u);
    // a UINT8 constant travels with the bytes behind it: the low 7 bits are the operation
    EXPECT_EQ(HostCalls[0].Values[0] & 0x7F, 1);
    // A call with no values after the dispatcher reaches the host with an empty list.
    EXPECT_TRUE(HostCalls[1].Values.empty());
}

// A narrow value still travels as 32 bits; as the last item of the data memory it takes the
// spare bytes behind it, which belong to the data memory's block.
TEST_F(Plugin, ANarrowLastItemReachesTheHost) {
    for (const char* type : {"UINT8", "SINT16"}) {
        // Each type gets its own compile, run and reset, so its host calls are cleared first.
        HostCalls.clear();
        const std::string declaration = std::string("VAR ") + type + " LAST;";
        ASSERT_TRUE(Engine.Compile(
            MainObject({declaration},
                       {"Mov(SCRIPT.OP_READ, LAST)", "CallHostProc(SCRIPT.OP_DISPATCHER, LAST)"})));
        // action
        EXPECT_TRUE(Engine.RunMain()) << type;
        // check
        ASSERT_EQ(HostCalls.size(), 1u) << type;
        EXPECT_EQ(HostCalls[0].Values.at(0) & 0x7F, 1) << type;
        Engine.Reset();
    }
}

TEST(PluginCommandLine, DocumentOperationStopsTheRun) {
    std::ostringstream out, err;
    const int code = quillet::RunText(
        MainObject({"VAR SINT32 A;"},
                   {"Inc(A)", "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_READ)", "Inc(A)"}),
        {true, "", "", false}, out, err);
    // Exit code 3 is what a run fault produces. With no document given, the read operation faults
    // and the location is written to stderr.
    EXPECT_EQ(code, 3);
    EXPECT_EQ(err.str(), "quillet: No document to operate on in CALLHOSTPROC (line 5, char 13)\n");
}

TEST(PluginCommandLine, CheckLinksWithThePluginFolder) {
    TTempDir dir;
    const std::string file = dir.Write(
        "plug.q", MainObject({"PLUGOBJ P = " OCTARO_TEST_PLUGIN ";", "VAR SINT32 A;"},
                             {"CallPlgProc(P, 0, A)", "CallHostProc(SCRIPT.OP_DISPATCHER)"}));
    // Adds the command words and "--log errors" in front, and the script file at the end. Returns
    // the exit code and stdout together, for example "1 5\t12\t...".
    const auto check = [&](std::vector<const char*> args) {
        args.insert(args.begin(), {"quillet", "check", "--log", "errors"});
        args.push_back(file.c_str());
        std::ostringstream out, err;
        const int code = quillet::RunQuillet(int(args.size()), args.data(), out, err);
        return std::to_string(code) + " " + out.str();
    };
    EXPECT_EQ(check({"--plugins", PlugDir.c_str()}),
              "1 5\t12\tERROR_COMP_03: invalid function argument count\tcount expected: 4 - "
              "found 3  \n");
    // Without --plugins there is no plug-in folder, so the link stops at the PLUGOBJ declaration.
    EXPECT_EQ(check({}),
              "1 2\t23\tERROR_COMP_00: plugin file not found\t" OCTARO_TEST_PLUGIN "  \n");
    // --parse-only ends before the link, so neither plug-in error appears and the exit code is 0.
    EXPECT_EQ(check({"--parse-only"}), "0 ");
}

} // namespace
} // namespace octaro::script
