#include "Widget_interpreter.h"

#include "InterpreterRows.h"
#include "NamedControl.h"
#include "StateStream.h"
#include "vgHexEditor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace octaro {

namespace {

// Shown in the checksum rows while their hash runs.
const QString kPending = QStringLiteral("...");

QTableWidget* MakeGrid(QWidget* parent) {
    auto* grid = Named(new QTableWidget(irRowCount, 2, parent), "List");
    grid->setHorizontalHeaderLabels({"Type", "Data"});
    grid->horizontalHeaderItem(0)->setStatusTip("value type");
    grid->horizontalHeaderItem(1)->setStatusTip("interpreted value");
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(21);
    grid->setColumnWidth(0, 60);
    // the values take the width there is: docked, the area is narrower than the window
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setMouseTracking(true);
    QFont fixed("DejaVu Sans Mono");
    fixed.setStyleHint(QFont::Monospace);
    for (int row = 0; row < irRowCount; ++row) {
        grid->setItem(row, 0, new QTableWidgetItem(kInterpreterTypes[row]));
        auto* data = new QTableWidgetItem("N/A");
        data->setFont(fixed); // the float fields are aligned by their blanks
        grid->setItem(row, 1, data);
    }
    return grid;
}

} // namespace

TInterpreterWidgetForm::TInterpreterWidgetForm(THost host, QWidget* parent)
    : QWidget(parent), FHost(std::move(host)) {
    setObjectName("InterpreterWidgetForm");
    List = MakeGrid(this);
    Button1 = Named(new QPushButton("Refresh", this), "Button1",
                    "cast data from the editor caret and selection");
    // ticked, the values are read least significant byte first: in document order
    ChkEndian = Named(new QCheckBox("Little endian", this), "ChkEndian",
                      "change the interpreter endianness");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ChkEndian);
    buttons->addStretch();
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addWidget(List);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &TInterpreterWidgetForm::RefreshDataList);
    connect(ChkEndian, &QCheckBox::toggled, this, &TInterpreterWidgetForm::RefreshDataList);
    // a value too long for its cell is read in the hint
    connect(List, &QTableWidget::cellEntered, this, [this](int row, int column) {
        QStatusTipEvent hint(List->item(row, column)->text());
        QCoreApplication::sendEvent(List->viewport(), &hint);
    });
    connect(&FHasher, &TSelectionHasher::Finished, this, &TInterpreterWidgetForm::ShowChecksums);
    // the document went away under the hash: the values follow the one shown now
    connect(&FHasher, &TSelectionHasher::Abandoned, this, &TInterpreterWidgetForm::RefreshDataList,
            Qt::QueuedConnection);
}

QString TInterpreterWidgetForm::DataText(int row) const {
    return List->item(row, 1)->text();
}

void TInterpreterWidgetForm::SetData(int row, const QString& text) {
    List->item(row, 1)->setText(text);
}

void TInterpreterWidgetForm::RefreshDataList() {
    FHasher.Cancel();
    TInterpreterTexts texts;
    texts.fill("N/A");
    TvgHexEditor* editor = FHost.Editor();
    TStateStream* stream = editor ? editor->Stream() : nullptr;
    TInterpreterBytes input;
    const int64_t pos = stream ? stream->GetPos() : 0;
    if (stream) input.Count = int(stream->ReadAt(pos, input.Bytes, 8)); // leaves the position
    if (input.Count > 0) {
        input.Reversed = !ChkEndian->isChecked();
        input.SelCount = editor->SelCount();
        texts = InterpretBytes(input);
    }
    // each cell is written once: a refresh per caret move repaints only what changed
    for (int row = 0; row < irRowCount; ++row)
        SetData(row, QString::fromStdString(texts[row]));
    // the selection where it lies: a row or everything selected leaves the caret where it was
    if (input.Count > 0 && input.SelCount >= 2)
        HashSelection(*editor, editor->SelStart(), input.SelCount);
}

void TInterpreterWidgetForm::HashSelection(TvgHexEditor& editor, int64_t pos, int64_t count) {
    for (int row : {irCrc16, irCrc32, irMd5})
        SetData(row, kPending);
    TStateStream* stream = editor.Stream();
    FHashed = stream;
    // read between events: the editor may have moved to another document by then
    auto reader = [this, stream](int64_t at, uint8_t* buffer, int64_t n) -> int64_t {
        TvgHexEditor* current = FHost.Editor();
        if (!current || current->Stream() != stream) return -1;
        return stream->ReadAt(at, buffer, n);
    };
    FHasher.Start(reader, pos, count);
}

void TInterpreterWidgetForm::ShowChecksums(const TChecksumTexts& texts) {
    // the last blocks may have been read before the editor moved to another document
    TvgHexEditor* editor = FHost.Editor();
    if (!editor || editor->Stream() != FHashed) {
        RefreshDataList();
        return;
    }
    SetData(irCrc16, QString::fromStdString(texts.Crc16));
    SetData(irCrc32, QString::fromStdString(texts.Crc32));
    SetData(irMd5, QString::fromStdString(texts.Md5));
}

} // namespace octaro
