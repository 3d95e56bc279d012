/*
 * Turns the compiled pool into a runnable TRuntime. BuildTables copies numeric and string data
 * into the runtime and gives each data item a TData with its address and bounds. LoadPlugins loads
 * each PLUGOBJ library and writes its handle into memory. LinkLayer then builds one code list per
 * (object, sub) layer, creating each function from the family registry and pointing its arguments
 * at TData entries. SetFlowValues sets jump distances afterwards. The order is required, because
 * handles and argument references need the tables. The first stopping error throws TLinkStop, and
 * LinkScript succeeds only if no new error was logged.
 */
#include "Linker.h"

#include "FlowFunctions.h"
#include "FunctionsRef.h"
#include "ScriptHost.h"
#include "library/FamilyRegistry.h"
#include "library/PlugCalls.h"
#include "library/TypeAccess.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace octaro::script {

namespace {

// a reference to a sub or object, written by the declarations
constexpr int32_t ReferenceWord = stCONST | tcSINT32;
constexpr size_t MaxArguments = MaxCallArguments;

// Ends the link at once; the message is already logged.
struct TLinkStop {};

// One argument's data item and array index item; -1 marks no item.
struct TSlot {
    int32_t Data = -1;
    int32_t Index = -1;
};

class TLinker {
public:
    TLinker(const TScriptLayer& pool, TEngineLog& log, TRuntime& runtime)
        : FPool(pool), FLog(log), FRuntime(runtime) {
        // Keyed by (ObjectIndex, SubIndex), so a CALLSUB or CALLOBJSUB target is found from two
        // integers.
        for (const auto& layer : pool.ObjectLayers)
            FLayers[{layer->ObjectIndex, layer->SubIndex}] = layer.get();
    }

    void BuildTables() {
        const auto& numeric = FPool.NumericData();
        // spare bytes: an index is always read as four bytes, whatever its item's width
        FRuntime.Memory.assign(numeric.size() + 8, 0);
        std::copy(numeric.begin(), numeric.end(), FRuntime.Memory.begin());
        FRuntime.Strings = FPool.StringData;
        uint8_t* memLo = FRuntime.Memory.data();
        // the spare bytes belong to the block: a value passed as 32 bits may reach into them
        uint8_t* memHi = memLo + FRuntime.Memory.size();
        auto* strLo = reinterpret_cast<uint8_t*>(FRuntime.Strings.data());
        // String bounds span the std::string objects themselves, not their characters.
        auto* strHi = strLo + FRuntime.Strings.size() * sizeof(std::string);
        FRuntime.DataTable.resize(FPool.SharedItem.size());
        for (size_t i = 0; i < FPool.SharedItem.size(); ++i) {
            const TObjectLayerItem& item = FPool.SharedItem[i];
            // A zero structure-and-type word stops the link with COMP_05.
            if (item.IntegerField0 == 0) Stop(TQ2Error::COMP_05, {}, item.StringField0);
            TData& d = FRuntime.DataTable[i];
            d.StructType = uint16_t(item.IntegerField0);
            d.Name = item.StringField0;
            if (item.ItemKind == ikStringData) {
                // For strings, IntegerField1 is an index into Strings; index 3 gives strLo + 3 *
                // sizeof(std::string). For other items it is a byte offset into Memory.
                d.Address = strLo + size_t(item.IntegerField1) * sizeof(std::string);
                d.Lo = strLo;
                d.Hi = strHi;
            } else {
                d.Address = memLo + item.IntegerField1;
                d.Lo = memLo;
                d.Hi = memHi;
            }
        }
    }

    // One object per PLUGOBJ item (an array has an item per element), in layer and item order.
    // Declarations come before the statements in every layer, so the first function ends the
    // search. The host says where the libraries are and which names a script may use.
    void LoadPlugins() {
        const TScriptHost* host = FRuntime.Host;
        const std::string plugDir = host ? host->PlugDir() : std::string();
        for (const auto& layer : FPool.ObjectLayers)
            for (const TObjectLayerItem& item : layer->ObjectItem) {
                if (item.ItemKind == ikFunction) break;
                if (item.ItemKind == ikPlugObj) LoadPlugin(plugDir, item);
            }
    }

