// What the runtime inspector shows of a linked script, and how it patches an item: plain trees
// and texts over the run-time tables, which the dialog only displays.
#pragma once

#include "RuntimeTables.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace octaro {

enum class TInspectorNodeKind : uint8_t {
    Object,
    Sub,
    Function,
    Argument,
    Reference, // an argument's data or index entry
    Item,      // a data table entry
    Detail,
};

struct TInspectorNode {
    TInspectorNodeKind Kind = TInspectorNodeKind::Detail;
    std::string Text;
    int32_t Tag = 0;
    // the data table entry a reference or item node stands for
    const script::TData* Entry = nullptr;
    std::vector<TInspectorNode> Children;
};

// Past this many data table entries an array shows its first two elements only.
inline constexpr size_t WholeArraysUpTo = 2000;

// Objects, their subs and the functions of each list, a test's or loop's block under its head,
// each function with its arguments and the two entries every argument refers to.
std::vector<TInspectorNode> FunctionStackNodes(const script::TRuntime& runtime);
// One node per data table entry with its value's address and its structure-and-type word.
std::vector<TInspectorNode> DataNodes(const script::TRuntime& runtime);

// where the item's value lies: its script address, or a STRING item's slot of the string pool
std::string ValueAddressText(const script::TRuntime& runtime, const script::TData& item);
// the function object's class, block length and kind, one per line
std::string FunctionInfo(const script::TFunction& function);
// "Structure and Type: " and the item's structure and type names
std::string ItemInfo(const script::TData& item);
// The current value as the user edits it: a pointer names the entry it is assigned to. An item
// whose target went away shows nothing, its storage is never read.
std::string ItemValue(const script::TRuntime& runtime, size_t index);

// Writes `text`, read by the item's type, into entry `index`; a pointer takes the place of the
// entry `text` names. False when the text was refused and nothing changed.
bool PatchItem(script::TRuntime& runtime, size_t index, const std::string& text);

} // namespace octaro
