// The read-only grid the tool widgets list their rows in: fixed row height, alternating rows,
// one selected row, no frame around a current cell, and the text under the mouse pointer as the
// hint. It paints the rows in sight from its model and keeps nothing per row, so a model of a
// billion rows costs what one of ten does.
#pragma once

#include <QAbstractScrollArea>

class QAbstractItemModel;
class QHeaderView;

namespace octaro {

class TToolGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 21;

    explicit TToolGrid(QWidget* parent = nullptr);

    void SetModel(QAbstractItemModel* model);
    QAbstractItemModel* Model() const { return FModel; }
    QHeaderView* Header() const { return FHeader; }
    void SetColumnWidths(std::initializer_list<int> widths);

    // The selected row, -1 without one; a reset of the model clears it.
    int SelectedRow() const { return FSelected; }
    void SelectRow(int row);
    // Scrolls the least that shows the row whole.
    void ScrollTo(int row);
    int TopRow() const;
    // The row's cell in the viewport; its top is negative or past the bottom when out of sight.
    QRect VisualRect(int row, int column = 0) const;
    int RowAt(int y) const;

signals:
    void RowDoubleClicked(int row);
    void EnterPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int RowCount() const;
    int VisibleRows() const; // whole rows the viewport holds
    void Relayout();
    void ModelReset();
    void ShowHint(const QPoint& at);
    int ColumnAt(int x) const;

    QAbstractItemModel* FModel = nullptr;
    QHeaderView* FHeader;
    int FSelected = -1;
    QString FHint; // the hint last sent, so moving inside one cell sends nothing
};

} // namespace octaro
