/*
 * Converts between a hexadecimal text and a number using the type chosen in the combo box, whose
 * index is cast straight to TConverterType. A user's edit in either field rewrites the other
 * through HexToNumber or NumberToHex, and a double click in a field reruns its conversion. Write
 * parses the hexadecimal text into bytes and writes them at the stream position, inserting or
 * overwriting according to the editor's mode.
 */
#include "Widget_Converter.h"

#include "CharConversion.h"
#include "ClearableField.h"
#include "ConverterValues.h"
#include "NamedControl.h"
#include "StateStream.h"
#include "vgHexEditor.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace octaro {

TConverterWidgetForm::TConverterWidgetForm(THost host, QWidget* parent)
    : QWidget(parent), FHost(std::move(host)) {
    setObjectName("ConverterWidgetForm");
    SelConvTyp = Named(new QComboBox, "SelConvTyp", "select rge conversion type");
    // The items are added in the order of kConverterTypeNames, and that order is what makes the
    // combo box's index valid as a TConverterType.
    for (const char* name : kConverterTypeNames)
        SelConvTyp->addItem(name);
    HexTxt = ClearableField("HexTxt", "hexadecimal field");
    NumTxt = ClearableField("NumTxt", "numeric field");
    BtnWrite = Named(new QPushButton("Write to editor"), "BtnWrite",
                     "write the hexadecimal value to the editor");
    // tight: the window is small
    auto* options = new QGroupBox("Conversion options");
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(4, 2, 4, 4);
    optionsLayout->addWidget(SelConvTyp);
    auto* fields = new QGroupBox("Text fields");
    auto* fieldsLayout = new QGridLayout(fields);
    fieldsLayout->setContentsMargins(4, 2, 4, 4);
    fieldsLayout->setSpacing(4);
    fieldsLayout->addWidget(HexTxt, 0, 0);
    fieldsLayout->addWidget(NumTxt, 0, 1);
    fieldsLayout->addWidget(BtnWrite, 1, 0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(options);
    layout->addWidget(fields);
    layout->addStretch();
    // edits by the user only: a field written from the other does not convert back
    connect(HexTxt, &QLineEdit::textEdited, this, &TConverterWidgetForm::HexTxtChange);
    connect(NumTxt, &QLineEdit::textEdited, this, &TConverterWidgetForm::NumTxtChange);
    HexTxt->installEventFilter(this);
    NumTxt->installEventFilter(this);
    connect(BtnWrite, &QPushButton::clicked, this, &TConverterWidgetForm::BtnWriteClick);
}

bool TConverterWidgetForm::eventFilter(QObject* watched, QEvent* event) {
    // a double click converts again, after the type was changed
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The double-clicked field is the source: it stays as it is, and the other field is
        // rewritten.
        if (watched == HexTxt) HexTxtChange();
        if (watched == NumTxt) NumTxtChange();
    }
    // The event is not consumed, so the field still handles the double click as well.
    return QWidget::eventFilter(watched, event);
}

void TConverterWidgetForm::HexTxtChange() {
    const auto type = TConverterType(SelConvTyp->currentIndex());
    // setText emits textChanged but not textEdited, so this write does not start the reverse
    // conversion.
    NumTxt->setText(QString::fromStdString(HexToNumber(HexTxt->text().toStdString(), type)));
}

void TConverterWidgetForm::NumTxtChange() {
    const auto type = TConverterType(SelConvTyp->currentIndex());
    HexTxt->setText(QString::fromStdString(NumberToHex(NumTxt->text().toStdString(), type)));
}

void TConverterWidgetForm::BtnWriteClick() {
    TvgHexEditor* editor = FHost.Editor();
    TStateStream* stream = editor ? editor->Stream() : nullptr;
    if (!stream) return;
    const QByteArray bytes = HexTextToBytes(HexTxt->text());
    // Text that yields no bytes writes nothing.
    if (bytes.isEmpty()) return;
    // Inserts exactly when the editor is not in overwrite mode, unlike the bit editor, which
    // always overwrites.
    editor->WriteBytesAt(stream->GetPos(), bytes, !editor->OverwriteMode());
}

} // namespace octaro
