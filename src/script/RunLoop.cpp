#include "FlowFunctions.h"
#include "RuntimeTables.h"
#include "ScriptHost.h"
#include "library/TypeAccess.h"

#include <algorithm>
#include <new>

namespace octaro::script {

namespace {

// Calls and loop blocks nest in the run state, on the heap; these bounds stop a runaway
// recursion with a fault long before memory runs out. A plug-in's callback nests on the native
// stack, through the plug-in's own frames, so its bound is much lower.
constexpr size_t MaxCallDepth = 1'000'000;
constexpr size_t MaxBlockDepth = 16'000'000;
constexpr int MaxNativeDepth = 1000;

// the low byte decides, as the tests store 0 or 1
inline bool True(int32_t result) {
    return (result & 0xFF) != 0;
}

// Runs a plain function or a test and says how far to go: a false test skips its block. The
// kind is read before the call, so the next position of a plain function does not wait for it.
Q2_INLINE int32_t Advance(TFunction& f) {
    const uint8_t kind = f.Kind;
    f.Execute();
    if (kind != fkTest) [[likely]]
        return 1;
    return True(f.Result) ? 1 : f.BlockLength + 1;
}

} // namespace

TFunction::TFunction(uint8_t kind, uint8_t argCount)
    : Kind(kind), ArgCount(argCount), Args(argCount) {}

TFunction::~TFunction() = default;

// The run has spent its steps: the host may give more, or stop the run with a fault of its own.
void TRuntime::StepsOut() {
    const int64_t more = Host ? Host->MoreSteps() : 0;
    if (more <= 0) ThrowFault("Step limit reached");
    StepsLeft = more - 1;
}

void TRuntime::Clear() {
    // a plug-in's destructor may still call back into the script
    Plugins.DestroyObjects();
    Handles.Clear();
    Lists.clear();
    Objects.clear();
    DataTable.clear();
    Strings.clear();
    Memory.clear();
    FBlocks.clear();
    FNextAddress = 0;
    FNativeDepth = 0;
    StepsLeft = INT64_MAX;
}

TCodeList* TRuntime::List(int32_t object, int32_t sub) {
    if (object < 0 || size_t(object) >= Lists.size()) return nullptr;
    auto& subs = Lists[size_t(object)];
    if (sub < 0 || size_t(sub) >= subs.size()) return nullptr;
    return &subs[size_t(sub)];
}

// A plug-in's host callback runs the main list again inside a call: such a run nests on the native
// stack, so a plug-in that always calls back stops at a fixed depth.
void TRuntime::Run(int32_t object, int32_t sub) {
    TCodeList* list = List(object, sub);
    if (!list) return; // a text without that object runs nothing
    if (FNativeDepth >= MaxNativeDepth) throw TScriptFault("Calls nested too deeply", {});
    const TNesting nesting(FNativeDepth);
    TRunState state{list, object, sub};
    try {
        RunLists(state);
    } catch (const TRunFault& fault) {
        Locate(*state.List, state.Q, fault.what());
    } catch (const std::bad_alloc&) {
        Locate(*state.List, state.Q, "Out of memory");
    }
}

// Runs list after list as calls enter and leave them. Loops and calls keep their state in
// TRunState, never on the native stack, so neither deep nesting nor backward jumps out of loops
// can overflow it; a fault is located at the list and position the state holds.
void TRuntime::RunLists(TRunState& s) {
    for (;;) {
        if (!RunRanges(s)) continue; // a call: its callee runs now
        // the list ended: back to its caller
        if (s.Calls.empty()) return;
        const TCallFrame& caller = s.Calls.back();
        s.List = caller.List;
        s.Object = caller.Object;
        s.Sub = caller.Sub;
        s.Q = caller.Return;
        s.Calls.pop_back();
    }
}

int32_t TRuntime::TRunState::InnermostLast() const {
    const size_t base = Calls.empty() ? 0 : Calls.back().Blocks;
    if (Blocks.size() > base) return Blocks.back().Last;
    return int32_t(List->Functions.size()) - 1;
}

// Runs the current list until it ends: each loop block is a frame of the state, and the run goes
// on while the position stays within the innermost one. Plain functions and tests, most of a
// script, run straight here: a test's block follows it, so a true test just goes on into it.
// False when a call made its callee's list the current one.
bool TRuntime::RunRanges(TRunState& s) {
    // the position lives in a register here; the state learns it around every handler and fault
    int32_t q = s.Q;
    int32_t last = s.Last = s.InnermostLast();
    bool inStep = false;
    try {
        for (;;) {
            const auto& functions = s.List->Functions;
            while (q <= last) {
                TFunction& f = *functions[size_t(q)];
                if (f.Kind <= fkTest) [[likely]] {
                    q += Advance(f);
                    continue;
                }
                s.Q = q;
                inStep = true; // the handlers keep the state's position themselves
                const bool same = Step(s, f);
                inStep = false;
                q = s.Q;
                last = s.Last;
                if (!same) return false;
            }
            const size_t base = s.Calls.empty() ? 0 : s.Calls.back().Blocks;
            s.Q = q;
            if (s.Blocks.size() == base) return true;
            inStep = true;
            EndPass(s);
            inStep = false;
            q = s.Q;
            last = s.Last;
        }
    } catch (...) {
        if (!inStep) s.Q = q;
        throw;
    }
}

// The innermost loop's pass ended at the position the state holds: the next pass, or the end of
// the loop. A jump beyond the block's end ends the loop and the run goes on where it landed.
void TRuntime::EndPass(TRunState& s) {
    TBlockFrame& b = s.Blocks.back();
    if (s.Q == b.Last + 1) {
        s.Q = b.Head; // where running out of steps is reported
        CountStep();
        s.Q = b.Last + 1;
        if (b.Passes > 0) {
            --b.Passes;
            s.Q = b.Head + 1;
            return;
        }
        if (b.Passes < 0) {
            TFunction& head = *s.List->Functions[size_t(b.Head)];
            s.Q = b.Head; // where a fault of the head is reported
            head.Execute();
            s.Q = True(head.Result) ? b.Head + 1 : b.Last + 1;
            if (True(head.Result)) return;
        }
    }
    s.Blocks.pop_back();
    s.Last = s.InnermostLast();
}

// Every pass of a loop whose block holds only plain functions and tests, so nothing in it can
// leave the block: the passes run back to back. `at` follows the position for a fault.
void TRuntime::RunSimpleLoop(TCodeList& list, int32_t& at) {
    // read once: nothing a plain function or a test does can change the list
    const std::unique_ptr<TFunction>* const functions = list.Functions.data();
    const int32_t p = at;
    TFunction& head = *functions[size_t(p)];
    const int32_t first = p + 1, last = p + head.BlockLength;
    int32_t q = p;
    const auto runPass = [&] {
        if (head.PlainBlock) {
            for (q = first; q <= last; ++q)
                functions[size_t(q)]->Execute();
        } else {
            for (q = first; q <= last;)
                q += Advance(*functions[size_t(q)]);
        }
    };
    try {
        head.Execute();
        if (head.Kind == fkCountedLoop) {
            // the passes are counted as steps a stretch at a time, outside the hot loop
            for (int64_t left = int64_t(head.Result) + 1; left > 0;) {
                const int64_t allowed = std::min(left, StepsLeft);
                if (allowed <= 0) {
                    q = p; // the host may stop the run here, or give more steps
                    CountStep();
                    continue;
                }
                StepsLeft -= allowed;
                left -= allowed;
                for (int64_t pass = allowed; pass > 0; --pass)
                    runPass();
            }
        } else {
            while (True(head.Result)) {
                CountStep();
                runPass();
                q = p;
                head.Execute();
            }
        }
    } catch (...) {
        at = q;
        throw;
    }
    at = last + 1;
}

// The kinds the range loop does not run itself; false when a call made its callee current.
bool TRuntime::Step(TRunState& s, TFunction& f) {
    const int32_t p = s.Q;
    switch (f.Kind) {
    case fkCountedLoop:
    case fkConditionalLoop:
        if (f.SimpleBlock) {
            RunSimpleLoop(*s.List, s.Q);
            return true;
        }
        f.Execute();
        if (f.Kind == fkCountedLoop ? f.Result < 0 : !True(f.Result)) {
            s.Q = p + f.BlockLength + 1;
            return true;
        }
        if (s.Blocks.size() >= MaxBlockDepth) ThrowFault("Blocks nested too deeply");
        s.Blocks.push_back(
            {p, p + f.BlockLength, f.Kind == fkCountedLoop ? int64_t(f.Result) : -1});
        s.Q = p + 1;
        s.Last = p + f.BlockLength;
        return true;
    case fkDebugBreak:
        // the whole length from here lands beyond every block, so no enclosing loop goes on
        if (Host && Host->DebugBreak(*Engine, s.Object, s.Sub, p))
            s.Q = p + int32_t(s.List->Functions.size());
        else
            s.Q = p + 1;
        return true;
    case fkJump:
        CountStep();
        f.Execute();
        if (p + int64_t(f.Result) < 0) [[unlikely]]
            ThrowFault("Jump to a label that is not placed");
        s.Q = p + f.Result;
        return true;
    case fkObjectCall:
        return !Call(s, f, Value(f.Args[0]), 0, 0);
    case fkSubCall:
        return !Call(s, f, s.Object, Value(f.Args[0]), 1);
    case fkObjectSubCall:
        return !Call(s, f, Value(f.Args[0]), Value(f.Args[1]), 2);
    default:
        s.Q = p + 1;
        return true;
    }
}

void TRuntime::Locate(const TCodeList& list, int32_t p, const char* message) {
    const TSite& site = list.Sites[size_t(p)];
    throw TScriptFault(std::string(message) + " in " + site.Keyword, site.Position);
}

int32_t TRuntime::Value(const TArgRef& argument) const {
    return Get<tcSINT32>(argument);
}

// Writes the indexes the callee reads, passes the parameters, then makes the callee's list the
// current one; true then.
bool TRuntime::Call(TRunState& s, const TFunction& f, int32_t object, int32_t sub,
                    size_t references) {
    TCodeList* callee = List(object, sub);
    if (!callee) ThrowFault("Call of an object or sub that does not exist");
    if (s.Calls.size() >= MaxCallDepth) ThrowFault("Calls nested too deeply");
    CountStep();
    if (f.Kind != fkObjectCall) PassParameters(f, references);
    // SCRIPT.OBJECTINDEX and SCRIPT.SUBINDEX, not restored on return
    if (f.Kind != fkSubCall) Put<tcSINT32>(TArgRef{&DataTable[6], &DataTable[0]}, object);
    if (f.Kind != fkObjectCall) Put<tcSINT32>(TArgRef{&DataTable[7], &DataTable[0]}, sub);
    s.Calls.push_back({s.List, s.Object, s.Sub, s.Q + 1, s.Blocks.size()});
    s.List = callee;
    s.Object = object;
    s.Sub = sub;
    s.Q = 0;
    return true;
}

void TRuntime::PassParameters(const TFunction& f, size_t references) {
    const auto& call = static_cast<const TCall&>(f);
    const size_t n = f.ArgCount;
    for (size_t i = references; i < n; ++i)
        call.Binders[i - references](f.Args[i], f.Args[n - references + i]);
}

} // namespace octaro::script
