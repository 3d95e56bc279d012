/*
 * Keeps collection items in a vector of owning pointers. Add creates each item through the
 * descendant's CreateItem and sets the item's back pointer; Index finds the item's position by a
 * linear search from that pointer. Assign rebuilds the list by copying stored properties into
 * freshly made items.
 */
#include "Collection.h"

#include "AssignProperties.h"

#include <stdexcept>
#include <string>

namespace octaro {

int TCollectionItem::Index() const {
    if (!FCollection) return -1;
    // A linear scan, so each call costs O(Count).
    for (int i = 0; i < FCollection->Count(); ++i)
        if (FCollection->Item(i) == this) return i;
    return -1;
}

TCollection::TCollection(QObject* parent) : QObject(parent) {}

TCollection::~TCollection() = default;

TCollectionItem* TCollection::Item(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("Collection index " + std::to_string(index) + " out of bounds (" +
                                std::to_string(Count()) + " items)");
    return FItems[size_t(index)].get();
}

TCollectionItem* TCollection::Add() {
    std::unique_ptr<TCollectionItem> item = CreateItem();
    // The back pointer is set before the item is stored, so Index and Collection work on it at
    // once.
    item->FCollection = this;
    FItems.push_back(std::move(item));
    return FItems.back().get();
}

void TCollection::Delete(int index) {
    // Item throws std::out_of_range first; erasing then destroys the item with its unique_ptr.
    Item(index); // bounds check
    FItems.erase(FItems.begin() + index);
}

void TCollection::Clear() {
    FItems.clear();
}

void TCollection::Assign(const TCollection& source) {
    // Without this guard, Clear would destroy the source's items before they are copied.
    if (&source == this) return;
    Clear();
    for (const auto& item : source.FItems)
        AssignProperties(*item, *Add());
}

} // namespace octaro
