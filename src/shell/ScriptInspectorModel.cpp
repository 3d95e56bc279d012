/*
 * Builds the inspector's trees and texts from the runtime tables, and writes patched values back
 * into them. FunctionStackNodes walks objects, then their subs, then each function list;
 * AddFunctions nests a test's or loop's block under its head, and AddArguments gives every
 * argument its two reference nodes. DataNodes makes one item per data table entry but keeps only
 * the start of each array in a long table. ItemValue and PatchItem read and write through an
 * entry's address only after Reachable accepts it, while pointers are shown and retargeted by
 * entry name. Node tags carry list and data table indices, which the dialog uses to find its way
 * back.
 */
#include "ScriptInspectorModel.h"

#include "ScriptText.h"
#include "library/TypeAccess.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace octaro {

using namespace octaro::script;

namespace {

using TNodes = std::vector<TInspectorNode>;

// "0x" and at least four hexadecimal digits
std::string Hex(uint64_t value) {
    char text[24];
    // %04 pads to at least four uppercase digits: 0x2A gives "0x002A", while 0x12345 stays
    // "0x12345".
    std::snprintf(text, sizeof text, "0x%04" PRIX64, value);
    return text;
}

std::string Address(const void* at) {
    return Hex(uint64_t(reinterpret_cast<uintptr_t>(at)));
}

TInspectorNode Node(TInspectorNodeKind kind, std::string text, int32_t tag = 0,
                    const TData* entry = nullptr) {
    TInspectorNode node;
    node.Kind = kind;
    node.Text = std::move(text);
    node.Tag = tag;
    node.Entry = entry;
    return node;
}

bool IsBlockHead(const TFunction& f) {
    return f.Kind == fkTest || f.Kind == fkCountedLoop || f.Kind == fkConditionalLoop;
}

void AddArguments(const TFunction& f, bool inBlock, TNodes& out) {
    const char* dataText = inBlock ? "Memory data address: " : "Memory data reference: ";
    const char* indexText = inBlock ? "Memory offset address: " : "Memory offset reference: ";
    // the call classes keep their parameters' entries behind the written arguments
    const size_t count = std::min(size_t(f.ArgCount), f.Args.size());
    for (size_t n = 0; n < count; ++n) {
        const TArgRef& a = f.Args[n];
        TInspectorNode argument =
            Node(TInspectorNodeKind::Argument, "argument" + std::to_string(n), int32_t(n));
        argument.Children.push_back(
            Node(TInspectorNodeKind::Reference, dataText + Address(a.Data), 0, a.Data));
        argument.Children.push_back(
            Node(TInspectorNodeKind::Reference, indexText + Address(a.Index), 0, a.Index));
        out.push_back(std::move(argument));
    }
}

// Functions first..last of a list; a test or loop takes the functions of its block with it.
void AddFunctions(const TFunctionList& list, int32_t first, int32_t last, bool inBlock,
                  TNodes& out) {
    // The loop moves k itself: after a block head it jumps past the block, so each block function
    // appears once, under its head. With a head at 3, BlockLength 2 and last 9, functions 4 and 5
    // nest under 3 and the next top-level function is 6. An empty list gives last -1, and nothing
    // is added.
    for (int32_t k = first; k <= last;) {
        const TFunction& f = *list[size_t(k)];
        TInspectorNode node = Node(TInspectorNodeKind::Function, "Fonction" + std::to_string(k), k);
        AddArguments(f, inBlock, node.Children);
        int32_t next = k + 1;
        if (IsBlockHead(f) && f.BlockLength > 0) {
            // The 64-bit sum cannot overflow, and the clamp stops a block that claims to run past
            // the list at its last function.
            const int32_t end = int32_t(std::min(int64_t(last), int64_t(k) + f.BlockLength));
            AddFunctions(list, k + 1, end, true, node.Children);
            next = end + 1;
        }
        out.push_back(std::move(node));
        k = next;
    }
}

// A STRING item holds a std::string object, and other types take their storage size; a size of 0
// makes Reachable refuse the item.
size_t ValueSize(const TData& d) {
    const uint8_t type = TypeOf(d.StructType);
    return type == tcSTRING ? sizeof(std::string) : size_t(StorageSize(type));
}

// An item the script re-targeted may have lost its target, or its string may have moved.
bool Reachable(const TData& d) {
    // A zero size or a null address fails before Reaches is asked.
    const size_t size = ValueSize(d);
    return size > 0 && d.Address && Reaches(d, size);
}

// A STRING item's slot of the string pool; -1 when it points at no slot.
int64_t PoolSlot(const TRuntime& runtime, const TData& d) {
    // The pool's element storage is treated as one byte range. An address inside it maps to the
    // byte offset divided by sizeof(std::string); with 32-byte strings, pool + 96 is slot 3.
    const auto* pool = reinterpret_cast<const uint8_t*>(runtime.Strings.data());
    const size_t width = runtime.Strings.size() * sizeof(std::string);
    if (!d.Address || d.Address < pool || size_t(d.Address - pool) >= width) return -1;
    return int64_t(size_t(d.Address - pool) / sizeof(std::string));
}

} // namespace