    void LinkLayer(const TObjectLayer& layer) {
        const size_t o = size_t(layer.ObjectIndex), s = size_t(layer.SubIndex);
        // Lists and Objects are grown together, so both always have the same shape.
        if (FRuntime.Lists.size() <= o) {
            FRuntime.Lists.resize(o + 1);
            FRuntime.Objects.resize(o + 1);
        }
        if (FRuntime.Lists[o].size() <= s) {
            FRuntime.Lists[o].resize(s + 1);
            FRuntime.Objects[o].resize(s + 1);
        }
        FRuntime.Objects[o][s] = {layer.ObjName, layer.InstanceName, layer.ParentName,
                                  layer.ParentInstanceName, layer.DataSize};
        const auto args = ArgumentsByFunction(layer);
        TCodeList& list = FRuntime.Lists[o][s];
        for (const TObjectLayerItem& item : layer.ObjectItem) {
            if (item.ItemKind != ikFunction) continue;
            // args.at throws when a function number is past FunctionCount, and LinkScript reports
            // that as COMP_XX_Link.
            LinkFunction(layer, item, args.at(size_t(item.IntegerField0)), list);
        }
    }

private:
    using TSlots = std::array<TSlot, MaxArguments>;

    [[noreturn]] void Stop(TQ2Error error, const TTextPosition& position,
                           std::string_view detail = {}) {
        FLog.Error(error, position, detail);
        throw TLinkStop{};
    }

    void LoadPlugin(const std::string& plugDir, const TObjectLayerItem& item) {
        int32_t handle = 0;
        // Without a host, or when the host refuses the name, the library is reported as not found.
        const bool allowed =
            FRuntime.Host && FRuntime.Host->FileAllowed(TFileUse::fuPlugin, item.StringField1);
        switch (allowed ? FRuntime.Plugins.Load(plugDir, item.StringField1, handle)
                        : TPlugLoad::NotFound) {
        // Stop never returns, so these cases cannot fall through.
        case TPlugLoad::NotFound:
            Stop(TQ2Error::COMP_00, item.Position, TPlugins::PathOf(plugDir, item.StringField1));
        case TPlugLoad::NotLoadable:
            Stop(TQ2Error::COMP_01, item.Position, item.StringField1);
        case TPlugLoad::Loaded:
            break;
        }
        // The handle goes into every SINT32 data item whose name matches the declaration.
        for (TData& d : FRuntime.DataTable)
            if (d.Name == item.StringField0 && TypeOf(d.StructType) == tcSINT32)
                std::memcpy(d.Address, &handle, sizeof handle);
    }

    std::vector<TSlots> ArgumentsByFunction(const TObjectLayer& layer) const {
        // Unset slots keep Data -1, which LinkFunction reads as the end of the argument list.
        std::vector<TSlots> args(size_t(layer.FunctionCount));
        for (const TObjectLayerItem& item : layer.ObjectItem) {
            // arguments written before the layer's first function belong to none
            if (item.ItemKind != ikFunctArg || item.IntegerField0 < 0) continue;
            const size_t f = size_t(item.IntegerField0), n = size_t(item.IntegerField1);
            // An argument for a function outside the layer's count, or an unresolved one, throws
            // and becomes a general link error.
            if (f >= args.size() || item.IntegerField2 < 0) throw std::out_of_range("argument");
            // a 21st argument can only make the count too large
            if (n < MaxArguments) args[f][n] = {item.IntegerField2, item.IntegerField3};
        }
        return args;
    }

    const TObjectLayerItem& Item(int32_t data) const { return FPool.SharedItem.at(size_t(data)); }
    uint16_t Word(int32_t data) const { return uint16_t(Item(data).IntegerField0); }

    // The layer a CONST SINT32 reference names, or null.
    const TObjectLayer* Target(int32_t object, int32_t subData) const {
        // Only an exact CONST SINT32 word names a sub; its integer value is the sub index looked
        // up under the given object.
        if (Word(subData) != ReferenceWord) return nullptr;
        const auto it = FLayers.find({object, *FPool.ReadInteger(subData)});
        return it == FLayers.end() ? nullptr : it->second;
    }

    const TObjectLayer* Callee(int keyword, const TObjectLayer& caller, const TSlots& slots) const {
        // CALLSUB finds its sub in the caller's own object. CALLOBJSUB takes the object number
        // from slot 0 and the sub from slot 1.
        if (keyword == kwCALLSUB && slots[0].Data >= 0)
            return Target(caller.ObjectIndex, slots[0].Data);
        if (keyword == kwCALLOBJSUB && slots[0].Data >= 0 && slots[1].Data >= 0 &&
            Word(slots[0].Data) == ReferenceWord)
            return Target(*FPool.ReadInteger(slots[0].Data), slots[1].Data);
        return nullptr;
    }

