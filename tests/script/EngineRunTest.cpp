// The engine around a run: class names after the link, faults that leave it reusable, the host
// callback and the debug-break hook.
#include "Quillet2.h"
#include "ScriptFixtures.h"

#include <cstring>
#include <gtest/gtest.h>

namespace octaro::script {
namespace {

using test::Lines;
using test::MainObject;

// Returns the first data-table entry whose name matches exactly, reading its first four bytes as
// an int32 through memcpy so the address needs no alignment. If no entry matches, it records a
// non-fatal failure and returns 0, so the test goes on to its other checks.
int32_t Value(const TQuillet& engine, const std::string& name) {
    for (const TData& d : engine.Runtime().DataTable) {
        if (d.Name != name) continue;
        int32_t v;
        std::memcpy(&v, d.Address, 4);
        return v;
    }
    ADD_FAILURE() << "no item " << name;
    return 0;
}

// Collects the class name of each compiled function in list `sub` of object `object`, in list
// order. Both indices go through at(), so a list the link never built throws instead of being read
// past its end.
std::vector<std::string> ClassNames(const TQuillet& engine, size_t object, size_t sub) {
    std::vector<std::string> names;
    for (const auto& f : engine.Runtime().Lists.at(object).at(sub).Functions)
        names.push_back(f->ClassName());
    return names;
}

TEST(EngineRun, LinksTheWorkedExampleIntoItsClasses) {
    TQuillet engine;
    ASSERT_TRUE(engine.Compile(
        Lines({"SCRIPT/", "DECLARATION", "VAR UINT8 BUF[4];", "VAR SINT32 I, N;",
               "SUB BUMP(VAR UINT8 D);", "IMPLEMENTATION", "Mov(4, N)", "For(1, N)", "BEGIN",
               "CallSub(BUMP, [BUF^I])", "Inc(I)", "END", "SCRIPT\\", "SCRIPT.BUMP/", "DECLARATION",
               "IMPLEMENTATION", "Inc(D)", "SCRIPT.BUMP\\"})));
    // The six main lines give five entries: BEGIN and END add none of their own, and a TDummy
    // closes the main list. The sub's list holds only its TInc0, with no TDummy after it.
    EXPECT_EQ(ClassNames(engine, 0, 0),
              (std::vector<std::string>{"TMov55", "TFor55", "TCallSub", "TInc5", "TDummy"}));
    EXPECT_EQ(ClassNames(engine, 0, 1), std::vector<std::string>{"TInc0"});
    // the call: sub reference, the value, then the parameter entry
    const TFunction& call = *engine.Runtime().Lists[0][0].Functions[2];
    // ArgCount counts the two script arguments, BUMP and the element BUF^I. Args holds one entry
    // more: the sub's parameter D, which the call gets through its full data name.
    EXPECT_EQ(call.ArgCount, 2);
    EXPECT_EQ(call.Args.size(), 3u);
    EXPECT_EQ(call.Args[2].Data->Name, "SCRIPT.SCRIPT.BUMP.D");
}

TEST(EngineRun, AFaultLeavesTheEngineReadyForTheNextCompile) {
    TQuillet engine;
    // B is never set, so Div fails only after Inc has already made A equal to 1.
    ASSERT_TRUE(engine.Compile(MainObject({"VAR SINT32 A, B;"}, {"Inc(A)", "Div(A, B, A)"})));
    // action
    EXPECT_FALSE(engine.RunMain());
    // check
    ASSERT_TRUE(engine.LastFault());
    EXPECT_STREQ(engine.LastFault()->what(), "Division by zero in DIV");
    EXPECT_EQ(Value(engine, "SCRIPT.A"), 1) << "what ran before the fault stays";
    // Compiling again on the same engine must clear the stored fault and replace the data table,
    // because SCRIPT.C has to be found afterwards.
    ASSERT_TRUE(engine.Compile(MainObject({"VAR SINT32 C;"}, {"Inc(C)", "Inc(C)"})));
    EXPECT_FALSE(engine.LastFault());
    EXPECT_TRUE(engine.RunMain());
    EXPECT_EQ(Value(engine, "SCRIPT.C"), 2);
}

TEST(EngineRun, HostCallbackStoresReasonAndSenderThenRuns) {
    TQuillet engine;
    ASSERT_TRUE(engine.Compile(MainObject(
        {"VAR SINT32 R;"}, {"Mov(SCRIPT.CALLREASON, R)", "IncEx(SCRIPT.CALLSENDER, R)"})));
    // The reason 40 is moved into R, then IncEx adds the sender 2, so R becomes 42.
    EXPECT_TRUE(engine.HostCallback(40, 2));
    EXPECT_EQ(Value(engine, "SCRIPT.R"), 42);
}

TEST(EngineRun, TheHostsDebugBreakMaySkipTheRestOfTheList) {
    struct TRow {
        const char* Name;
        std::string Script;
        // Kept flat, three ints per break, so it compares directly with the vector the callback
        // fills.
        std::vector<int> Breaks; // object, sub and position of each break
        int32_t A;
    };
    const TRow rows[] = {
        {"plain",
         MainObject({"VAR SINT32 A;"}, {"Inc(A)", "DebugBreak(A, A, A)", "Inc(A)"}),
         {0, 0, 1},
         1},
        // a loop whose block ends the list must not take the skip for the end of one pass
        {"loop at the end",
         MainObject({"VAR SINT32 A;"}, {"Inc(A)", "For(1, 3)", "DebugBreak(A, A, A)"}),
         {0, 0, 2},
         1},
    };
    for (const TRow& row : rows) {
        test::TTestHost host;
        TQuillet engine(&host);
        ASSERT_TRUE(engine.Compile(row.Script));
        std::vector<int> breaks;
        // Returning true skips the rest of the list. In the plain row, the second Inc(A) never
        // runs and A stays 1. In the loop row, For(1, 3) would reach the break three times, but
        // only one break is recorded, so the skip ends the whole list rather than one pass.
        host.OnBreak = [&](int o, int s, int p) {
            breaks.insert(breaks.end(), {o, s, p});
            return true;
        };
        EXPECT_TRUE(engine.RunMain());
        EXPECT_EQ(breaks, row.Breaks) << row.Name;
        EXPECT_EQ(Value(engine, "SCRIPT.A"), row.A) << row.Name;
    }
}

// Loop blocks nest without the native stack: 30,000 FOR lines, each the block of the one above,
// with a GOTO in the innermost block leaving them all at once.
TEST(EngineRun, ThirtyThousandNestedLoopsRun) {
    std::string text = "SCRIPT/\r\nDECLARATION\r\nVAR SINT32 N, M;\r\nLABEL OUT;\r\n"
                       "IMPLEMENTATION\r\n";
    // Each For(1, 1) runs its block once, and the block is the next FOR line, so every loop sits
    // inside the one above.
    for (int i = 0; i < 30000; ++i)
        text += "For(1, 1)\r\n";
    // The innermost block raises N to 1 and then jumps to OUT. That skips the first Inc(M), so
    // only the Inc(M) after the label runs and M ends at 1.
    text += "BEGIN\r\nInc(N)\r\nGoto(OUT)\r\nEND\r\nInc(M)\r\n>OUT>\r\nInc(M)\r\nSCRIPT\\\r\n";
    TQuillet engine;
    ASSERT_TRUE(engine.Compile(text));
    EXPECT_TRUE(engine.RunMain());
    EXPECT_EQ(Value(engine, "SCRIPT.N"), 1);
    EXPECT_EQ(Value(engine, "SCRIPT.M"), 1) << "the GOTO lands after the label";
}

// A host's step limit ends a runaway script at a loop pass, a jump or a call.
TEST(EngineRun, AStepLimitEndsRunawayScripts) {
    // Each row loops without end: a jump back to its own label, a WHILEEQU on an A that never
    // changes, a FOR of 100000000 passes, a WHILEEQU whose block holds a Break yet still hits the
    // limit, and a sub that calls itself.
    const std::pair<std::string, const char*> rows[] = {
        {MainObject({"VAR SINT32 A;", "LABEL L;"}, {">L>", "Inc(A)", "Goto(L)"}),
         "Step limit reached in GOTO"},
        {MainObject({"VAR SINT32 A, B;"}, {"WhileEqu(A, 0)", "Inc(B)"}),
         "Step limit reached in WHILEEQU"},
        {MainObject({"VAR SINT32 A;"}, {"For(1, 100000000)", "Inc(A)"}),
         "Step limit reached in FOR"},
        {MainObject({"VAR SINT32 A;"}, {"WhileEqu(A, 0)", "BEGIN", "IsEqu(A, 1)", "Break", "END"}),
         "Step limit reached in WHILEEQU"},
        {Lines({"SCRIPT/", "DECLARATION", "SUB S();", "IMPLEMENTATION", "CallSub(S)", "SCRIPT\\",
                "SCRIPT.S/", "DECLARATION", "IMPLEMENTATION", "CallSub(SCRIPT.S)", "SCRIPT.S\\"}),
         "Step limit reached in CALLSUB"},
    };
    for (const auto& [text, fault] : rows) {
        TQuillet engine;
        ASSERT_TRUE(engine.Compile(text)) << fault;
        // The limit is set between compile and run, on the runtime the run uses. The fault message
        // names the keyword at which the count ran out.
        engine.Runtime().StepsLeft = 1000;
        EXPECT_FALSE(engine.RunMain()) << fault;
        ASSERT_TRUE(engine.LastFault()) << fault;
        EXPECT_STREQ(engine.LastFault()->what(), fault);
    }
}

TEST(EngineRun, ParseAloneDoesNotRun) {
    TQuillet engine;
    ASSERT_TRUE(engine.Parse(MainObject({"VAR SINT32 A;"}, {"Inc(A)"})));
    // Parse builds without linking, so RunMain has nothing linked to run and reports failure.
    EXPECT_FALSE(engine.Linked());
    EXPECT_FALSE(engine.RunMain());
}

} // namespace
} // namespace octaro::script
