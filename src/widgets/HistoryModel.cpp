/*
 * Presents the focused document's undo list as a four-column table whose cell texts are built only
 * when a view asks. Refresh and Clear reset the model with a new row count; data then looks the
 * document up again through the stored callback and reads the record live, so rows may outlast the
 * journal between refreshes.
 */
#include "HistoryModel.h"

#include "StateStream.h"
#include "Translate.h"

namespace octaro {

namespace {

QString Hex(uint64_t value, int digits) {
    // Upper-case, zero-padded to `digits`: 255 with two digits is "FF".
    return QString("%1").arg(value, digits, 16, QChar('0')).toUpper();
}

// The first `count` bytes of `data` as a little-endian number.
uint64_t LittleEndian(const uint8_t* data, int count) {
    uint64_t value = 0;
    // The last byte is shifted in first, so bytes 34 12 give 0x1234.
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | data[i];
    return value;
}

} // namespace

THistoryModel::THistoryModel(std::function<TStateStream*()> document, QObject* parent)
    : QAbstractTableModel(parent), FDocument(std::move(document)) {}

void THistoryModel::Refresh() {
    // The reset brackets let attached views drop every row they cached before the new count is
    // read.
    beginResetModel();
    TStateStream* document = FDocument();
    FRows = document ? document->UndoList().Count() : 0;
    endResetModel();
}

void THistoryModel::Clear() {
    beginResetModel();
    FRows = 0;
    endResetModel();
}

// A record keeps the state before its change: the label names the change it takes back.
QString THistoryModel::KindText(const TChangeRecord& record) {
    switch (record.Kind) {
    case ckOverwrite:
        return Tr("overwritten a block");
    case ckInsert:
        return Tr("deleted a block");
    case ckDelete:
        return Tr("inserted a block");
    case ckCursor:
        return Tr("cursor position changed");
    }
    // A kind outside the four cases gets an empty label.
    return {};
}

QString THistoryModel::PreviewText(const TChangeRecord& record) {
    const uint8_t* data = record.Data.get();
    if (record.Count <= 0 || !data) return {};
    // Up to four bytes show as one little-endian number, two digits each; longer data shows only
    // its first and last byte, as "AB...CD".
    if (record.Count <= 4) return Hex(LittleEndian(data, record.Count), 2 * record.Count);
    return Hex(data[0], 2) + "..." + Hex(data[record.Count - 1], 2);
}

QString THistoryModel::CellText(const TChangeRecord& record, int column) const {
    switch (column) {
    case ColDescription:
        return KindText(record);
    case ColOffset:
        // Sixteen digits cover any 64-bit position.
        return "0x" + Hex(uint64_t(record.Position), 16);
    case ColCount:
        return QString::number(record.Count) + " byte(s)";
    case ColData:
        return PreviewText(record);
    default:
        return {};
    }
}

int THistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FRows;
}

int THistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant THistoryModel::data(const QModelIndex& index, int role) const {
    // The status tip repeats the display text.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::StatusTipRole)) return {};
    // the journal may have moved on since the last refresh: rows it no longer holds are empty
    TStateStream* document = FDocument();
    if (!document || index.row() >= document->UndoList().Count()) return {};
    return CellText(document->UndoList()[index.row()], index.column());
}

QVariant THistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    static const char* const kHeaders[] = {"change kind", "change position", "byte size",
                                           "data preview"};
    static const char* const kHints[] = {"", "", "byte size of the saved data",
                                         "preview of the saved data"};
    // tr runs on every call, so the headers follow the current translation.
    if (role == Qt::DisplayRole) return tr(kHeaders[section]);
    if (role == Qt::StatusTipRole) return tr(kHints[section]);
    return {};
}

} // namespace octaro
