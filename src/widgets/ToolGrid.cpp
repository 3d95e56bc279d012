/*
 * A scroll area that paints its model's rows itself. The vertical scroll bar's value is the top
 * row and every row is kRowHeight pixels high, so painting, hit tests and scrolling all work from
 * TopRow and the row height alone. A QHeaderView sits in the top viewport margin that Relayout
 * reserves; its section positions give each cell's x span, and its offset follows the horizontal
 * bar. A model reset, a resize or a section resize reruns Relayout to recompute both bar ranges.
 * The selection is a single row index, set by clicks and keys through SelectRow, which also
 * scrolls that row into sight.
 */
#include "ToolGrid.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <algorithm>

namespace octaro {

TToolGrid::TToolGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    FHeader = new QHeaderView(Qt::Horizontal, this);
    FHeader->setObjectName("Header");
    FHeader->setHighlightSections(false);
    FHeader->setSectionsClickable(false);
    // A column width change alters the header's length, so the horizontal range has to be
    // recomputed and the cells repainted.
    connect(FHeader, &QHeaderView::sectionResized, this, [this] {
        Relayout();
        viewport()->update();
    });
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // One step is one row, because the vertical bar counts rows rather than pixels.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(20);
}

void TToolGrid::SetModel(QAbstractItemModel* model) {
    if (FModel) disconnect(FModel, nullptr, this, nullptr);
    FModel = model;
    // The header takes its sections from the same model, so column count and widths stay in step
    // with the cells painted.
    FHeader->setModel(model);
    // the tool models only ever reset: rows are counted anew, the selection goes
    connect(model, &QAbstractItemModel::modelReset, this, &TToolGrid::ModelReset);
    connect(model, &QAbstractItemModel::dataChanged, viewport(), qOverload<>(&QWidget::update));
    // Run at once, so a model that already has rows gets its scroll ranges and no stale selection.
    ModelReset();
}

void TToolGrid::SetColumnWidths(std::initializer_list<int> widths) {
    int column = 0;
    for (int width : widths)
        FHeader->resizeSection(column++, width);
}

int TToolGrid::RowCount() const {
    return FModel ? FModel->rowCount() : 0;
}

int TToolGrid::VisibleRows() const {
    // Counts only whole rows, with a minimum of one. A 50-pixel viewport holds 50 / 21 = 2 rows,
    // and a viewport shorter than one row still pages by one.
    return std::max(viewport()->height() / kRowHeight, 1);
}

int TToolGrid::TopRow() const {
    return verticalScrollBar()->value();
}

void TToolGrid::ModelReset() {
    FSelected = -1;
    Relayout();
    viewport()->update();
}

void TToolGrid::Relayout() {
    const int headerHeight = FHeader->sizeHint().height();
    // The header's height becomes the viewport's top margin, and the header is placed in that
    // margin just above the viewport.
    setViewportMargins(0, headerHeight, 0, 0);
    const QRect area = viewport()->geometry();
    FHeader->setGeometry(area.left(), area.top() - headerHeight, area.width(), headerHeight);
    // the vertical bar counts rows: its value is the top row
    verticalScrollBar()->setRange(0, std::max(RowCount() - VisibleRows(), 0));
    verticalScrollBar()->setPageStep(VisibleRows());
    // This range is in pixels: the total section width minus the viewport width. A 700-pixel
    // header in a 500-pixel viewport gives 0..200.
    horizontalScrollBar()->setRange(0, std::max(FHeader->length() - area.width(), 0));
    horizontalScrollBar()->setPageStep(area.width());
    // Setting the range may clamp the bar's value, so the header offset is read again afterwards
    // to keep the columns aligned.
    FHeader->setOffset(horizontalScrollBar()->value());
}

void TToolGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    Relayout();
}

// The deltas are ignored because painting reads both bars afresh; only the header offset and a
// repaint are needed.
void TToolGrid::scrollContentsBy(int, int) {
    FHeader->setOffset(horizontalScrollBar()->value());
    viewport()->update();
}

QRect TToolGrid::VisualRect(int row, int column) const {
    // The header's viewport position already includes the horizontal offset. The y is relative to
    // the top row: with top row 10, row 12 starts at 2 * 21 = 42.
    return QRect(FHeader->sectionViewportPosition(column), (row - TopRow()) * kRowHeight,
                 FHeader->sectionSize(column), kRowHeight);
}

int TToolGrid::RowAt(int y) const {
    // With top row 10, y = 50 gives row 12. A negative y, or a row past the count, gives -1.
    const int row = TopRow() + y / kRowHeight;
    return y >= 0 && row < RowCount() ? row : -1;
}

int TToolGrid::ColumnAt(int x) const {
    // Gives -1 when x lies outside every section.
    return FHeader->logicalIndexAt(x);
}

