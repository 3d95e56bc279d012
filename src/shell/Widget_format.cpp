/*
 * Builds the editor fast-options panel and keeps it in step, both ways, with the editor that
 * FHost.Editor returns. SetValueFromCurrentEditor writes the editor's layout, markups and
 * conversion into the controls while Updating is raised, so the change signals this fires do not
 * write them back. Any change the user makes then goes through SetValuesToCurrentEditor, which
 * lays the spin values over the editor's own layout and applies it. The default button passes the
 * same spin-built layout to the host for new documents and leaves the editor unchanged.
 */
#include "Widget_format.h"

#include "NamedControl.h"
#include "Translate.h"
#include "vgHexEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace octaro {

namespace {

// The range is set before the value, so a starting value inside the range is kept rather than
// clamped to the spin's default range.
QSpinBox* Spin(const char* name, int low, int high, int value) {
    auto* spin = Named(new QSpinBox, name);
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

// Halves go to the even neighbour, as the layout's floats have always been shown.
int Rounded(double value) {
    // std::nearbyint follows the current rounding mode, which is round-to-nearest-even by default:
    // 1.5 gives 2, 2.5 also gives 2, and 3.5 gives 4.
    return int(std::nearbyint(value));
}

// The list's items in the order of the conversions they stand for; the user conversions have none.
const char* const ConversionNames[] = {"no conversion", "ANSI to MAC", "MAC to ANSI", "ANSI to BCD",
                                       "BCD to ANSI",   "ANSI to OEM", "OEM to ANSI"};
// Seven items. Conversion numbers from this count upward have no entry in the list.
constexpr int ConversionItems = int(std::size(ConversionNames));

} // namespace

TRowFormaterWidgetForm::TRowFormaterWidgetForm(THost host, QWidget* parent)
    : QWidget(parent), FHost(std::move(host)) {
    setObjectName("RowFormaterWidgetForm");
    SpinBytesperGroup = Spin("SpinBytesperGroup", 1, 16, 1);
    SpinGroupsPerRow = Spin("SpinGroupsPerRow", 1, 16, 16);
    SpinSpacing = Spin("SpinSpacing", 1, 30, 5);
    ChkDynaMark = Named(new QCheckBox("Dynamic byte markup"), "ChkDynaMark",
                        "activate dynamic byte highlighting");
    ChkChangeMark =
        Named(new QCheckBox("Changes markup"), "ChkChangeMark", "activate changes highlighting");
    // A stored top spacing of 1.5 rounds to 2 when it is read in, and 2 is written back as 2.0, so
    // the value is only kept to whole units.
    SpinTopSpacing = Spin("SpinTopSpacing", 0, 15, 2); // 1.5 as the box shows it
    BtnDefSet = Named(new QPushButton("Set as default"), "BtnDefSet",
                      "defines current values as model for the new editors");
    SelConvList = Named(new QComboBox, "SelConvList", "character conversion");
    for (const char* name : ConversionNames)
        SelConvList->addItem(name);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow("Bytes per group", SpinBytesperGroup);
    form->addRow("Groups per row", SpinGroupsPerRow);
    form->addRow("Group spacing", SpinSpacing);
    form->addRow(ChkDynaMark);
    form->addRow(ChkChangeMark);
    form->addRow("Top spacing", SpinTopSpacing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addLayout(form);
    layout->addWidget(BtnDefSet);
    layout->addWidget(SelConvList);
    layout->addStretch();
    // The connections are made only after every control exists and its starting value is set, so
    // building the panel sends nothing to an editor.
    Connect();
}

void TRowFormaterWidgetForm::Connect() {
    auto changed = [this] {
        // Updating is raised only inside SetValueFromCurrentEditor. This keeps the controls from
        // writing the editor's own values back to it while they are being filled.
        if (!Updating) SetValuesToCurrentEditor();
    };
    for (QSpinBox* spin : {SpinBytesperGroup, SpinGroupsPerRow, SpinSpacing, SpinTopSpacing})
        connect(spin, &QSpinBox::valueChanged, this, changed);
    for (QCheckBox* check : {ChkDynaMark, ChkChangeMark})
        connect(check, &QCheckBox::toggled, this, changed);
    // An index of -1 means the list shows no item, as happens for a user conversion. That must not
    // be sent to the editor as a conversion number.
    connect(SelConvList, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index != -1 && !Updating) SetValuesToCurrentEditor();
    });
    connect(BtnDefSet, &QPushButton::clicked, this, &TRowFormaterWidgetForm::BtnDefSetClick);
}

void TRowFormaterWidgetForm::SetValueFromCurrentEditor() {
    TvgHexEditor* editor = FHost.Editor();
    // QScopedValueRollback restores Updating to false when the method returns, so the guard covers
    // every setValue and setChecked call below.
    QScopedValueRollback guard(Updating, true);
    const THexLayout layout = editor->Layout();
    ChkChangeMark->setChecked(editor->ChangesMarkup());
    ChkDynaMark->setChecked(editor->DynamicByteMarkup());
    SpinGroupsPerRow->setValue(layout.GroupPerRow);
    SpinBytesperGroup->setValue(layout.BytesPerGroup);
    SpinSpacing->setValue(Rounded(layout.GroupSpacing));
    SpinTopSpacing->setValue(Rounded(layout.TopSpacing));
    // a user conversion has no item: the list then shows none
    const int conversion = int(editor->CharConversion());
    // A conversion of 3 selects the item "ANSI to BCD". A conversion of 7 or higher clears the
    // selection instead.
    SelConvList->setCurrentIndex(conversion < ConversionItems ? conversion : -1);
}

THexLayout TRowFormaterWidgetForm::LayoutFromSpins(THexLayout layout) const {
    // The spin ranges (1 to 16, 1 to 30, 0 to 15) all fit in the narrowing casts. Fields of the
    // given layout that have no spin are returned unchanged.
    layout.GroupPerRow = uint8_t(SpinGroupsPerRow->value());
    layout.BytesPerGroup = uint8_t(SpinBytesperGroup->value());
    layout.GroupSpacing = float(SpinSpacing->value());
    layout.TopSpacing = float(SpinTopSpacing->value());
    return layout;
}

void TRowFormaterWidgetForm::SetValuesToCurrentEditor() {
    TvgHexEditor* editor = FHost.Editor();
    // The editor's current layout is used as the base, so only the four spin-backed fields are
    // replaced.
    const THexLayout layout = LayoutFromSpins(editor->Layout());
    editor->SetChangesMarkup(ChkChangeMark->isChecked());
    editor->SetDynamicByteMarkup(ChkDynaMark->isChecked());
    // With no item selected, the editor keeps whatever conversion it already has.
    if (SelConvList->currentIndex() != -1)
        editor->SetCharConversion(TConvType(SelConvList->currentIndex()));
    // The layout is applied last, after the markups and conversion are set, so a single realign
    // and repaint covers every change.
    editor->ApplyLayout(layout); // realigns and repaints
}

void TRowFormaterWidgetForm::BtnDefSetClick() {
    TvgHexEditor* editor = FHost.Editor();
    // Only the host's stored default changes. The current editor keeps its layout until the spins
    // are applied to it.
    FHost.SetDefault(LayoutFromSpins(editor->Layout()));
    FHost.Notify(Tr("default row format set"));
}

} // namespace octaro
