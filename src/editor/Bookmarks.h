// Bookmarks: numbered, commented byte ranges of the document an editor shows.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace octaro {

class TBookmark : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 Start READ Start WRITE SetStart)
    Q_PROPERTY(qint64 Stop READ Stop WRITE SetStop)
    Q_PROPERTY(QString Comment READ Comment WRITE SetComment)
    Q_PROPERTY(int BookmarkIndex READ BookmarkIndex WRITE SetBookmarkIndex)

public:
    using QObject::QObject;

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

class TBookmarks : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    int Count() const { return int(FItems.size()); }
    TBookmark* Item(int i) const { return FItems[i]; }
    TBookmark* Add();
    void Delete(int i);
    void Clear();
    void Assign(const TBookmarks& other);
    // The first bookmark with that number; several may share it.
    TBookmark* Find(int bookmarkIndex) const;

private:
    QList<TBookmark*> FItems;
};

} // namespace octaro