    void LinkFunction(const TObjectLayer& layer, const TObjectLayerItem& item, const TSlots& slots,
                      TCodeList& list) {
        const int keyword = FindKeyword(item.StringField0);
        if (keyword < 0) throw std::out_of_range("keyword");
        size_t found = 0;
        // Counts leading filled slots, so the first gap ends the argument list.
        while (found < MaxArguments && slots[found].Data >= 0)
            ++found;
        if (found == MaxArguments) throw std::length_error("too many arguments");
        if (keyword == kwCALLPLGPROC || keyword == kwCALLHOSTPROC)
            return LinkPlugCall(keyword, item, slots, found, list);

        const size_t references = keyword == kwCALLSUB ? 1 : keyword == kwCALLOBJSUB ? 2 : 0;
        const TObjectLayer* callee = Callee(keyword, layer, slots);
        // A resolved callee sets the count: CALLOBJSUB to a sub with 2 parameters expects 2 + 2 =
        // 4. Otherwise the keyword's fixed count is used.
        const size_t expected = callee ? size_t(callee->ArgumentCount) + references
                                       : FuncRefs[size_t(keyword)].ArgCount;
        CheckCount(item, expected, found);
        // The first three argument types choose the implementation; missing arguments count as
        // type 0.
        const auto type = [&](size_t n) {
            return n < found ? TypeOf(Word(slots[n].Data)) : uint8_t(0);
        };
        auto function = TFamilyRegistry::Instance().Create(keyword, {type(0), type(1), type(2)});
        if (!function) Stop(TQ2Error::COMP_04, item.Position, FuncRefs[size_t(keyword)].Name);

        function->BlockLength = item.IntegerField1;
        for (size_t n = 0; n < function->Args.size() && n < found; ++n)
            function->Args[n] = Ref(slots[n].Data, slots[n].Index);
        if (references > 0) BindParameters(*function, slots, found, references, callee, item);
        // GOTO stores its own 1-based position in the list: the list size before the push, plus
        // one.
        if (keyword == kwGOTO) function->BlockLength = int32_t(list.Functions.size()) + 1;
        list.Functions.push_back(std::move(function));
        list.Sites.push_back({FuncRefs[size_t(keyword)].Name, item.Position});
    }

    void CheckCount(const TObjectLayerItem& item, size_t expected, size_t found) {
        if (found == expected) return;
        char detail[64];
        std::snprintf(detail, sizeof detail, "count expected: %d - found %d", int(expected),
                      int(found));
        Stop(TQ2Error::COMP_03, item.Position, detail);
    }

    // The value of a handle, method or procedure argument; the call is only linked when it is
    // a constant, as nothing else can be known before the run.
    int32_t ConstantValue(const TSlot& slot, int keyword, const TObjectLayerItem& item) {
        // A value known before the run must be a CONST SINT32, and a read fault is also reported
        // as COMP_04.
        const uint16_t word = Word(slot.Data);
        if (StructureOf(word) != stCONST || TypeOf(word) != tcSINT32)
            Stop(TQ2Error::COMP_04, item.Position, FuncRefs[size_t(keyword)].Name);
        try {
            return Get<tcSINT32>(Ref(slot.Data, slot.Index));
        } catch (const TRunFault&) {
            Stop(TQ2Error::COMP_04, item.Position, FuncRefs[size_t(keyword)].Name);
        }
    }

    // CALLPLGPROC: the method of the object the handle names gives the count and the code.
    int32_t BindMethod(const TObjectLayerItem& item, const TSlots& slots, size_t found,
                       TPlugTarget& target) {
        // With fewer than two arguments there is no handle or method index, so the keyword's fixed
        // count is checked first.
        if (found < 2) CheckCount(item, FuncRefs[kwCALLPLGPROC].ArgCount, found);
        const int32_t handle = ConstantValue(slots[0], kwCALLPLGPROC, item);
        const int32_t index = ConstantValue(slots[1], kwCALLPLGPROC, item);
        const TPlugMethod* method = FRuntime.Plugins.FindMethod(handle, index);
        if (!method)
            Stop(TQ2Error::COMP_02, item.Position, "method index: " + std::to_string(index));
        // The method sets the count; a method with ArgTotal 3 needs 4 arguments.
        CheckCount(item, size_t(method->ArgTotal) + 1, found);
        target.Proc = method->Proc;
        return method->Signature;
    }

