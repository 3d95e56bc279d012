// The recent lists: opened file paths, searched texts, replacement texts. Each keeps its
// entries most recent first and lives from one run to the next in a text file of its own.
#pragma once

#include "RecentList.h"

#include <QObject>
#include <QStringList>

namespace octaro {

class TMRUList : public QObject, public TRecentList {
    Q_OBJECT

public:
    explicit TMRUList(QObject* parent = nullptr) : QObject(parent) {}

    const QStringList& Strings() const { return FStrings; }
    int Count() const { return int(FStrings.size()); }
    int MaxCount() const { return FMaxCount; }
    void SetMaxCount(int count);
    // Appends `entry` when it is accepted: its index, else -1.
    int Add(const QString& entry);
    // An entry already present stays where it is.
    void Insert(int index, const QString& entry) override;
    void Clear();

    // Nothing happens when the file does not exist. Otherwise the list takes the file's lines
    // as `Add` would (duplicates, refused entries and those beyond the limit are dropped);
    // false with `error` set when the file cannot be read, the list then stays as it was.
    bool LoadFromFile(const QString& fileName, QString* error = nullptr);
    // One line per entry, CR LF ended, in list order. The old file stays whole when the new
    // one cannot be written: false with `error` set.
    bool SaveToFile(const QString& fileName, QString* error = nullptr) const;

signals:
    void Changed();

protected:
    virtual bool Accepts(const QString& entry) const { return !FStrings.contains(entry); }

private:
    // true when an entry went
    bool Trim();

    QStringList FStrings;
    int FMaxCount = 10;
};

// Only names of existing files.
class TFileMRUList : public TMRUList {
    Q_OBJECT

public:
    using TMRUList::TMRUList;

protected:
    bool Accepts(const QString& entry) const override;
};

} // namespace octaro
