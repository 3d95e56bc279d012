// The "Changes history" widget: the focused document's change journal, the row it stands at
// marked, and the document moved to any row by undoing or redoing the changes in between.
#pragma once

#include "ToolGrid.h"

#include <QWidget>
#include <functional>

class QAbstractButton;
class QPushButton;

namespace octaro {

class THistoryModel;
class TStateStream;
class TvgHexEditor;

// The journal grid: draws the mark over the current row.
class THistoryGrid : public TToolGrid {
    Q_OBJECT

public:
    // `currentRow`: the row the document stands at, -1 without a document.
    THistoryGrid(std::function<int()> currentRow, QWidget* parent = nullptr);
    // Where the mark is drawn in the viewport, empty when it is out of sight.
    QRectF MarkRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<int()> FCurrentRow;
};

class THistoryWidgetForm : public QWidget {
    Q_OBJECT

public:
    // `editor`: the focused editor. `btnDelete`: the button of the purge-history command.
    THistoryWidgetForm(std::function<TvgHexEditor*()> editor, QAbstractButton* btnDelete,
                       QWidget* parent = nullptr);

    THistoryGrid* List;
    QAbstractButton* BtnDelete;
    QPushButton* BtnUndo;
    QPushButton* BtnRedo;
    QPushButton* BtnRefresh;

    void RefreshUndoList();
    void ClearList();
    void StoreListPosition();
    void RestoreListPosition();

private:
    TStateStream* Document() const;
    // Undoes (or redoes) towards the selected row while that leads there.
    void WalkToSelectedRow(bool undo, bool redo);

    std::function<TvgHexEditor*()> FEditor;
    THistoryModel* FModel;
    struct {
        int Horizontal = 0, Vertical = 0, Row = -1;
    } FListPosition;
};

} // namespace octaro
