/*
 * Builds the editor options page and applies each control's change straight to the live editor.
 * FormShow fills the controls from the editor, blocking signals where a handler would only repeat
 * the editor's state, and copies the editor's look into the hidden SavedEditor; Restore copies it
 * back, so cancelling returns to the state FormShow saw. The font size slider counts ticks of
 * FontSizeRange, converted through OptionLimits so the slider, its label and the editor agree. One
 * text field edits three colours, chosen by ColSel, and the border boxes map onto the editor's
 * draw-border flags.
 */
#include "OptionsEditorPage.h"

#include "BrushDesigner.h"
#include "ColorText.h"
#include "FontPixels.h"
#include "GroupBox.h"
#include "NamedControl.h"
#include "OptionLimits.h"
#include "vgHexEditor.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace octaro {

namespace {

// The fonts an editor can use: fixed pitch ones, without the vertical "@" variants.
QStringList MonospaceFamilies() {
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        if (!family.startsWith('@') && QFontDatabase::isFixedPitch(family)) families << family;
    return families;
}

// The order matches the ColSel entries and the colors array in ColSelChange.
enum TColorItem { ciCaret, ciBorders, ciBackground };

} // namespace

TOptionsEditorPage::TOptionsEditorPage(TvgHexEditor& editor, QWidget* parent)
    : QWidget(parent), FEditor(editor), SavedEditor(new TvgHexEditor(this)) {
    setObjectName("EditorPage");
    SavedEditor->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The font group takes the spare height, which goes to the font list.
    layout->addWidget(FontGroup(), 1);
    layout->addWidget(ColorsGroup());
    layout->addWidget(BordersGroup());
}

QWidget* TOptionsEditorPage::FontGroup() {
    TrkFontSize = Named(new QSlider(Qt::Horizontal), "TrkFontSize", "Font size");
    // The slider counts steps, not pixels: (22 − 6) / 0.2 gives a range of 0 to 80.
    TrkFontSize->setRange(0, SliderTickCount(FontSizeRange));
    LblFontSize = Named(new QLabel, "LblFontSize");
    LblFontSize->setMinimumWidth(48);
    ListFont = Named(new QListWidget, "ListFont",
                     "select editor font. Only monospace fonts are allowed (fixed-width)");
    ListFont->addItems(MonospaceFamilies());
    ChkBold = Named(new QCheckBox("Bold"), "ChkBold");
    ChkItalic = Named(new QCheckBox("Italic"), "ChkItalic");
    auto* size = new QHBoxLayout;
    size->addWidget(new QLabel("Font size"));
    size->addWidget(TrkFontSize, 1);
    size->addWidget(LblFontSize);
    auto* style = new QHBoxLayout;
    style->addWidget(ChkBold);
    style->addWidget(ChkItalic);
    style->addStretch();
    auto* font = new QVBoxLayout;
    font->addLayout(size);
    font->addWidget(ListFont, 1);
    font->addLayout(style);
    connect(TrkFontSize, &QSlider::valueChanged, this, &TOptionsEditorPage::TrkFontSizeChange);
    connect(ListFont, &QListWidget::currentRowChanged, this, &TOptionsEditorPage::ListFontChange);
    // Both boxes go to one handler, which reads both and sets bold and italic together.
    for (QCheckBox* box : {ChkBold, ChkItalic})
        connect(box, &QCheckBox::toggled, this, &TOptionsEditorPage::ChkItalicChange);
    // Fills the label before the first FormShow; slider value 0 shows as "6.0px".
    ShowFontSize();
    return Grouped("Font", font);
}

