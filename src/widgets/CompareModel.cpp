/*
 * A flat table model over the differences that CompareDocuments writes into FResults, one row per
 * difference, giving its offset and each document's byte there. Only offsets are stored, and bytes
 * are read from the two documents each time a cell is asked for, so FFirst and FSecond must stay
 * valid until Clear or the next Compare. Both reset the model around their changes, so views drop
 * every row before the results change.
 */
#include "CompareModel.h"

#include "StateStream.h"

#include <climits>

namespace octaro {

void TCompareModel::Clear() {
    beginResetModel();
    FResults.Clear();
    FFirst = FSecond = nullptr;
    endResetModel();
}

void TCompareModel::Compare(TStateStream& first, TStateStream& second, TCompareRange range,
                            TCompareMode mode, const TCompareProgress& progress) {
    beginResetModel();
    FResults.Clear();
    FFirst = &first;
    FSecond = &second;
    // Runs the whole comparison inside the reset; progress is the caller's only view of it while
    // it runs.
    CompareDocuments(first, second, range, mode, FResults, progress);
    endResetModel();
}

int TCompareModel::rowCount(const QModelIndex& parent) const {
    // a grid counts its rows in an int: what lies beyond is not shown
    return parent.isValid() ? 0 : int(std::min<int64_t>(FResults.Count(), INT_MAX));
}

int TCompareModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString TCompareModel::ByteText(TStateStream* document, int64_t offset) const {
    uint8_t byte = 0;
    // a document shortened since the comparison has no byte there any more
    if (!document || document->ReadAt(offset, &byte, 1) != 1) return {};
    // A byte of value 10 shows as "0A".
    return QString("%1").arg(byte, 2, 16, QChar('0')).toUpper();
}

QVariant TCompareModel::data(const QModelIndex& index, int role) const {
    // The status tip gets the same text as the cell.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::StatusTipRole)) return {};
    const int64_t offset = FResults.OffsetOf(index.row());
    switch (index.column()) {
    case ColOffset:
        // An offset of 4096 shows as "0x00001000"; longer offsets keep all their digits.
        return "0x" + QString("%1").arg(offset, 8, 16, QChar('0')).toUpper();
    case ColValue1:
        return ByteText(FFirst, offset);
    case ColValue2:
        return ByteText(FSecond, offset);
    default:
        return {};
    }
}

QVariant TCompareModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const kHeaders[] = {"Offset", "value 1", "Value 2"};
    return section >= 0 && section < ColumnCount ? tr(kHeaders[section]) : QVariant();
}

} // namespace octaro
