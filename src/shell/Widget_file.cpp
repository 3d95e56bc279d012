/*
 * Builds two small widgets. TActionsWidgetForm lays out each group's actions as buttons in a grid
 * that is `columns` wide. A listed action also gets a down-arrow button that emits ListRequested
 * with the point just below it. The form remembers the listed action whose button the pointer
 * entered or pressed last. TDocumentsWidgetForm shows a two-column table and emits DocumentChosen
 * for a clicked row, or for Return or Enter on the current row. The text of the cell under the
 * mouse is sent as a status tip.
 */
#include "Widget_file.h"

#include "ActionButton.h"
#include "Translate.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace octaro {

TActionsWidgetForm::TActionsWidgetForm(const QString& name, const QList<TGroup>& groups,
                                       int columns, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (const TGroup& group : groups) {
        auto* box = new QGroupBox(group.Title, this);
        // short captions share a row: the widget stays short when it is docked
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(4, 2, 4, 4);
        grid->setSpacing(3);
        for (int i = 0; i < group.Actions.size(); ++i) {
            QAction* action = group.Actions[i];
            auto* button = new TActionButton(action, box);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // The button name is "Btn" plus the action's object name without its first three
            // characters, so an action named xxxOpen gives BtnOpen.
            button->setObjectName("Btn" + action->objectName().mid(3));
            auto* cell = new QHBoxLayout;
            cell->setSpacing(1);
            cell->addWidget(button);
            if (group.Listed.contains(action)) cell->addWidget(ListButton(action, box));
            // Actions fill the grid row by row, so `columns` must be at least 1. With 2 columns,
            // the fifth action (i = 4) goes to row 2, column 0.
            grid->addLayout(cell, i / columns, i % columns);
        }
        layout->addWidget(box);
    }
    // The closing stretch keeps the groups at the top when the widget is taller than they are.
    layout->addStretch();
}

QToolButton* TActionsWidgetForm::ListButton(QAction* action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName("BtnMRU" + action->objectName().mid(3));
    button->setArrowType(Qt::DownArrow);
    button->setAutoRaise(true);
    // The property lets eventFilter find the action that belongs to a button.
    button->setProperty("listedAction", QVariant::fromValue(action));
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, button] {
        // The point is the button's bottom-left corner in screen coordinates, where the list
        // should open.
        emit ListRequested(button->mapToGlobal(QPoint(0, button->height())));
    });
    return button;
}

bool TActionsWidgetForm::eventFilter(QObject* watched, QEvent* event) {
    // a press is inside the button too, also where the platform sent no enter (touch)
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress)
        if (auto* action = watched->property("listedAction").value<QAction*>())
            FLastHoveredList = action;
    return QWidget::eventFilter(watched, event);
}

TDocumentsWidgetForm::TDocumentsWidgetForm(QWidget* parent) : QWidget(parent) {
    setObjectName("DocumentsWidgetForm");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    List = new QTableWidget(0, 2, this);
    List->setObjectName("List");
    List->setHorizontalHeaderLabels({Tr("Document alias"), Tr("Document type")});
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setAlternatingRowColors(true);
    List->verticalHeader()->hide();
    List->horizontalHeader()->setStretchLastSection(true);
    List->setColumnWidth(0, 260);
    List->setMouseTracking(true);
    List->installEventFilter(this);
    layout->addWidget(List);
    connect(List, &QTableWidget::cellClicked, this, [this](int row, int) {
        // The row-count check keeps an empty table from emitting a choice.
        if (List->rowCount() > 0) emit DocumentChosen(row);
    });
    // the cell under the mouse shows its text as the hint
    connect(List, &QTableWidget::cellEntered, this, [this](int row, int column) {
        if (QTableWidgetItem* item = List->item(row, column)) {
            QStatusTipEvent hint(item->text());
            QCoreApplication::sendEvent(List->viewport(), &hint);
        }
    });
    resize(420, 220);
}

bool TDocumentsWidgetForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            List->currentRow() >= 0 && List->rowCount() > 0) {
            emit DocumentChosen(List->currentRow());
            // Consuming the key keeps the table from also acting on it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace octaro
