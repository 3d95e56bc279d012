/*
 * Lookups by bookmark number: Find scans in order, so DeleteFirst removes only the earliest item
 * with that number.
 */
#include "Bookmarks.h"

namespace octaro {

TBookmark* TBookmarks::Find(int bookmarkIndex) const {
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->BookmarkIndex() == bookmarkIndex) return Item(i);
    return nullptr;
}

bool TBookmarks::DeleteFirst(int bookmarkIndex) {
    TBookmark* item = Find(bookmarkIndex);
    if (item) Delete(item->Index());
    return item != nullptr;
}

} // namespace octaro
