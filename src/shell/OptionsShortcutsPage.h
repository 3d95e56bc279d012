// The options widget's "Shortcuts" panel: one row per action with its shortcut. A shortcut cell
// takes a pressed key combination (or typed text); one already held by another action is refused.
#pragma once

#include <QKeySequence>
#include <QWidget>
#include <functional>

class QAction;
class QPushButton;
class QTableWidget;

namespace octaro {

class TOptionsShortcutsPage : public QWidget {
    Q_OBJECT

public:
    struct TRow {
        QAction* Action;
        QKeySequence DesignShortcut;
    };
    // `refuse` shows the message of a refused shortcut.
    TOptionsShortcutsPage(std::function<std::vector<TRow>()> rows,
                          std::function<void(const QString&)> refuse, QWidget* parent = nullptr);

    // One row per action, in the actions' order.
    void FormShow();

    QTableWidget* List;
    QPushButton* BtnShortCutsRst;

private:
    void ListEdititingDone(int row);
    void BtnShortCutsRstClick();
    void WriteShortcutColumn();
    int RowHolding(const QString& text, int except) const;

    std::function<std::vector<TRow>()> FRowsOf;
    std::function<void(const QString&)> FRefuse;
    std::vector<TRow> FRows;
    bool FFilling = false;
};

} // namespace octaro
