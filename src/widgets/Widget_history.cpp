/*
 * Paints a grid of the focused document's change journal with a translucent rounded mark over the
 * row that the document's HistoryIndex names, and supplies undo, redo and refresh buttons beside
 * it. THistoryWidgetForm feeds the grid that index and a THistoryModel through callbacks that look
 * up the focused editor on every call. Walking to a selected row calls the editor's Undo or Redo
 * one step at a time until the index reaches that row. StoreListPosition and RestoreListPosition
 * bracket each refresh and walk, so the scroll position and selection come back after the rows
 * change.
 */
#include "Widget_history.h"

#include "HistoryModel.h"
#include "NamedControl.h"
#include "StateStream.h"
#include "Translate.h"
#include "vgHexEditor.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace octaro {

THistoryGrid::THistoryGrid(std::function<int()> currentRow, QWidget* parent)
    : TToolGrid(parent), FCurrentRow(std::move(currentRow)) {}

QRectF THistoryGrid::MarkRect() const {
    const int row = FCurrentRow();
    // Without a model or with an index outside the rows, the rect is empty, and paintEvent then
    // draws nothing.
    if (!Model() || row < 0 || row >= Model()->rowCount()) return {};
    const int top = VisualRect(row).top();
    // The row lies wholly above or below the viewport.
    if (top + kRowHeight < 0 || top > viewport()->height()) return {};
    // Inset by 3 pixels each side: a 300-pixel viewport gives x 3 and width 294.
    return QRectF(3, top, viewport()->width() - 6, kRowHeight);
}

void THistoryGrid::paintEvent(QPaintEvent* event) {
    // Cells are painted first, so the mark lies over them.
    TToolGrid::paintEvent(event);
    const QRectF mark = MarkRect();
    if (mark.isEmpty()) return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor grey(0x80, 0x80, 0x80);
    const qreal radius = kRowHeight / 4.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(grey);
    painter.setOpacity(0.5);
    painter.drawRoundedRect(mark, radius, radius);
    // The 1-pixel outline is inset by half a pixel so that, with antialiasing, it falls on pixel
    // centres instead of blurring over two pixels.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(grey, 1.0));
    painter.setOpacity(0.8);
    painter.drawRoundedRect(mark.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

THistoryWidgetForm::THistoryWidgetForm(std::function<TvgHexEditor*()> editor,
                                       QAbstractButton* btnDelete, QWidget* parent)
    : QWidget(parent), FEditor(std::move(editor)) {
    setObjectName("HistoryWidgetForm");
    // The mark follows the document as it is when painted; -1 hides it when no editor or stream is
    // focused.
    List = Named(new THistoryGrid([this] {
                     TStateStream* document = Document();
                     return document ? document->HistoryIndex() : -1;
                 }),
                 "List");
    FModel = new THistoryModel([this] { return Document(); }, this);
    List->SetModel(FModel);
    List->SetColumnWidths({140, 100, 80, 120});
    BtnDelete = Named(btnDelete, "BtnDelete");
    BtnUndo = Named(new QPushButton(Tr("Process undos to selected item")), "BtnUndo",
                    Tr("undo to selected position"));
    BtnRedo = Named(new QPushButton(Tr("Process redos to selected item")), "BtnRedo",
                    Tr("redo to selected position"));
    BtnRefresh =
        Named(new QPushButton(Tr("Refresh")), "BtnRefresh", Tr("refresh undo history list"));
    auto* box = new QGroupBox(Tr("History processing"));
    auto* column = new QVBoxLayout(box);
    // The casts give the initializer list one element type, QAbstractButton*, so the supplied
    // delete button and the three push buttons share the loop.
    for (QAbstractButton* button :
         {BtnDelete, static_cast<QAbstractButton*>(BtnUndo), static_cast<QAbstractButton*>(BtnRedo),
          static_cast<QAbstractButton*>(BtnRefresh)}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        column->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addWidget(List, 1);
    layout->addWidget(box);
    // Undo-only, redo-only, and both directions for a double click or Enter.
    connect(BtnUndo, &QPushButton::clicked, this, [this] { WalkToSelectedRow(true, false); });
    connect(BtnRedo, &QPushButton::clicked, this, [this] { WalkToSelectedRow(false, true); });
    connect(BtnRefresh, &QPushButton::clicked, this, &THistoryWidgetForm::RefreshUndoList);
    connect(List, &TToolGrid::RowDoubleClicked, this, [this] { WalkToSelectedRow(true, true); });
    connect(List, &TToolGrid::EnterPressed, this, [this] { WalkToSelectedRow(true, true); });
}

TStateStream* THistoryWidgetForm::Document() const {
    TvgHexEditor* editor = FEditor();
    return editor ? editor->Stream() : nullptr;
}

void THistoryWidgetForm::RefreshUndoList() {
    // Stored before the model rereads the journal, so the view can return to the same scroll
    // position and row afterwards.
    StoreListPosition();
    FModel->Refresh();
    RestoreListPosition();
    List->viewport()->update();
}

void THistoryWidgetForm::ClearList() {
    FModel->Clear();
}

void THistoryWidgetForm::StoreListPosition() {
    FListPosition = {List->horizontalScrollBar()->value(), List->verticalScrollBar()->value(),
                     List->SelectedRow()};
}

void THistoryWidgetForm::RestoreListPosition() {
    // Clamped to the new row count: a stored row 10 with 4 rows left selects row 3; an empty list
    // selects nothing.
    const int row = std::min(FListPosition.Row, FModel->rowCount() - 1);
    if (row >= 0) List->SelectRow(row);
    List->horizontalScrollBar()->setValue(FListPosition.Horizontal);
    List->verticalScrollBar()->setValue(FListPosition.Vertical);
}

// Each step rewrites the document; a step the storage refuses leaves the journal where it was,
// and the walk ends there.
void THistoryWidgetForm::WalkToSelectedRow(bool undo, bool redo) {
    TvgHexEditor* editor = FEditor();
    TStateStream* document = Document();
    const int row = List->SelectedRow();
    // A non-null document implies the editor was non-null when it was looked up, so editor is
    // dereferenced below without a check.
    if (!document || row < 0 || row >= document->UndoList().Count()) return;
    StoreListPosition();
    // The index is read again after every step, because only the document knows where a step left
    // it.
    for (int index = document->HistoryIndex(); index != row; index = document->HistoryIndex()) {
        // A row after the current index is reached by undoing and a row before it by redoing; a
        // direction the button does not allow ends the walk.
        if (row > index && undo)
            editor->Undo();
        else if (row < index && redo)
            editor->Redo();
        else
            break;
        // An unchanged index means the step was refused, and stopping here keeps the loop from
        // spinning forever.
        if (document->HistoryIndex() == index) break;
    }
    RestoreListPosition();
    List->viewport()->update();
    editor->Repaint();
}

} // namespace octaro