    // CALLHOSTPROC: the host's dispatcher with n values is a procedure of n integers, called
    // like a plug-in method, so a placeholder (SCRIPT.ZERO) takes the method's place.
    int32_t BindHostProcedure(const TObjectLayerItem& item, TSlots& slots, size_t& found,
                              TPlugTarget& target) {
        const char* name = FuncRefs[kwCALLHOSTPROC].Name;
        // Takes the handle plus at most 8 values.
        if (found < 1 || found > 9) Stop(TQ2Error::COMP_04, item.Position, name);
        if (ConstantValue(slots[0], kwCALLHOSTPROC, item) != DispatcherHandle || !FRuntime.Host)
            Stop(TQ2Error::COMP_04, item.Position, name);
        target.Host = FRuntime.Host;
        target.Engine = FRuntime.Engine;
        // Shifts the values up one slot and puts data item 0 in slot 1. For example, [H, a, b]
        // becomes [H, 0, a, b], with 2 values and found 4.
        std::copy_backward(slots.begin() + 1, slots.begin() + found, slots.begin() + found + 1);
        slots[1] = {0, 0};
        const auto values = int32_t(found - 1);
        ++found;
        // The number of values is returned as the signature code that chooses the call class.
        return values;
    }

    // A plug-in method or host procedure call: the signature code chooses the class.
    void LinkPlugCall(int keyword, const TObjectLayerItem& item, TSlots slots, size_t found,
                      TCodeList& list) {
        const char* name = FuncRefs[size_t(keyword)].Name;
        TPlugTarget target{&FRuntime.Plugins};
        const int32_t code = keyword == kwCALLPLGPROC
                                 ? BindMethod(item, slots, found, target)
                                 : BindHostProcedure(item, slots, found, target);
        auto function = TFamilyRegistry::Instance().CreatePlugCall(code);
        auto* call = static_cast<TCallPlgProc*>(function.get());
        // Fits checks the structure-and-type word of each argument, including the placeholder.
        std::vector<uint16_t> words(found);
        for (size_t n = 0; n < found; ++n)
            words[n] = Word(slots[n].Data);
        if (!call || !call->Fits(words)) Stop(TQ2Error::COMP_04, item.Position, name);
        call->Target = target;
        call->BlockLength = item.IntegerField1;
        call->ArgCount = uint8_t(found);
        call->Args.resize(found);
        for (size_t n = 0; n < found; ++n)
            call->Args[n] = Ref(slots[n].Data, slots[n].Index);
        list.Functions.push_back(std::move(function));
        list.Sites.push_back({name, item.Position});
    }

    TArgRef Ref(int32_t data, int32_t index) {
        auto& table = FRuntime.DataTable;
        // An index of -1 becomes item 0, so both pointers of a TArgRef always point into the
        // table.
        return {&table.at(size_t(data)), &table.at(size_t(index < 0 ? 0 : index))};
    }

    // Value argument i goes to the parameter entry n - references + i.
    void BindParameters(TFunction& f, const TSlots& slots, size_t n, size_t references,
                        const TObjectLayer* callee, const TObjectLayerItem& item) {
        auto& call = static_cast<TCall&>(f);
        f.ArgCount = uint8_t(n);
        // The first n entries are the call's own arguments, and the rest are the callee's
        // parameter entries. With n 3 and references 1, there are 5 entries.
        f.Args.resize(2 * n - references);
        for (size_t i = 0; i < n; ++i)
            f.Args[i] = Ref(slots[i].Data, slots[i].Index);
        std::vector<const TObjectLayerItem*> params;
        if (callee)
            for (const TObjectLayerItem& p : callee->ObjectItem)
                if (p.ItemKind == ikSubParam) params.push_back(&p);
        for (size_t i = references; i < n; ++i) {
            // at throws when the callee has fewer parameters than values, or when there is no
            // callee; LinkScript reports this as a general link error.
            const TObjectLayerItem& param = *params.at(i - references);
            const uint8_t argType = TypeOf(uint16_t(f.Args[i].Data->StructType));
            // The binder depends on the argument's type and the parameter's word; no binder for
            // the pair stops the link.
            const TParamBinder binder = ChooseBinder(argType, uint16_t(param.IntegerField0));
            if (!binder) Stop(TQ2Error::COMP_04, item.Position, item.StringField0);
            call.Binders.push_back(binder);
            // With n 3 and references 1, values 1 and 2 go to entries 3 and 4.
            f.Args[n - references + i] = Ref(param.IntegerField1, 0);
        }
    }

