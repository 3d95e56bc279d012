/*
 * Shows and edits one byte as eight characters of 0 and 1. Read fills the field from the byte at
 * the stream's position. Each text change shows the field's value in hexadecimal and decimal in
 * the label below. Write puts that value over the byte at the position. An event filter keeps
 * typed input to 0 and 1 and to eight characters, and BitFieldValue answers 0 for any other text,
 * such as a paste.
 */
#include "Widget_BitEditor.h"

#include "ClearableField.h"
#include "NamedControl.h"
#include "StateStream.h"
#include "Translate.h"
#include "vgHexEditor.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace octaro {

uint8_t BitFieldValue(const QString& field) {
    // Any length other than eight reads as 0, including a field that is still being typed, so the
    // label shows 0x0 meanwhile.
    if (field.size() != 8) return 0;
    uint8_t value = 0;
    for (QChar c : field) {
        if (c != '0' && c != '1') return 0; // pasted text may hold anything
        // Each character shifts the value left and adds its bit: "10100001" gives 0xA1, which is
        // 161.
        value = uint8_t(value << 1 | (c == '1'));
    }
    return value;
}

TBitEditorWidgetForm::TBitEditorWidgetForm(THost host, QWidget* parent)
    : QWidget(parent), FHost(std::move(host)) {
    setObjectName("BitEditorWidgetForm");
    BitField = ClearableField("BitField", "bit field");
    Label1 = Named(new QLabel, "Label1", "new value as hexadecimal and integer");
    Label1->setStyleSheet("QLabel { border: 1px dashed rgba(128, 128, 128, 128); padding: 1px; }");
    BtnRead = Named(new QPushButton("Read"), "BtnRead");
    BtnWrite = Named(new QPushButton("Write"), "BtnWrite", "write the new value to the editor");
    auto* top = new QHBoxLayout;
    top->addWidget(BitField);
    top->addWidget(BtnRead);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label1, 1);
    bottom->addWidget(BtnWrite);
    // docked in a narrow area the texts may be cut, the buttons stay usable
    Label1->setMinimumWidth(1);
    for (QPushButton* button : {BtnRead, BtnWrite})
        button->setFixedWidth(54);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addLayout(top);
    layout->addLayout(bottom);
    layout->addStretch(); // a taller dock place leaves the controls together at the top
    BitField->installEventFilter(this);
    connect(BitField, &QLineEdit::textChanged, this, &TBitEditorWidgetForm::BitFieldChange);
    connect(BtnRead, &QPushButton::clicked, this, &TBitEditorWidgetForm::BtnReadClick);
    connect(BtnWrite, &QPushButton::clicked, this, &TBitEditorWidgetForm::BtnWriteClick);
    // Run once, so the label shows the value of the empty field, which is 0.
    BitFieldChange();
}

bool TBitEditorWidgetForm::eventFilter(QObject* watched, QEvent* event) {
    // typed characters other than 0 and 1, or past the eighth, are dropped; keys that type no
    // character (deletion, cursor moves, shortcuts) pass
    if (watched == BitField && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // A single printable character counts as typed; Backspace, arrows and shortcuts carry
        // empty or non-printable text.
        const bool typed = text.size() == 1 && text[0].isPrint();
        // The length checked is the field's text before the key. Returning true swallows the key.
        if (typed && (BitField->text().size() >= 8 || (text != "0" && text != "1"))) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TBitEditorWidgetForm::BitFieldChange() {
    const uint8_t value = BitFieldValue(BitField->text());
    Label1->setText(
        QString("BYTE: 0x%1  -  %2").arg(QString::number(value, 16).toUpper()).arg(value));
}

void TBitEditorWidgetForm::BtnReadClick() {
    // The byte stays 0 without an editor or stream, so the field then shows eight zeros.
    uint8_t current = 0;
    TvgHexEditor* editor = FHost.Editor();
    if (TStateStream* stream = editor ? editor->Stream() : nullptr)
        stream->ReadAt(stream->GetPos(), &current, 1); // leaves the position
    // The binary digits are padded to eight on the left: 5 gives "101", which becomes "00000101".
    BitField->setText(QString::number(current, 2).rightJustified(8, '0'));
}

void TBitEditorWidgetForm::BtnWriteClick() {
    TvgHexEditor* editor = FHost.Editor();
    TStateStream* stream = editor ? editor->Stream() : nullptr;
    if (!stream) return;
    const int64_t pos = stream->GetPos();
    // over the byte whatever the editor's insert mode
    const bool written = editor->WriteBytesAt(
        pos, QByteArray(1, char(BitFieldValue(BitField->text()))), /*insert=*/false);
    // The message appears only when the editor reports the byte written.
    if (written) FHost.Notify(Tr("new data written"));
}

} // namespace octaro
