/*
 * Answers the painter's queries by position: Read and IsChanged pass straight to the stream, and
 * BookmarksAt scans the bookmark list.
 */
#include "HexRowSource.h"

#include "Bookmarks.h"
#include "StateStream.h"

namespace octaro {

int64_t THexDocumentRows::Read(int64_t pos, uint8_t* buffer, int64_t count) {
    return FStream.ReadAt(pos, buffer, count);
}

bool THexDocumentRows::IsChanged(int64_t pos) const {
    return FStream.IsChanged(pos);
}

int THexDocumentRows::BookmarksAt(int64_t pos) const {
    int covering = 0;
    // Every bookmark is checked for each position; one covers pos when Start ≤ pos ≤ Stop, both
    // ends included.
    for (int b = 0; b < FBookmarks.Count(); ++b)
        covering += FBookmarks.Item(b)->Start() <= pos && pos <= FBookmarks.Item(b)->Stop();
    return covering;
}

} // namespace octaro
