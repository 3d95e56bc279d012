// The comparator's results as grid rows: one row per reported position, made when the grid asks
// for it, with both documents' bytes read at that moment.
#pragma once

#include "DocumentCompare.h"

#include <QAbstractTableModel>

namespace octaro {

class TCompareModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn { ColOffset, ColValue1, ColValue2, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Empties the rows and forgets the documents.
    void Clear();
    // Runs the comparison; the rows show what it found, also when it was stopped.
    void Compare(TStateStream& first, TStateStream& second, TCompareRange range, TCompareMode mode,
                 const TCompareProgress& progress);
    // The position row `row` reports.
    int64_t OffsetOf(int row) const { return FResults.OffsetOf(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString ByteText(TStateStream* document, int64_t offset) const;

    TCompareResults FResults;
    TStateStream* FFirst = nullptr;
    TStateStream* FSecond = nullptr;
};

} // namespace octaro
