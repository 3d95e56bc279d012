// What a paint reads of a document, by position: its bytes and the marks on them.
#pragma once

#include <cstdint>

namespace octaro {

class TStateStream;
class TBookmarks;

class THexRowSource {
public:
    virtual ~THexRowSource() = default;
    // Up to `count` bytes at `pos`, without moving the document's position; the result is the
    // bytes read.
    virtual int64_t Read(int64_t pos, uint8_t* buffer, int64_t count) = 0;
    virtual bool IsChanged(int64_t pos) const = 0;
    // How many bookmarks cover `pos`: each one deepens the tint.
    virtual int BookmarksAt(int64_t pos) const = 0;
    virtual bool IsSelected(int64_t pos) const = 0;
};

// A document as an editor shows it: its stream, its bookmarks and the selection.
class THexDocumentRows : public THexRowSource {
public:
    THexDocumentRows(TStateStream& stream, const TBookmarks& bookmarks, int64_t selStart,
                     int64_t selCount)
        : FStream(stream), FBookmarks(bookmarks), FSelStart(selStart),
          FSelEnd(selStart + selCount) {}

    int64_t Read(int64_t pos, uint8_t* buffer, int64_t count) override;
    bool IsChanged(int64_t pos) const override;
    int BookmarksAt(int64_t pos) const override;
    bool IsSelected(int64_t pos) const override { return pos >= FSelStart && pos < FSelEnd; }

private:
    TStateStream& FStream;
    const TBookmarks& FBookmarks;
    int64_t FSelStart;
    int64_t FSelEnd;
};

} // namespace octaro
