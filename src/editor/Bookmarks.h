// Bookmarks: numbered, commented byte ranges of the document an editor shows. They are a
// collection so that they travel with the editor's view state.
#pragma once

#include "persistence/Collection.h"

#include <QString>

namespace octaro {

class TBookmark : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(qint64 Start READ Start WRITE SetStart)
    Q_PROPERTY(qint64 Stop READ Stop WRITE SetStop)
    Q_PROPERTY(QString Comment READ Comment WRITE SetComment)
    Q_PROPERTY(int BookmarkIndex READ BookmarkIndex WRITE SetBookmarkIndex)

public:
    qint64 Start() const { return FStart; }
    void SetStart(qint64 start) { FStart = start; }
    // The last byte, inclusive: Start - 1 for a bookmark of no byte.
    qint64 Stop() const { return FStop; }
    void SetStop(qint64 stop) { FStop = stop; }
    QString Comment() const { return FComment; }
    void SetComment(const QString& comment) { FComment = comment; }
    int BookmarkIndex() const { return FBookmarkIndex; }
    void SetBookmarkIndex(int index) { FBookmarkIndex = index; }

private:
    qint64 FStart = 0;
    qint64 FStop = -1;
    QString FComment;
    int FBookmarkIndex = 0;
};

class TBookmarks : public TCollection {
    Q_OBJECT

public:
    using TCollection::TCollection;

    TBookmark* Item(int i) const { return static_cast<TBookmark*>(TCollection::Item(i)); }
    TBookmark* Add() { return static_cast<TBookmark*>(TCollection::Add()); }
    // The first bookmark with that number; several may share it.
    TBookmark* Find(int bookmarkIndex) const;
    // Removes the first bookmark with that number; false when there is none.
    bool DeleteFirst(int bookmarkIndex);

protected:
    std::unique_ptr<TCollectionItem> CreateItem() const override {
        return std::make_unique<TBookmark>();
    }
};

} // namespace octaro
