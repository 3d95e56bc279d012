// The file names of one folder, read a batch per turn of the event loop so that a folder of
// a hundred thousand files never holds the window up. Dragging an entry carries its full path.
#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QTimer>
#include <memory>

namespace octaro {

class TFolderReader;

class TFileNameModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit TFileNameModel(QObject* parent = nullptr);
    ~TFileNameModel() override;

    // Empties the list and starts listing `folder`; an empty path leaves it empty.
    void SetFolder(const QString& folder);
    QString FullPath(int row) const;
    bool Listing() const { return FReader != nullptr; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    static constexpr size_t kBatch = 2000;

private:
    void ReadBatch();

    QString FFolder;
    QStringList FNames;
    std::unique_ptr<TFolderReader> FReader;
    QTimer FTimer;
};

} // namespace octaro
