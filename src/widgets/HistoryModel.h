// The change journal of the focused document as grid rows: row i is record i of the undo list,
// row 0 the newest. A row's texts are made when the grid asks for them, so a refresh costs the
// same for a journal of a hundred records as for one of a hundred thousand.
#pragma once

#include <QAbstractTableModel>
#include <functional>

namespace octaro {

class TStateStream;
struct TChangeRecord;

class THistoryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn { ColDescription, ColOffset, ColCount, ColData, ColumnCount };

    // `document`: the focused editor's document, null without one.
    explicit THistoryModel(std::function<TStateStream*()> document, QObject* parent = nullptr);

    // Takes the journal's row count as it is now; without a document, no rows.
    void Refresh();
    void Clear();

    static QString KindText(const TChangeRecord& record);
    static QString PreviewText(const TChangeRecord& record);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString CellText(const TChangeRecord& record, int column) const;

    std::function<TStateStream*()> FDocument;
    int FRows = 0;
};

} // namespace octaro
