// The read-only grid the tool widgets list their rows in: fixed row height, alternating rows,
// whole rows selected, no frame around the current cell, and the text under the mouse pointer
// as the hint.
#pragma once

#include <QTableView>

namespace octaro {

class TToolGrid : public QTableView {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 21;

    explicit TToolGrid(QWidget* parent = nullptr);
    // Called once the model is set.
    void SetColumnWidths(std::initializer_list<int> widths);
    // The selected row, -1 without one.
    int SelectedRow() const;
};

} // namespace octaro
