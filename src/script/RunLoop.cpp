#include "FlowFunctions.h"
#include "RuntimeTables.h"
#include "ScriptHost.h"
#include "library/TypeAccess.h"

#include <algorithm>
#include <new>

namespace octaro::script {

namespace {

// Calls nest on the native stack; this keeps a runaway recursion from overflowing it.
constexpr int MaxCallDepth = 1000;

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

void TRuntime::Clear() {
    // a plug-in's destructor may still call back into the script
    Plugins.DestroyObjects();
    Lists.clear();
    Objects.clear();
    DataTable.clear();
    Strings.clear();
    Memory.clear();
    FBlocks.clear();
    FNextAddress = 0;
    FDepth = 0;
}

TCodeList* TRuntime::List(int32_t object, int32_t sub) {
    if (object < 0 || size_t(object) >= Lists.size()) return nullptr;
    auto& subs = Lists[size_t(object)];
    if (sub < 0 || size_t(sub) >= subs.size()) return nullptr;
    return &subs[size_t(sub)];
}

// A plug-in's host callback runs the main list again inside a call: such a run nests like a call,
// so a plug-in that always calls back stops at the same depth.
void TRuntime::Run(int32_t object, int32_t sub) {
    TCodeList* list = List(object, sub);
    if (!list) return; // a text without that object runs nothing
    if (FDepth >= MaxCallDepth) throw TScriptFault("Calls nested too deeply", {});
    const TNesting nesting(FDepth);
    RunList(*list, object, sub);
}

// Runs `run`; a fault it raises is reported at the position `at` holds by then.
template <class F>
auto TRuntime::Located(const TCodeList& list, const int32_t& at, F run) {
    try {
        return run();
    } catch (const TRunFault& fault) {
        Locate(list, at, fault.what());
    } catch (const std::bad_alloc&) {
        Locate(list, at, "Out of memory");
    }
}

int32_t TRuntime::RunList(TCodeList& list, int32_t object, int32_t sub) {
    return RunRange(list, object, sub, 0, int32_t(list.Functions.size()) - 1);
}

// Runs the block after the head at p and returns where the run went on.
int32_t TRuntime::RunBlock(TCodeList& list, int32_t object, int32_t sub, int32_t p) {
    return RunRange(list, object, sub, p + 1, p + list.Functions[size_t(p)]->BlockLength);
}

// Runs from `first` while the position stays within first..last. Plain functions and tests, most
// of a script, run here without a handler: a test's block follows it, so a true test just goes
// on into it. A fault of theirs is located here too.
int32_t TRuntime::RunRange(TCodeList& list, int32_t object, int32_t sub, int32_t first,
                           int32_t last) {
    const auto& functions = list.Functions;
    last = std::min(last, int32_t(functions.size()) - 1);
    int32_t q = first;
    Located(list, q, [&] {
        // a backward GOTO may take q before `first`: the run goes on from there
        while (q <= last) {
            TFunction& f = *functions[size_t(q)];
            if (f.Kind <= fkTest)
                q += Advance(f);
            else
                q += Step(list, object, sub, q);
        }
    });
    return q;
}

// Every pass of a loop whose block holds only plain functions and tests, so nothing in it can
// leave the block: the passes run back to back.
void TRuntime::RunSimpleLoop(TCodeList& list, int32_t p) {
    // read once: nothing a plain function or a test does can change the list
    const std::unique_ptr<TFunction>* const functions = list.Functions.data();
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
    Located(list, q, [&] {
        head.Execute();
        if (head.Kind == fkCountedLoop) {
            for (int64_t pass = int64_t(head.Result); pass >= 0; --pass)
                runPass();
        } else {
            while (True(head.Result)) {
                runPass();
                q = p;
                head.Execute();
            }
        }
    });
}

// The handlers of the kinds RunRange does not run itself.
int32_t TRuntime::Step(TCodeList& list, int32_t object, int32_t sub, int32_t p) {
    TFunction& f = *list.Functions[size_t(p)];
    if (f.SimpleBlock) {
        RunSimpleLoop(list, p);
        return f.BlockLength + 1;
    }
    return Located(list, p, [&] { return Handle(list, object, sub, p); });
}

int32_t TRuntime::Handle(TCodeList& list, int32_t object, int32_t sub, int32_t p) {
    TFunction& f = *list.Functions[size_t(p)];
    const int32_t after = p + f.BlockLength + 1; // a jump out of the block lands beyond
    switch (f.Kind) {
    case fkCountedLoop: {
        f.Execute();
        for (int64_t pass = 0; pass <= int64_t(f.Result); ++pass) {
            const int32_t q = RunBlock(list, object, sub, p);
            if (q > after) return q - p;
        }
        return f.BlockLength + 1;
    }
    case fkConditionalLoop: {
        f.Execute();
        while (True(f.Result)) {
            const int32_t q = RunBlock(list, object, sub, p);
            if (q > after) return q - p;
            f.Execute();
        }
        return f.BlockLength + 1;
    }
    case fkDebugBreak:
        // the whole length from here lands beyond every block, so no enclosing loop goes on
        if (Host && Host->DebugBreak(*Engine, object, sub, p))
            return int32_t(list.Functions.size());
        return 1;
    case fkJump:
        f.Execute();
        if (p + f.Result < 0) [[unlikely]]
            ThrowFault("Jump to a label that is not placed");
        return f.Result;
    case fkObjectCall:
        return Call(list, p, Value(f.Args[0]), 0, 0);
    case fkSubCall:
        return Call(list, p, object, Value(f.Args[0]), 1);
    case fkObjectSubCall:
        return Call(list, p, Value(f.Args[0]), Value(f.Args[1]), 2);
    default:
        return 1;
    }
}

void TRuntime::Locate(const TCodeList& list, int32_t p, const char* message) {
    const TSite& site = list.Sites[size_t(p)];
    throw TScriptFault(std::string(message) + " in " + site.Keyword, site.Position);
}

int32_t TRuntime::Value(const TArgRef& argument) const {
    return Get<tcSINT32>(argument);
}

// Writes the indexes the callee reads, passes the parameters, then runs the callee's list.
int32_t TRuntime::Call(TCodeList& list, int32_t p, int32_t object, int32_t sub, size_t references) {
    const TFunction& f = *list.Functions[size_t(p)];
    TCodeList* callee = List(object, sub);
    if (!callee) ThrowFault("Call of an object or sub that does not exist");
    if (FDepth >= MaxCallDepth) ThrowFault("Calls nested too deeply");
    if (f.Kind != fkObjectCall) PassParameters(f, references);
    // SCRIPT.OBJECTINDEX and SCRIPT.SUBINDEX, not restored on return
    if (f.Kind != fkSubCall) Put<tcSINT32>(TArgRef{&DataTable[6], &DataTable[0]}, object);
    if (f.Kind != fkObjectCall) Put<tcSINT32>(TArgRef{&DataTable[7], &DataTable[0]}, sub);
    const TNesting nesting(FDepth);
    RunList(*callee, object, sub);
    return 1;
}

void TRuntime::PassParameters(const TFunction& f, size_t references) {
    const auto& call = static_cast<const TCall&>(f);
    const size_t n = f.ArgCount;
    for (size_t i = references; i < n; ++i)
        call.Binders[i - references](f.Args[i], f.Args[n - references + i]);
}

} // namespace octaro::script