QWidget* TOptionsEditorPage::ColorsGroup() {
    BtnBrushes = Named(new QPushButton("Brushes"), "BtnBrushes",
                       "set editor brushes, color, gradient or texture");
    ColSel = Named(new QListWidget, "ColSel");
    ColSel->addItems({"Caret color", "Borders color", "Background color"});
    // Fixed at 61 pixels, room for the three entries without a scroll bar.
    ColSel->setFixedHeight(3 * 19 + 4);
    // A current row from the start, so ColSelChange and ColorPanel1Change have a colour to work
    // on.
    ColSel->setCurrentRow(ciCaret);
    ColorPanel1 = Named(new QLineEdit, "ColorPanel1");
    BtnPickColor = Named(new QPushButton("..."), "BtnPickColor");
    BtnPickColor->setFixedWidth(28);
    auto* picker = new QHBoxLayout;
    picker->addWidget(ColorPanel1, 1);
    picker->addWidget(BtnPickColor);
    auto* right = new QVBoxLayout;
    right->addLayout(picker);
    right->addWidget(BtnBrushes);
    right->addStretch();
    auto* colors = new QHBoxLayout;
    colors->addWidget(ColSel, 1);
    colors->addLayout(right, 1);
    connect(ColSel, &QListWidget::currentRowChanged, this, &TOptionsEditorPage::ColSelChange);
    // editingFinished applies the colour on Enter or focus loss, not on each keystroke.
    connect(ColorPanel1, &QLineEdit::editingFinished, this, &TOptionsEditorPage::ColorPanel1Change);
    connect(BtnPickColor, &QPushButton::clicked, this, &TOptionsEditorPage::BtnPickColorClick);
    connect(BtnBrushes, &QPushButton::clicked, this, &TOptionsEditorPage::BtnBrushesClick);
    return Grouped("Colors", colors);
}

QWidget* TOptionsEditorPage::BordersGroup() {
    ChkBorders = Named(new QCheckBox("External borders"), "ChkBorders");
    ChkAddrHexChar = Named(new QCheckBox("Address/Hex/Char"), "ChkAddrHexChar");
    ChkRows = Named(new QCheckBox("Rows"), "ChkRows");
    ChkColumns = Named(new QCheckBox("Columns"), "ChkColumns");
    auto* borders = new QHBoxLayout;
    for (QCheckBox* box : {ChkBorders, ChkAddrHexChar, ChkRows, ChkColumns}) {
        borders->addWidget(box);
        // The lambda passes the box so that one handler can tell which flag to change.
        connect(box, &QCheckBox::toggled, this, [this, box] { ChkBordersChange(box); });
    }
    return Grouped("Borders && lines", borders); // "&&" shows one "&"
}

void TOptionsEditorPage::FormShow() {
    const QFont font = FEditor.Font();
    // the slider's step applies to the font at once: 13.05 becomes 13
    const int ticks = SliderTicks(FontSizeRange, FontPixels(font));
    // Signals are not blocked: setValue fires valueChanged, which applies the snapped size. If the
    // tick is unchanged no signal comes, so a size between ticks is applied directly: 13.05 gives
    // tick round(65.25) − 30 = 35, whose value 13 differs, so the editor gets 13.
    if (TrkFontSize->value() != ticks)
        TrkFontSize->setValue(ticks);
    else if (FontPixels(font) != SliderValue(FontSizeRange, ticks))
        TrkFontSizeChange();
    // The look is saved after the size is snapped, so Restore returns to the snapped size.
    SavedEditor->AssignColors(FEditor);
    const QList<QListWidgetItem*> family = ListFont->findItems(font.family(), Qt::MatchExactly);
    {
        QSignalBlocker block(ListFont);
        // Blocked so that selecting the row does not call ListFontChange; a family missing from
        // the list clears the selection with −1.
        ListFont->setCurrentRow(family.isEmpty() ? -1 : ListFont->row(family.first()));
    }
    const TvgHexEditor::SDrawBorder borders = FEditor.DrawBorder();
    const std::pair<QCheckBox*, bool> states[] = {
        {ChkItalic, font.italic()},
        {ChkBold, font.bold()},
        {ChkRows, borders.testFlag(TvgHexEditor::dbRow)},
        {ChkColumns, borders.testFlag(TvgHexEditor::dbHexColumn)},
        {ChkAddrHexChar, borders.testFlag(TvgHexEditor::dbAddressRight)},
        {ChkBorders, borders.testFlag(TvgHexEditor::dbBorders)}};
    // the boxes now match the editor: their handlers would change nothing
    for (auto [box, on] : states) {
        QSignalBlocker block(box);
        box->setChecked(on);
    }
    // Shows the colour of whichever entry is current in ColSel.
    ColSelChange();
}