std::string ValueAddressText(const TRuntime& runtime, const TData& d) {
    // A non-string item's host address is turned into the script's own address; a STRING item
    // shows its pool slot or "none".
    if (TypeOf(d.StructType) != tcSTRING)
        return "Value address: " + Hex(runtime.ScriptAddress(d, d.Address));
    const int64_t slot = PoolSlot(runtime, d);
    return "Value index: " + (slot < 0 ? std::string("none") : Hex(uint64_t(slot)));
}

namespace {

bool EndsWithFirstIndex(const std::string& name) {
    // A length above 2 keeps a bare "_1" from matching; "tab_1" matches and "tab_10" does not.
    return name.size() > 2 && name.compare(name.size() - 2, 2, "_1") == 0;
}

// Each listed type is read at its own width through Load, and a float is written by to_chars. Any
// type not listed shows its first byte as an unsigned number.
std::string NumberText(const uint8_t* at, uint8_t type) {
    switch (type) {
    case tcSINT8:
        return std::to_string(Load<tcSINT8>(at));
    case tcUINT16:
        return std::to_string(Load<tcUINT16>(at));
    case tcSINT16:
        return std::to_string(Load<tcSINT16>(at));
    case tcUINT32:
        return std::to_string(Load<tcUINT32>(at));
    case tcSINT32:
        return std::to_string(Load<tcSINT32>(at));
    case tcFLOAT32: {
        char text[32];
        return std::string(text, std::to_chars(text, text + sizeof text, Load<tcFLOAT32>(at)).ptr);
    }
    case tcCHAR:
        return std::string(1, char(*at));
    default:
        return std::to_string(unsigned(*at));
    }
}

// The first entry other than `self` whose name is `name`, or none.
const TData* EntryNamed(const TRuntime& runtime, const TData& self, const std::string& name) {
    // The pointer itself is skipped, so it can never be retargeted at itself; the first match in
    // table order wins.
    for (const TData& d : runtime.DataTable)
        if (&d != &self && SameText(d.Name, name)) return &d;
    return nullptr;
}

// A pointer stays with its kind: a STRING pointer reaches pool slots only, any other one bytes.
bool Retarget(const TRuntime& runtime, TData& pointer, const std::string& name) {
    // Refused when no entry has the name, or when exactly one of the two is a STRING. Otherwise
    // the pointer takes the target's address, bounds and owner.
    const TData* target = EntryNamed(runtime, pointer, name);
    if (!target ||
        (TypeOf(target->StructType) == tcSTRING) != (TypeOf(pointer.StructType) == tcSTRING))
        return false;
    pointer.Retarget(target->Address, target->Lo, target->Hi, target->Owner);
    return true;
}

} // namespace

TNodes FunctionStackNodes(const TRuntime& runtime) {
    TNodes objects;
    // An object without subs gets no node, but the others keep their index i as tag, so tags still
    // index runtime.Lists. Sub 0 is shown as "Main", and a sub with no list gets no function
    // nodes.
    for (size_t i = 0; i < runtime.Objects.size(); ++i) {
        const auto& subs = runtime.Objects[i];
        if (subs.empty()) continue;
        TInspectorNode object =
            Node(TInspectorNodeKind::Object,
                 subs[0].ParentInstanceName + "." + subs[0].InstanceName, int32_t(i));
        for (size_t j = 0; j < subs.size(); ++j) {
            TInspectorNode sub =
                Node(TInspectorNodeKind::Sub, j == 0 ? "Main" : subs[j].InstanceName, int32_t(j));
            if (i < runtime.Lists.size() && j < runtime.Lists[i].size()) {
                const TFunctionList& list = runtime.Lists[i][j].Functions;
                AddFunctions(list, 0, int32_t(list.size()) - 1, false, sub.Children);
            }
            object.Children.push_back(std::move(sub));
        }
        objects.push_back(std::move(object));
    }
    return objects;
}

