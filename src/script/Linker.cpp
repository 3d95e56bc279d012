#include "Linker.h"

#include "FlowFunctions.h"
#include "FunctionsRef.h"
#include "library/FamilyRegistry.h"

#include <array>
#include <cstdio>
#include <map>

namespace octaro::script {

namespace {

// a reference to a sub or object, written by the declarations
constexpr int32_t ReferenceWord = stCONST | tcSINT32;
constexpr size_t MaxArguments = 20;

// Ends the link at once; the message is already logged.
struct TLinkStop {};

struct TSlot {
    int32_t Data = -1;
    int32_t Index = -1;
};

class TLinker {
public:
    TLinker(const TScriptLayer& pool, TEngineLog& log, TRuntime& runtime)
        : FPool(pool), FLog(log), FRuntime(runtime) {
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
        uint8_t* memHi = memLo + numeric.size();
        auto* strLo = reinterpret_cast<uint8_t*>(FRuntime.Strings.data());
        auto* strHi = strLo + FRuntime.Strings.size() * sizeof(std::string);
        FRuntime.DataTable.resize(FPool.SharedItem.size());
        for (size_t i = 0; i < FPool.SharedItem.size(); ++i) {
            const TObjectLayerItem& item = FPool.SharedItem[i];
            if (item.IntegerField0 == 0) Stop(TQ2Error::COMP_05, {}, item.StringField0);
            TData& d = FRuntime.DataTable[i];
            d.StructType = uint16_t(item.IntegerField0);
            d.Name = item.StringField0;
            if (item.ItemKind == ikStringData) {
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

    void LinkLayer(const TObjectLayer& layer) {
        const size_t o = size_t(layer.ObjectIndex), s = size_t(layer.SubIndex);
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

    std::vector<TSlots> ArgumentsByFunction(const TObjectLayer& layer) const {
        std::vector<TSlots> args(size_t(layer.FunctionCount));
        for (const TObjectLayerItem& item : layer.ObjectItem) {
            if (item.ItemKind != ikFunctArg) continue;
            const size_t f = size_t(item.IntegerField0), n = size_t(item.IntegerField1);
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
        if (Word(subData) != ReferenceWord) return nullptr;
        const auto it = FLayers.find({object, *FPool.ReadInteger(subData)});
        return it == FLayers.end() ? nullptr : it->second;
    }

    const TObjectLayer* Callee(int keyword, const TObjectLayer& caller, const TSlots& slots) const {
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
        while (found < MaxArguments && slots[found].Data >= 0)
            ++found;
        if (found == MaxArguments) throw std::length_error("too many arguments");

        const size_t references = keyword == kwCALLSUB ? 1 : keyword == kwCALLOBJSUB ? 2 : 0;
        const TObjectLayer* callee = Callee(keyword, layer, slots);
        const size_t expected = callee ? size_t(callee->ArgumentCount) + references
                                       : FuncRefs[size_t(keyword)].ArgCount;
        if (found != expected) {
            char detail[64];
            std::snprintf(detail, sizeof detail, "count expected: %d - found %d", int(expected),
                          int(found));
            Stop(TQ2Error::COMP_03, item.Position, detail);
        }
        const auto type = [&](size_t n) {
            return n < found ? TypeOf(Word(slots[n].Data)) : uint8_t(0);
        };
        auto function = TFamilyRegistry::Instance().Create(keyword, {type(0), type(1), type(2)});
        if (!function) Stop(TQ2Error::COMP_04, item.Position, FuncRefs[size_t(keyword)].Name);

        function->BlockLength = item.IntegerField1;
        for (size_t n = 0; n < function->Args.size() && n < found; ++n)
            function->Args[n] = Ref(slots[n].Data, slots[n].Index);
        if (references > 0) BindParameters(*function, slots, found, references, callee, item);
        if (keyword == kwGOTO) function->BlockLength = int32_t(list.Functions.size()) + 1;
        list.Functions.push_back(std::move(function));
        list.Sites.push_back({FuncRefs[size_t(keyword)].Name, item.Position});
    }

    TArgRef Ref(int32_t data, int32_t index) {
        auto& table = FRuntime.DataTable;
        return {&table.at(size_t(data)), &table.at(size_t(index < 0 ? 0 : index))};
    }

    // Value argument i goes to the parameter entry n - references + i.
    void BindParameters(TFunction& f, const TSlots& slots, size_t n, size_t references,
                        const TObjectLayer* callee, const TObjectLayerItem& item) {
        auto& call = static_cast<TCall&>(f);
        f.ArgCount = uint8_t(n);
        f.Args.resize(2 * n - references);
        for (size_t i = 0; i < n; ++i)
            f.Args[i] = Ref(slots[i].Data, slots[i].Index);
        std::vector<const TObjectLayerItem*> params;
        if (callee)
            for (const TObjectLayerItem& p : callee->ObjectItem)
                if (p.ItemKind == ikSubParam) params.push_back(&p);
        for (size_t i = references; i < n; ++i) {
            const TObjectLayerItem& param = *params.at(i - references);
            const uint8_t argType = TypeOf(uint16_t(f.Args[i].Data->StructType));
            const TParamBinder binder = ChooseBinder(argType, uint16_t(param.IntegerField0));
            if (!binder) Stop(TQ2Error::COMP_04, item.Position, item.StringField0);
            call.Binders.push_back(binder);
            f.Args[n - references + i] = Ref(param.IntegerField1, 0);
        }
    }

    const TScriptLayer& FPool;
    TEngineLog& FLog;
    TRuntime& FRuntime;
    std::map<std::pair<int32_t, int32_t>, const TObjectLayer*> FLayers;
};

bool IsKeyword(const TCodeList& list, size_t p, int keyword) {
    return list.Sites[p].Keyword == FuncRefs[size_t(keyword)].Name;
}

// The distances of BREAK, CONTINUE and EXIT in one list; false after an error.
bool SetFlowValues(TCodeList& list, TEngineLog& log) {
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
        if (b + 1 >= n || !IsKeyword(list, size_t(b + 1), kwDUMMYENDBLOCK)) {
            log.Error(TQ2Error::COMP_XX_Flow, {}, "an expected dummy function is missing");
            return false;
        }
        f.BlockLength = IsKeyword(list, size_t(i), kwBREAK) ? b - i + 2 : b - i + 1;
    }
    return true;
}

} // namespace

bool LinkScript(const TScriptLayer& pool, TEngineLog& log, TRuntime& runtime,
                const std::string& plugDir) {
    const int errorsBefore = log.ErrorCount();
    try {
        runtime.Clear();
        TLinker linker(pool, log, runtime);
        linker.BuildTables();
        for (const auto& layer : pool.ObjectLayers)
            for (const TObjectLayerItem& item : layer->ObjectItem)
                if (item.ItemKind == ikPlugObj) {
                    // plug-in libraries are not loaded by this engine yet
                    log.Error(TQ2Error::COMP_00, item.Position, plugDir + "/" + item.StringField1);
                    return false;
                }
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
        log.Error(TQ2Error::COMP_XX_Link, {});
        return false;
    }
    return log.ErrorCount() == errorsBefore;
}

} // namespace octaro::script