void TOptionsEditorPage::Restore() {
    FEditor.AssignColors(*SavedEditor); // the font too: realigns and repaints
}

void TOptionsEditorPage::ShowFontSize() {
    // One decimal: tick 35 shows "13.0px".
    LblFontSize->setText(QString::number(SliderValue(FontSizeRange, TrkFontSize->value()), 'f', 1) +
                         "px");
}

void TOptionsEditorPage::TrkFontSizeChange() {
    ShowFontSize();
    QFont font = FEditor.Font();
    SetFontPixels(font, SliderValue(FontSizeRange, TrkFontSize->value()));
    FEditor.SetFont(font);
}

void TOptionsEditorPage::ListFontChange() {
    const QListWidgetItem* item = ListFont->currentItem();
    // No current item (row −1) leaves the font as it is.
    if (!item) return;
    QFont font = FEditor.Font();
    font.setFamily(item->text());
    FEditor.SetFont(font);
}

void TOptionsEditorPage::ChkItalicChange() {
    QFont font = FEditor.Font();
    font.setBold(ChkBold->isChecked());
    font.setItalic(ChkItalic->isChecked());
    FEditor.SetFont(font);
}

void TOptionsEditorPage::ColSelChange() {
    const QColor colors[] = {FEditor.CaretColor(), FEditor.BorderColor(),
                             FEditor.BackgroundColor()};
    const int item = ColSel->currentRow();
    // With no current row the field keeps its old text.
    if (item >= 0 && item < int(std::size(colors))) ColorPanel1->setText(ColorText(colors[item]));
}

void TOptionsEditorPage::ColorPanel1Change() {
    const QColor color = TextColor(ColorPanel1->text());
    switch (ColSel->currentRow()) {
    case ciCaret:
        FEditor.SetCaretColor(color);
        break;
    case ciBorders:
        FEditor.SetBorderColor(color);
        break;
    case ciBackground:
        FEditor.SetBackgroundColor(color);
        break;
    // No current row: the typed colour is ignored.
    default:
        break;
    }
}

void TOptionsEditorPage::BtnPickColorClick() {
    // The colour is applied only when PickColorInto returns true.
    if (PickColorInto(ColorPanel1)) ColorPanel1Change();
}

void TOptionsEditorPage::BtnBrushesClick() {
    TBrushDesigner designer(FEditor, this);
    designer.exec();
    // Repaints after the designer closes, however it was closed.
    FEditor.Repaint();
}

void TOptionsEditorPage::ChkBordersChange(QCheckBox* box) {
    using E = TvgHexEditor;
    E::SDrawBorder borders = FEditor.DrawBorder();
    const bool on = box->isChecked();
    if (box == ChkRows) borders.setFlag(E::dbRow, on);
    if (box == ChkColumns) borders.setFlag(E::dbHexColumn, on);
    if (box == ChkBorders) borders.setFlag(E::dbBorders, on);
    // the pane separators go together, whichever of the two was drawn alone before
    if (box == ChkAddrHexChar && on != borders.testFlag(E::dbAddressRight)) {
        borders.setFlag(E::dbAddressRight, on);
        borders.setFlag(E::dbHexRight, on);
    }
    FEditor.SetDrawBorder(borders);
    // Borders change the editor's metrics, so they are recalculated and the layout realigned
    // before the repaint.
    FEditor.UpdateMetrics();
    FEditor.Realign();
    FEditor.Repaint();
}

} // namespace octaro