TNodes DataNodes(const TRuntime& runtime) {
    const auto& table = runtime.DataTable;
    // Whether to shorten is decided once, from the size of the whole table.
    const bool shorten = table.size() > WholeArraysUpTo;
    TNodes items;
    std::string hiddenElements; // the prefix of the array elements that get no node
    for (size_t i = 0; i < table.size(); ++i) {
        const TData& d = table[i];
        const bool element = IsArrayElement(d.StructType);
        // After a "_1" element sets the prefix, say "tab_", the following elements starting with
        // "tab_" get no node. The first entry that does not match clears the prefix, and entries
        // before the "_1" one are never hidden.
        if (!hiddenElements.empty() && element && d.Name.starts_with(hiddenElements)) continue;
        hiddenElements.clear();
        // The tag is the entry's data table index.
        TInspectorNode item = Node(TInspectorNodeKind::Item, d.Name, int32_t(i), &d);
        item.Children.push_back(Node(TInspectorNodeKind::Detail, ValueAddressText(runtime, d)));
        item.Children.push_back(
            Node(TInspectorNodeKind::Detail, "Value Structure + Type: " + Hex(d.StructType)));
        if (shorten && element && EndsWithFirstIndex(d.Name)) {
            item.Children.push_back(
                Node(TInspectorNodeKind::Detail, "full array entries cannot be displayed..."));
            hiddenElements = d.Name.substr(0, d.Name.size() - 1);
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::string FunctionInfo(const TFunction& function) {
    return "Internal class name: " + std::string(function.ClassName()) +
           "\nSub block length: " + std::to_string(function.BlockLength) +
           "\nFonction handler index: " + std::to_string(function.Kind);
}

std::string ItemInfo(const TData& item) {
    // The structure sits from bit 12 upward, so shifting by 12 gives the StructureNames index. A
    // structure past stPOINTER, or a type past tcSTRING, adds no name.
    const size_t s = StructureOf(item.StructType) >> 12, t = TypeOf(item.StructType);
    std::string text = "Structure and Type: ";
    // the window names the structures of data items and the value types only
    text += s <= (stPOINTER >> 12) ? StructureNames[s] : "";
    if (IsArrayElement(item.StructType)) text += " ARRAY";
    text += ' ';
    text += t <= tcSTRING ? TypeNames[t] : "";
    return text;
}

std::string ItemValue(const TRuntime& runtime, size_t index) {
    const TData& d = runtime.DataTable.at(index);
    // A pointer shows the name of the first other entry at the same address; a null or unmatched
    // pointer shows only "assigned to ".
    if (StructureOf(d.StructType) == stPOINTER) {
        std::string text = "assigned to ";
        if (!d.Address) return text;
        for (const TData& other : runtime.DataTable)
            if (&other != &d && other.Address == d.Address) return text + other.Name;
        return text;
    }
    if (!Reachable(d)) return {};
    const uint8_t type = TypeOf(d.StructType);
    // The address of a STRING item holds a std::string object, which is returned as it stands.
    if (type == tcSTRING) return *reinterpret_cast<const std::string*>(d.Address);
    return NumberText(d.Address, type);
}

bool PatchItem(TRuntime& runtime, size_t index, const std::string& text) {
    TData& d = runtime.DataTable.at(index);
    // Patching a pointer retargets it at the entry the text names, and nothing is written through
    // its address.
    if (StructureOf(d.StructType) == stPOINTER) return Retarget(runtime, d, text);
    if (!Reachable(d)) return false;
    const uint8_t type = TypeOf(d.StructType);
    if (type == tcSTRING) {
        runtime.SetStringItem(index, text);
    } else if (type == tcFLOAT32) {
        const auto value = ReadFloat(text);
        if (!value) return false;
        Save<tcFLOAT32>(d.Address, *value);
    } else if (type == tcCHAR) {
        // A CHAR takes the first byte of the already converted text, and empty text gives 0.
        runtime.SetIntegerItem(index, text.empty() ? 0 : uint8_t(text[0]));
    } else {
        const auto value = ReadInteger(text);
        if (!value) return false;
        runtime.SetIntegerItem(index, *value);
    }
    return true;
}

} // namespace octaro
