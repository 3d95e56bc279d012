// The STRINGLIST families. An index outside the list stops the run with the list-index fault.
#include "FamilyRegistry.h"
#include "HandleFunctions.h"
#include "RuntimeFunction.h"
#include "StringLists.h"
#include "TypeAccess.h"

#include <algorithm>
#include <array>

namespace octaro::script {

namespace {

// The first argument is always the list's SINT32 handle.
TStringList& ListOf(TRuntime& runtime, const TArgRef& handle) {
    return runtime.Handles.List(Get<tcSINT32>(handle));
}

// The item at a script index of type I; the index as a 32-bit number in the fault.
template <uint8_t I>
size_t CheckedIndex(const TStringList& list, const TArgRef& index) {
    // Widening to int64 keeps a large UINT32 index positive, so it fails the upper bound. For
    // example, UINT32 4294967295 fails, and the message shows int32_t of it, -1.
    const int64_t i = int64_t(Get<I>(index));
    if (i < 0 || i >= int64_t(list.size()))
        ThrowFault(("List index out of bounds (" + std::to_string(int32_t(i)) + ")").c_str());
    return size_t(i);
}

// Each action shares one class; Execute picks the branch at compile time.
enum TListAction { laAdd, laClear, laSort, laCount, laDelete, laFind };

// Clear and Sort take only the handle, Find takes handle, string and destination, and the others
// take the handle plus one argument.
constexpr uint8_t ArgumentsOf(TListAction action) {
    return action == laClear || action == laSort ? 1 : action == laFind ? 3 : 2;
}

template <TListAction Action>
class TStringListAction final : public TRuntimeFunction {
public:
    TStringListAction() : TRuntimeFunction(fkPlain, ArgumentsOf(Action)) {}
    void Execute() override {
        TStringList& list = ListOf(*Runtime, Args[0]);
        if constexpr (Action == laAdd)
            list.push_back(StringAt<tcSTRING>(Args[1]));
        else if constexpr (Action == laClear)
            list.clear();
        else if constexpr (Action == laSort)
            SortList(list);
        else if constexpr (Action == laCount)
            Put<tcSINT32>(Args[1], int32_t(list.size()));
        else if constexpr (Action == laDelete)
            list.erase(list.begin() + std::ptrdiff_t(CheckedIndex<tcSINT32>(list, Args[1])));
        else
            Put<tcSINT32>(Args[2], FindInList(list, StringAt<tcSTRING>(Args[1])));
    }
};

template <uint8_t I, bool Set>
class TStringListItem final : public TRuntimeFunction {
public:
    TStringListItem() : TRuntimeFunction(fkPlain, 3) {}
    void Execute() override {
        TStringList& list = ListOf(*Runtime, Args[0]);
        // The check runs before the element is reached. The reference stays valid because neither
        // branch changes the list's size.
        std::string& item = list[CheckedIndex<I>(list, Args[1])];
        if constexpr (Set)
            item = StringAt<tcSTRING>(Args[2]);
        else
            StringAt<tcSTRING>(Args[2]) = item;
    }
};

// The list's lines go to the stream at its position; loading reads from there to the end.
template <bool Saving>
class TStringListStream final : public TRuntimeFunction {
public:
    TStringListStream() : TRuntimeFunction(fkPlain, 2) {}
    void Execute() override {
        TStringList& list = ListOf(*Runtime, Args[0]);
        TMemoryStream& stream = Runtime->Handles.Stream(Get<tcSINT32>(Args[1]));
        if constexpr (Saving) {
            // The text is written at the stream's current position, and Write moves that position
            // on.
            const std::string text = ListText(list);
            stream.Write(text.data(), text.size());
        } else {
            // The bytes from Position to the end are read. A position past the end gives zero
            // rather than a negative size.
            std::string text(size_t(std::max<int64_t>(stream.Size() - stream.Position, 0)), '\0');
            stream.Read(text.data(), text.size());
            // The loaded lines replace the whole list rather than being appended.
            list = TextLines(text);
        }
    }
};

} // namespace

void RegisterStringLists(TFamilyRegistry& r) {
    r.Add(kwSTRINGLISTCREATE, "5", "TStringListCreate",
          &Make<THandleCreate<TStringList, &TScriptHandles::Lists>>);
    r.Add(kwSTRINGLISTCLOSE, "5", "TStringListClose",
          &Make<THandleFree<TStringList, &TScriptHandles::Lists>>);
    r.Add(kwSTRINGLISTADD, "58", "TStringListAdd", &Make<TStringListAction<laAdd>>);
    r.Add(kwSTRINGLISTCLEAR, "5", "TStringListClear", &Make<TStringListAction<laClear>>);
    r.Add(kwSTRINGLISTSORT, "5", "TStringListSort", &Make<TStringListAction<laSort>>);
    r.Add(kwSTRINGLISTITEMCOUNT, "55", "TStringListItemCount", &Make<TStringListAction<laCount>>);
    r.Add(kwSTRINGLISTDELETE, "55", "TStringListDelete", &Make<TStringListAction<laDelete>>);
    r.Add(kwSTRINGLISTFIND, "585", "TStringListFind", &Make<TStringListAction<laFind>>);
    // The index may be UINT8, UINT16, UINT32 or SINT32; the handle is SINT32 and the item is a
    // STRING in both tables.
    static constexpr auto gets = MemberTable<4>([](auto i) {
        constexpr uint8_t index = std::array<uint8_t, 4>{tcUINT8, tcUINT16, tcUINT32, tcSINT32}[i];
        return Member<TStringListItem<index, false>, tcSINT32, index, tcSTRING>();
    });
    static constexpr auto sets = MemberTable<4>([](auto i) {
        constexpr uint8_t index = std::array<uint8_t, 4>{tcUINT8, tcUINT16, tcUINT32, tcSINT32}[i];
        return Member<TStringListItem<index, true>, tcSINT32, index, tcSTRING>();
    });
    r.AddTable(kwSTRINGLISTITEMGET, "TStringListItemGet", gets);
    r.AddTable(kwSTRINGLISTITEMSET, "TStringListItemSet", sets);
    // The list handle comes first and the stream handle second.
    r.Add(kwSTRINGLISTSTREAMSAVE, "55", "TStringListSaveToStream", &Make<TStringListStream<true>>);
    r.Add(kwSTRINGLISTSTREAMLOAD, "55", "TStringListLoadFromStream",
          &Make<TStringListStream<false>>);
}

} // namespace octaro::script
