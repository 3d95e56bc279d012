/*
 * Shows the actions' shortcuts in a two-column table and applies each edit straight to its
 * QAction. FormShow takes the rows from the FRowsOf callback; FFilling is set while the page
 * writes cells itself, so the itemChanged handler ignores those writes. An edit whose text another
 * row already holds is refused through FRefuse, cleared, and the holding row is shown; any other
 * edit is rewritten in the standard text form. Reset puts every action back to its DesignShortcut.
 */
#include "OptionsShortcutsPage.h"

#include "NamedControl.h"
#include "ShortCutText.h"
#include "ShortcutEdit.h"
#include "Translate.h"

#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace octaro {

namespace {

enum TColumn { coAction, coShortcut };

// Gives shortcut cells a TShortcutEdit as their editor.
class TShortcutDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* edit = new TShortcutEdit(parent);
        edit->setObjectName("ShortcutEdit");
        return edit;
    }
};

} // namespace

TOptionsShortcutsPage::TOptionsShortcutsPage(std::function<std::vector<TRow>()> rows,
                                             std::function<void(const QString&)> refuse,
                                             QWidget* parent)
    : QWidget(parent), FRowsOf(std::move(rows)), FRefuse(std::move(refuse)) {
    setObjectName("ShortcutsPage");
    List = Named(new QTableWidget(0, 2), "List");
    List->setHorizontalHeaderLabels({"Action", "Shortcut"});
    List->horizontalHeader()->setSectionResizeMode(coAction, QHeaderView::Stretch);
    List->horizontalHeader()->setSectionResizeMode(coShortcut, QHeaderView::Stretch);
    List->verticalHeader()->hide();
    List->verticalHeader()->setDefaultSectionSize(21);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::SelectedClicked);
    List->setItemDelegateForColumn(coShortcut, new TShortcutDelegate(List));
    BtnShortCutsRst = Named(new QPushButton("Reset to default"), "BtnShortCutsRst");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(List, 1);
    layout->addWidget(BtnShortCutsRst, 0, Qt::AlignLeft);
    connect(List, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Only user edits of the shortcut column reach ListEdititingDone.
        if (!FFilling && item->column() == coShortcut) ListEdititingDone(item->row());
    });
    connect(BtnShortCutsRst, &QPushButton::clicked, this,
            &TOptionsShortcutsPage::BtnShortCutsRstClick);
}

void TOptionsShortcutsPage::FormShow() {
    // The rollback restores the previous value on exit, so the nested guard in WriteShortcutColumn
    // leaves FFilling true here.
    QScopedValueRollback guard(FFilling, true);
    FRows = FRowsOf();
    List->setRowCount(int(FRows.size()));
    for (int row = 0; row < int(FRows.size()); ++row) {
        const QAction* action = FRows[size_t(row)].Action;
        auto* name =
            new QTableWidgetItem(action->text().isEmpty() ? action->objectName() : action->text());
        // Only the shortcut column can be edited.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        List->setItem(row, coAction, name);
        // Left empty here; WriteShortcutColumn fills the text.
        List->setItem(row, coShortcut, new QTableWidgetItem);
    }
    WriteShortcutColumn();
}

void TOptionsShortcutsPage::WriteShortcutColumn() {
    QScopedValueRollback guard(FFilling, true);
    for (int row = 0; row < int(FRows.size()); ++row)
        List->item(row, coShortcut)->setText(ShortCutToText(FRows[size_t(row)].Action->shortcut()));
}

int TOptionsShortcutsPage::RowHolding(const QString& text, int except) const {
    // Compares displayed text without case, so "ctrl+k" matches "Ctrl+K"; the edited row itself is
    // skipped.
    for (int row = 0; row < List->rowCount(); ++row)
        if (row != except &&
            List->item(row, coShortcut)->text().compare(text, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

void TOptionsShortcutsPage::ListEdititingDone(int row) {
    QAction* action = FRows[size_t(row)].Action;
    QTableWidgetItem* cell = List->item(row, coShortcut);
    const QString text = cell->text();
    // The shortcut is set before the check and cleared again if another row holds it.
    action->setShortcut(TextToShortCut(text));
    const int holder = text.isEmpty() ? -1 : RowHolding(text, row);
    // Keeps the cell writes below from coming back through itemChanged.
    QScopedValueRollback guard(FFilling, true);
    if (holder >= 0) {
        // which one, so that the user knows what to change
        FRefuse(Tr("This shortcut is already assigned to another action") + ": \"" +
                FRows[size_t(holder)].Action->text() + "\"");
        action->setShortcut({});
        cell->setText({});
        // the row that holds it is the one shown
        List->setCurrentCell(holder, coShortcut);
        List->scrollToItem(List->item(holder, coShortcut));
    } else {
        const QString standard = ShortCutToText(action->shortcut());
        if (standard != text) cell->setText(standard); // ctrl+k shows as Ctrl+K
    }
    // Brings the page's window back to the front and gives it focus.
    window()->raise();
    window()->activateWindow();
}

void TOptionsShortcutsPage::BtnShortCutsRstClick() {
    for (const TRow& row : FRows)
        row.Action->setShortcut(row.DesignShortcut);
    // The column is rewritten under FFilling, so the reset is not checked as an edit.
    WriteShortcutColumn();
}

} // namespace octaro