    const TScriptLayer& FPool;
    TEngineLog& FLog;
    TRuntime& FRuntime;
    std::map<std::pair<int32_t, int32_t>, const TObjectLayer*> FLayers;
};

bool IsKeyword(const TCodeList& list, size_t p, int keyword) {
    // Kinds are compared by keyword name as recorded in the site list.
    return list.Sites[p].Keyword == FuncRefs[size_t(keyword)].Name;
}

// The distances of BREAK, CONTINUE and EXIT in one list; false after an error.
bool SetFlowValues(TCodeList& list, TEngineLog& log) {
    // EXIT gets n + 1, a distance past the list's end. BREAK and CONTINUE find the nearest earlier
    // test and then the loop head at or before it. b is the loop's last function: head 2 with
    // BlockLength 6 gives b 8. For a jump at 5, BREAK gets 8 - 5 + 2 = 5 and CONTINUE gets 4.
    const int32_t n = int32_t(list.Functions.size());
    int32_t taken = -1; // the test the previous BREAK or CONTINUE used
    for (int32_t i = 0; i < n; ++i) {
        TFunction& f = *list.Functions[size_t(i)];
        if (f.Kind != fkJump || IsKeyword(list, size_t(i), kwGOTO)) continue;
        if (IsKeyword(list, size_t(i), kwEXIT)) {
            f.BlockLength = n + 1;
            continue;
        }
        int32_t test = i - 1;
        // The search stops at index 0 or at the test the previous jump used, so index 0 is never
        // taken as a test and two jumps never share one.
        while (test > 0 && test != taken && list.Functions[size_t(test)]->Kind != fkTest)
            --test;
        int32_t head = test;
        const auto isLoop = [&](int32_t p) {
            const uint8_t kind = list.Functions[size_t(p)]->Kind;
            return kind == fkCountedLoop || kind == fkConditionalLoop;
        };
        if (test > 0 && test != taken)
            while (head > 0 && !isLoop(head))
                --head;
        const bool found = test > 0 && test != taken && isLoop(head);
        const int32_t b = found ? head + list.Functions[size_t(head)]->BlockLength : -1;
        // a loop that ended before the jump would send it backwards
        if (!found || b < i) {
            log.Error(TQ2Error::COMP_06, {});
            return false;
        }
        taken = test;
        // Each loop block must be followed by its end-block function, which CONTINUE's distance
        // reaches.
        if (b + 1 >= n || !IsKeyword(list, size_t(b + 1), kwDUMMYENDBLOCK)) {
            log.Error(TQ2Error::COMP_XX_Flow, {}, "an expected dummy function is missing");
            return false;
        }
        f.BlockLength = IsKeyword(list, size_t(i), kwBREAK) ? b - i + 2 : b - i + 1;
    }
    return true;
}

} // namespace

bool LinkScript(const TScriptLayer& pool, TEngineLog& log, TRuntime& runtime) {
    // Success means this link added no error, whatever was logged before.
    const int errorsBefore = log.ErrorCount();
    try {
        // Cleared first, so a failed link leaves no part of an earlier run's tables mixed with new
        // ones.
        runtime.Clear();
        TLinker linker(pool, log, runtime);
        linker.BuildTables();
        linker.LoadPlugins();
        for (const auto& layer : pool.ObjectLayers)
            linker.LinkLayer(*layer);
        bool flowOk = true;
        for (auto& subs : runtime.Lists)
            for (auto& list : subs)
                flowOk = SetFlowValues(list, log) && flowOk;
        (void)flowOk;
    } catch (const TLinkStop&) {
        return false;
    } catch (const std::exception&) {
        // Other exceptions, such as out-of-range indexes, end the link with a general error that
        // has no position.
        log.Error(TQ2Error::COMP_XX_Link, {});
        return false;
    }
    return log.ErrorCount() == errorsBefore;
}

} // namespace octaro::script
