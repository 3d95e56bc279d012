/*
 * Lets the user edit the nine brush properties of the hex editor, read and written by name through
 * Qt's property system. Choosing a row runs ShowBrush, which loads that property's brush into the
 * style box and the two colour boxes. Any later edit runs ApplyBrush, which builds a new brush,
 * sets it on the editor and repaints the preview. FShowing is the shared state between them: it
 * stays true while ShowBrush fills the form, so the change signals this raises do not write the
 * brush straight back.
 */
#include "BrushDesigner.h"

#include "ColorText.h"
#include "NamedControl.h"
#include "vgHexEditor.h"

#include <QBrush>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>

namespace octaro {

namespace {

// Indices of StyleBox's items, in the order they are added: 0 is "Solid color", 1 is "Gradient".
enum TBrushStyle { bsSolid, bsGradient };

} // namespace

// Row i of BrushList is this entry i, and both methods index this array by the current row, so the
// two orders must stay the same.
const char* const TBrushDesigner::BrushNames[9] = {
    "BackBrushAddress", "BackBrushHex",  "BackBrushText", "ForeBrushAddress", "ForeOddBrushHex",
    "ForeEvenBrushHex", "ForeBrushText", "BackBrushLine", "BackBrushSelect"};

TBrushDesigner::TBrushDesigner(TvgHexEditor& editor, QWidget* parent)
    : QDialog(parent), FEditor(editor) {
    setWindowTitle("Brush Designer");
    setObjectName("BrushDesigner");
    BrushList = Named(new QListWidget, "BrushList");
    for (const char* name : BrushNames)
        BrushList->addItem(name);
    StyleBox = Named(new QComboBox, "StyleBox");
    StyleBox->addItems({"Solid color", "Gradient"});
    TxtColor1 = Named(new QLineEdit, "TxtColor1");
    TxtColor2 = Named(new QLineEdit, "TxtColor2");
    Preview = Named(new QFrame, "Preview");
    Preview->setFrameShape(QFrame::Box);
    Preview->setAutoFillBackground(true);
    Preview->setMinimumHeight(48);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Without this, Enter in a colour box would also press Close and end the dialog.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    auto* form = new QFormLayout;
    form->addRow("Style", StyleBox);
    form->addRow("Color", ColorRow(TxtColor1));
    form->addRow("Gradient end", ColorRow(TxtColor2));
    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addWidget(Preview);
    right->addStretch();
    right->addWidget(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(BrushList);
    layout->addLayout(right);
    connect(BrushList, &QListWidget::currentRowChanged, this, &TBrushDesigner::ShowBrush);
    connect(StyleBox, &QComboBox::currentIndexChanged, this, &TBrushDesigner::ApplyBrush);
    for (QLineEdit* box : {TxtColor1, TxtColor2})
        connect(box, &QLineEdit::editingFinished, this, &TBrushDesigner::ApplyBrush);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This comes after the connections so that the row change reaches ShowBrush and the form opens
    // on the first brush.
    BrushList->setCurrentRow(0);
}

QLayout* TBrushDesigner::ColorRow(QLineEdit* box) {
    auto* pick = new QPushButton("...");
    pick->setFixedWidth(28);
    pick->setAutoDefault(false); // Enter in a colour box applies the colour, nothing more
    // Cancelling the colour dialog leaves both the text and the editor's brush untouched.
    connect(pick, &QPushButton::clicked, this, [this, box] {
        if (PickColorInto(box)) ApplyBrush();
    });
    auto* row = new QHBoxLayout;
    row->addWidget(box, 1);
    row->addWidget(pick);
    return row;
}

void TBrushDesigner::ShowPreview(const QBrush& brush) {
    QPalette palette = Preview->palette();
    palette.setBrush(QPalette::Window, brush);
    Preview->setPalette(palette);
}

void TBrushDesigner::ShowBrush() {
    const int row = BrushList->currentRow();
    if (row < 0) return;
    // setCurrentIndex below emits currentIndexChanged into ApplyBrush, which returns while this is
    // true; the rollback resets it to false on every return.
    QScopedValueRollback guard(FShowing, true);
    const QBrush brush = FEditor.property(BrushNames[row]).value<QBrush>();
    const QGradient* gradient = brush.gradient();
    // Only a gradient with two or more stops counts as one. With stops red at 0, green at 0.5 and
    // blue at 1, the boxes show red and blue, and the next apply rebuilds it without green.
    const bool graded = gradient && gradient->stops().size() >= 2;
    StyleBox->setCurrentIndex(graded ? bsGradient : bsSolid);
    TxtColor1->setText(ColorText(graded ? gradient->stops().first().second : brush.color()));
    TxtColor2->setText(graded ? ColorText(gradient->stops().last().second) : QString());
    TxtColor2->setEnabled(graded);
    ShowPreview(brush);
}

void TBrushDesigner::ApplyBrush() {
    const int row = BrushList->currentRow();
    if (FShowing || row < 0) return;
    const bool graded = StyleBox->currentIndex() == bsGradient;
    TxtColor2->setEnabled(graded);
    // Unreadable text becomes transparent black through TextColor, never an error.
    QBrush brush(TextColor(TxtColor1->text()));
    if (graded) {
        // A switch from solid to gradient with an empty second box starts as a flat gradient of
        // colour 1, so the box has a value to edit.
        if (TxtColor2->text().isEmpty()) TxtColor2->setText(TxtColor1->text());
        // From (0,0) to (0,1) in bounding-box coordinates runs from the top to the bottom of
        // whatever the brush fills, at any size.
        QLinearGradient gradient(0, 0, 0, 1);
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0, TextColor(TxtColor1->text()));
        gradient.setColorAt(1, TextColor(TxtColor2->text()));
        brush = QBrush(gradient);
    }
    FEditor.setProperty(BrushNames[row], brush);
    ShowPreview(brush);
}

} // namespace octaro
