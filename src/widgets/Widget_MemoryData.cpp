/*
 * Builds a new in-memory stream of the size set in NumberBox, fills it according to the check
 * boxes, and hands it to the host with a name. Random filling wins when both boxes are checked;
 * with neither checked, the bytes are left as SetSize leaves them. FGenerated numbers unnamed
 * documents and is incremented on every generation, named or not.
 */
#include "Widget_MemoryData.h"

#include "ClearableField.h"
#include "NamedControl.h"
#include "StateMemoryStream.h"
#include "Translate.h"
#include "platform/RandomBytes.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstring>

namespace octaro {

TMemoryDataWidgetForm::TMemoryDataWidgetForm(THost host, QWidget* parent)
    : QWidget(parent), FHost(std::move(host)) {
    setObjectName("MemoryDataWidgetForm");
    NumberBox = Named(new QSpinBox, "NumberBox", "define memory data size as a byte count");
    // Sizes run from 0 to 16384 bytes; 0 makes an empty document.
    NumberBox->setRange(0, 16384);
    NumberBox->setValue(128);
    ChkClean = Named(new QCheckBox("Pre-clean"), "ChkClean", "grants the future data to be empty");
    ChkRnd = Named(new QCheckBox("randomize"), "ChkRnd", "randomize memory data");
    BtnGenerate =
        Named(new QPushButton("Generate data"), "BtnGenerate", "create data and open an editor");
    AliasBox = ClearableField("AliasBox", "document identifier");
    AliasBox->setText("Alias");
    auto* size = new QHBoxLayout;
    size->addWidget(new QLabel("Byte size"));
    size->addWidget(NumberBox, 1);
    auto* checks = new QHBoxLayout;
    checks->addWidget(ChkClean);
    checks->addWidget(ChkRnd);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(AliasBox, 1);
    bottom->addWidget(BtnGenerate);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addLayout(size);
    layout->addLayout(checks);
    layout->addLayout(bottom);
    layout->addStretch();
    connect(BtnGenerate, &QPushButton::clicked, this, &TMemoryDataWidgetForm::BtnGenerateClick);
}

void TMemoryDataWidgetForm::BtnGenerateClick() {
    auto stream = std::make_unique<TStateMemoryStream>();
    const int64_t size = NumberBox->value();
    stream->SetSize(size);
    // An empty alias after two earlier generations gives "new memory data 2".
    const QString name = AliasBox->text().isEmpty()
                             ? "new memory data " + QString::number(FGenerated)
                             : AliasBox->text();
    // plain writes over the block: generated content is no change to undo
    if (ChkRnd->isChecked())
        FillRandomBytes(stream->Memory(), size_t(size), ClockSeed());
    else if (ChkClean->isChecked() && size > 0)
        std::memset(stream->Memory(), 0, size_t(size));
    // The stream is positioned at its start before it is handed over.
    stream->SetPos(0);
    // Ownership of the stream moves to the host; the local pointer is empty from here on.
    FHost.Register(std::move(stream), name);
    // The count also rises for named documents, so numbers of unnamed ones can skip.
    ++FGenerated;
    FHost.Notify(Tr("new memory document created"));
}

} // namespace octaro
