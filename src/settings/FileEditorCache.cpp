#include "FileEditorCache.h"

#include "persistence/EditorCacheKey.h"
#include "persistence/WholeFile.h"

#include <QDir>
#include <QFile>

namespace octaro {

QString TFileEditorCache::EntryPath(const QString& fileName) const {
    // the bytes the file was opened by, so that each spelling keeps its own entry
    const QByteArray bytes = QFile::encodeName(fileName);
    return FFolder + "/" +
           QString::fromStdString(EditorCacheKey({bytes.constData(), size_t(bytes.size())}));
}

bool TFileEditorCache::HasCachedView(const QString& fileName) {
    return QFile::exists(EntryPath(fileName));
}

void TFileEditorCache::LoadCachedView(const QString& fileName, QByteArray& viewState) {
    QFile entry(EntryPath(fileName));
    if (entry.open(QIODevice::ReadOnly)) viewState = entry.readAll();
}

QString TFileEditorCache::SaveCachedView(const QString& fileName, const QByteArray& viewState) {
    // one level only: a missing data folder is not ours to make
    if (!QDir(FFolder).exists() && !QDir().mkdir(FFolder))
        return "Cannot create folder \"" + FFolder + "\"";
    const QString path = EntryPath(fileName);
    QString error;
    if (!WriteWholeFile(path, viewState, &error))
        return "Cannot create file \"" + path + "\". " + error;
    return {};
}

void TFileEditorCache::ClearCachedViews() {
    const QStringList entries = QDir(FFolder).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString& name : entries)
        if (!QFile::remove(FFolder + "/" + name)) return;
}

} // namespace octaro
