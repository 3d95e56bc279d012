/*
 * Provides a flat list model of the file names in one folder, filled in steps. SetFolder resets
 * the list and opens a TFolderReader, reads the first batch at once, then leaves a zero-interval
 * timer to call ReadBatch on later turns of the event loop. Each call appends up to kBatch names,
 * and the reader is dropped once it reports nothing more. FFolder and FNames are read by FullPath,
 * data and mimeData, and dragging an entry exports its full path.
 */
#include "FileNameModel.h"

#include "platform/FileDetails.h"

#include <QMimeData>
#include <QUrl>

namespace octaro {

TFileNameModel::TFileNameModel(QObject* parent) : QAbstractListModel(parent) {
    // A zero interval makes the timer fire on each turn of the event loop once pending events are
    // handled, so reading goes on between repaints and input.
    FTimer.setInterval(0);
    connect(&FTimer, &QTimer::timeout, this, &TFileNameModel::ReadBatch);
}

TFileNameModel::~TFileNameModel() = default;

void TFileNameModel::SetFolder(const QString& folder) {
    // The timer is stopped before the reader is replaced, so no queued batch reads from the old
    // folder.
    FTimer.stop();
    beginResetModel();
    FNames.clear();
    FFolder = folder;
    FReader.reset();
    if (!folder.isEmpty())
        FReader = std::make_unique<TFolderReader>(folder.toStdString(), TFolderReader::Files);
    endResetModel();
    if (FReader) {
        ReadBatch(); // the first names at once, the rest beside the event loop
        // ReadBatch drops the reader once a folder is fully read. A folder that fits in one batch
        // therefore never starts the timer.
        if (FReader) FTimer.start();
    }
}

void TFileNameModel::ReadBatch() {
    std::vector<std::string> names;
    // The boolean result decides whether the timer keeps running. Names found are appended even on
    // the last call.
    const bool more = FReader->Next(names, kBatch);
    if (!names.empty()) {
        // The new rows follow the existing ones: with 2000 names already listed and 500 new, rows
        // 2000 to 2499 are inserted.
        beginInsertRows({}, int(FNames.size()), int(FNames.size() + names.size()) - 1);
        for (const std::string& name : names)
            FNames << QString::fromStdString(name);
        endInsertRows();
    }
    if (more) return;
    FTimer.stop();
    FReader.reset();
}

QString TFileNameModel::FullPath(int row) const {
    // An out-of-range row gives an empty string instead of an index error.
    if (row < 0 || row >= FNames.size()) return {};
    // A separator is added only when the folder lacks one: "/tmp" and "a" give "/tmp/a", and "/"
    // and "a" give "/a".
    return FFolder.endsWith('/') ? FFolder + FNames[row] : FFolder + '/' + FNames[row];
}

int TFileNameModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(FNames.size());
}

QVariant TFileNameModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= FNames.size()) return {};
    if (role == Qt::DisplayRole) return FNames[index.row()];
    if (role == Qt::StatusTipRole) return FullPath(index.row());
    return {};
}

Qt::ItemFlags TFileNameModel::flags(const QModelIndex& index) const {
    // Only real entries can be dragged. The invalid root index, which stands for the empty area of
    // the view, is not draggable.
    return QAbstractListModel::flags(index) |
           (index.isValid() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
}

QStringList TFileNameModel::mimeTypes() const {
    return {"text/uri-list", "text/plain"};
}

QMimeData* TFileNameModel::mimeData(const QModelIndexList& indexes) const {
    // Only the first selected entry is carried. The path goes both as a file URL for file targets
    // and as plain text. The returned object belongs to the caller, as Qt's drag handling expects.
    if (indexes.isEmpty()) return nullptr;
    auto* mime = new QMimeData;
    const QString path = FullPath(indexes.first().row());
    mime->setUrls({QUrl::fromLocalFile(path)});
    mime->setText(path);
    return mime;
}

} // namespace octaro
