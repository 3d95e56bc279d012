/*
 * Keeps an ordered list of strings capped at FMaxCount and emits Changed when it is modified.
 * Accepts filters every entry added. TFileMRUList accepts only existing files that are not
 * directories. Lists load from and save to UTF-8 text, one entry per line.
 */
#include "MRUList.h"

#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace octaro {

void TMRUList::SetMaxCount(int count) {
    // A negative count is treated as 0; Changed fires only if entries were actually dropped.
    FMaxCount = std::max(count, 0);
    if (Trim()) emit Changed();
}

int TMRUList::Add(const QString& entry) {
    if (!Accepts(entry)) return -1;
    const int index = Count();
    FStrings.append(entry);
    Trim();
    emit Changed();
    return index;
}

void TMRUList::Insert(int index, const QString& entry) {
    if (!Accepts(entry)) return;
    // Out-of-range indexes are clamped, so any index inserts somewhere between the front and the
    // end.
    FStrings.insert(std::clamp(index, 0, Count()), entry);
    Trim();
    emit Changed();
}

void TMRUList::Clear() {
    if (FStrings.isEmpty()) return;
    FStrings.clear();
    emit Changed();
}

// Cuts from the end, keeping the first FMaxCount entries.
bool TMRUList::Trim() {
    if (Count() <= FMaxCount) return false;
    FStrings.erase(FStrings.begin() + FMaxCount, FStrings.end());
    return true;
}

bool TMRUList::LoadFromFile(const QString& fileName, QString* error) {
    QFile file(fileName);
    // A missing file is not an error, and the list is left as it was.
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QRegularExpression("\r\n|\r|\n"));
    // the line break that ends the last line starts no entry
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    {
        // one change for the whole file, not one per line
        const QSignalBlocker quiet(this);
        FStrings.clear();
        for (const QString& line : lines)
            Add(line);
    }
    emit Changed();
    return true;
}

bool TMRUList::SaveToFile(const QString& fileName, QString* error) const {
    QByteArray text;
    for (const QString& entry : FStrings)
        text += entry.toUtf8() + "\r\n";
    return WriteWholeFile(fileName, text, error);
}

bool TFileMRUList::Accepts(const QString& entry) const {
    const QFileInfo file(entry);
    // The derived checks run first, and the base Accepts is asked last.
    return !entry.isEmpty() && file.exists() && !file.isDir() && TMRUList::Accepts(entry);
}

} // namespace octaro