void TToolGrid::SelectRow(int row) {
    // Rows out of range, including -1 from RowAt, are ignored, so a click below the last row keeps
    // the current selection.
    if (row < 0 || row >= RowCount()) return;
    FSelected = row;
    ScrollTo(row);
    viewport()->update();
}

void TToolGrid::ScrollTo(int row) {
    const int top = TopRow();
    // The least scroll that shows the row: with top 10 and 10 visible rows, row 25 sets the value
    // to 16, which makes it the bottom row.
    if (row < top)
        verticalScrollBar()->setValue(row);
    else if (row >= top + VisibleRows())
        verticalScrollBar()->setValue(row - VisibleRows() + 1);
}

void TToolGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPalette& colours = palette();
    const int rows = RowCount();
    const int columns = FModel ? FModel->columnCount() : 0;
    // Stops when the rows run out or the viewport is filled; the last row drawn may be cut off at
    // the bottom.
    for (int row = TopRow(), y = 0; row < rows && y < viewport()->height();
         ++row, y += kRowHeight) {
        const bool selected = row == FSelected;
        // The background spans only the visible part of the columns, so nothing is filled to the
        // right of the last section.
        const QRect line(0, y, std::max(FHeader->length() - FHeader->offset(), 0), kRowHeight);
        // Stripes follow the row index, not the screen position, so each stripe stays with its row
        // while scrolling.
        painter.fillRect(line, selected       ? colours.highlight()
                               : row % 2 == 1 ? colours.alternateBase()
                                              : colours.base());
        painter.setPen(selected ? colours.color(QPalette::HighlightedText)
                                : colours.color(QPalette::Text));
        for (int column = 0; column < columns; ++column) {
            // Leaves a 4-pixel inset on each side and elides text that does not fit with an
            // ellipsis on the right.
            const QRect cell = VisualRect(row, column).adjusted(4, 0, -4, 0);
            const QString text = FModel->index(row, column).data().toString();
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(text, Qt::ElideRight, cell.width()));
        }
    }
}

void TToolGrid::mousePressEvent(QMouseEvent* event) {
    // A press on empty space gives -1, which SelectRow ignores; the base handler still runs
    // afterwards.
    if (event->button() == Qt::LeftButton) SelectRow(RowAt(event->position().toPoint().y()));
    QAbstractScrollArea::mousePressEvent(event);
}

void TToolGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const int row = RowAt(event->position().toPoint().y());
    // A double click with another button, or outside every row, does nothing and emits no signal.
    if (event->button() != Qt::LeftButton || row < 0) return;
    SelectRow(row);
    emit RowDoubleClicked(row);
}

void TToolGrid::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking is set on the viewport in the constructor, so hints follow plain moves, not
    // only drags.
    ShowHint(event->position().toPoint());
    QAbstractScrollArea::mouseMoveEvent(event);
}

// The text of the cell under the pointer, row and column clamped to the grid.
void TToolGrid::ShowHint(const QPoint& at) {
    const int rows = RowCount();
    const int columns = FModel ? FModel->columnCount() : 0;
    if (rows == 0 || columns == 0) return;
    int column = ColumnAt(at.x());
    // A pointer left of the header maps to the first column and one right of it to the last.
    if (column < 0) column = at.x() < 0 ? 0 : columns - 1;
    // A pointer below the rows maps to the last row: with 3 rows and top 0, y = 200 gives 9, which
    // is clamped to 2.
    const int row = std::clamp(TopRow() + std::max(at.y(), 0) / kRowHeight, 0, rows - 1);
    const QString hint = FModel->index(row, column).data(Qt::StatusTipRole).toString();
    // The status tip event is sent only when the text changes.
    if (hint == FHint) return;
    FHint = hint;
    QStatusTipEvent tip(hint);
    QApplication::sendEvent(this, &tip);
}

void TToolGrid::keyPressEvent(QKeyEvent* event) {
    const int rows = RowCount();
    // Without a selection, keys move relative to the top row.
    const int current = FSelected < 0 ? TopRow() : FSelected;
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit EnterPressed();
        return;
    case Qt::Key_Up:
        target = current - 1;
        break;
    case Qt::Key_Down:
        // Down with no selection selects the top row itself; every other case moves one row past
        // the current one.
        target = FSelected < 0 ? current : current + 1;
        break;
    case Qt::Key_PageUp:
        target = current - VisibleRows();
        break;
    case Qt::Key_PageDown:
        target = current + VisibleRows();
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        // On an empty model this gives -1, which the check at the end of this method guards
        // against.
        target = rows - 1;
        break;
    default:
        // Other keys go to the scroll area, which scrolls through the bars without changing the
        // selection.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Clamping keeps overshoots in range: with 50 rows, current row 45 and 10 visible, PageDown
    // reaches 55 and lands on 49. An empty model selects nothing.
    if (rows > 0) SelectRow(std::clamp(target, 0, rows - 1));
}

} // namespace octaro
