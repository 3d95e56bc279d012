#include "RunPreparation.h"

#include "library/RuntimeFunction.h"

#include <algorithm>
#include <unordered_set>

namespace octaro::script {

namespace {

// Pointer items, and any item a function re-targets while the script runs, may move; every
// other item stays put.
using TMovingItems = std::unordered_set<const TData*>;

bool StaysPut(const TData* d, const TMovingItems& moving) {
    return d && d->Address && StructureOf(d->StructType) != stPOINTER && d->Lo <= d->Address &&
           d->Address <= d->Hi && !moving.contains(d);
}

TMovingItems MovingItems(const TRuntime& runtime) {
    TMovingItems moving;
    for (const auto& subs : runtime.Lists)
        for (const TCodeList& list : subs)
            for (const auto& f : list.Functions)
                if (dynamic_cast<const TRetargetFunction*>(f.get()) && !f->Args.empty())
                    moving.insert(f->Args.back().Data);
    return moving;
}

// The widest access an argument of this item sees: its own element, or the four bytes of a
// reference or count read through any argument. The fast paths refuse anything the checked path
// would refuse.
size_t WidestAccess(const TData& d) {
    const uint8_t type = TypeOf(d.StructType);
    return type == tcSTRING ? sizeof(std::string) : std::max<size_t>(size_t(StorageSize(type)), 4);
}

// An item indexed by SCRIPT.ZERO, which nothing writes, has one place for the whole run.
void SetFastPaths(TArgRef& a, const TData& zero, const TMovingItems& moving) {
    a.Fixed = nullptr;
    a.IndexAt = nullptr;
    if (!StaysPut(a.Data, moving) || !StaysPut(a.Index, moving)) return;
    const TData& d = *a.Data;
    if (size_t(d.Hi - d.Lo) < WidestAccess(d)) return;
    if (a.Index == &zero) {
        if (size_t(d.Hi - d.Address) >= WidestAccess(d)) a.Fixed = d.Address;
        return;
    }
    a.IndexAt = a.Index->Address;
    a.BlockLo = d.Lo;
    a.BlockWidth = uintptr_t(d.Hi - d.Lo);
    a.ArrayOffset = d.Address - d.Lo;
}

bool IsLoop(const TFunction& f) {
    return f.Kind == fkCountedLoop || f.Kind == fkConditionalLoop;
}

void MarkSimpleBlock(TCodeList& list, size_t head) {
    TFunction& loop = *list.Functions[head];
    const size_t last = head + size_t(std::max(loop.BlockLength, 0));
    if (last >= list.Functions.size()) return;
    const auto first = list.Functions.begin() + std::ptrdiff_t(head) + 1;
    const auto end = list.Functions.begin() + std::ptrdiff_t(last) + 1;
    loop.PlainBlock = std::all_of(first, end, [](const auto& f) { return f->Kind == fkPlain; });
    loop.SimpleBlock = std::all_of(first, end, [](const auto& f) { return f->Kind <= fkTest; });
}

} // namespace

void PrepareRun(TRuntime& runtime) {
    if (runtime.DataTable.empty()) return;
    const TData& zero = runtime.DataTable[0];
    const TMovingItems moving = MovingItems(runtime);
    for (auto& subs : runtime.Lists)
        for (TCodeList& list : subs)
            for (size_t p = 0; p < list.Functions.size(); ++p) {
                TFunction& f = *list.Functions[p];
                for (TArgRef& a : f.Args)
                    SetFastPaths(a, zero, moving);
                if (IsLoop(f)) MarkSimpleBlock(list, p);
                if (auto* r = dynamic_cast<TRuntimeFunction*>(&f)) r->Runtime = &runtime;
            }
}

} // namespace octaro::script
