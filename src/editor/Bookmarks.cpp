#include "Bookmarks.h"

namespace octaro {

TBookmark* TBookmarks::Add() {
    auto* item = new TBookmark(this);
    FItems.push_back(item);
    return item;
}

void TBookmarks::Delete(int i) {
    delete FItems.takeAt(i);
}

void TBookmarks::Clear() {
    qDeleteAll(FItems);
    FItems.clear();
}

void TBookmarks::Assign(const TBookmarks& other) {
    if (&other == this) return;
    Clear();
    for (const TBookmark* source : other.FItems) {
        TBookmark* item = Add();
        item->SetStart(source->Start());
        item->SetStop(source->Stop());
        item->SetComment(source->Comment());
        item->SetBookmarkIndex(source->BookmarkIndex());
    }
}

TBookmark* TBookmarks::Find(int bookmarkIndex) const {
    for (TBookmark* item : FItems)
        if (item->BookmarkIndex() == bookmarkIndex) return item;
    return nullptr;
}

} // namespace octaro
