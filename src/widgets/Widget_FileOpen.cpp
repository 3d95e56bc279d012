/*
 * Collects a path, an access mask and a share mask, and hands them to the host's Open. The Open
 * button is enabled only while the text names an existing entry that is not a folder; this is
 * checked on every text change, including one made by the dialog. Access and ShareMode turn the
 * check box and the list row into the GENERIC_ and FILE_SHARE_ masks from platform/File.h.
 */
#include "Widget_FileOpen.h"

#include "ClearableField.h"
#include "NamedControl.h"
#include "platform/File.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace octaro {

TFileopenWidgetForm::TFileopenWidgetForm(THost host, QWidget* parent)
    : QWidget(parent), FHost(std::move(host)) {
    setObjectName("FileopenWidgetForm");
    TxtFile = ClearableField("TxtFile", "");
    TxtFile->setText("Filename");
    BtnSelect = Named(new QPushButton("Select file"), "BtnSelect", "select the file to open");
    BtnOpen = Named(new QPushButton("Open file"), "BtnOpen", "open the file in a new editor");
    ChkReadonly = Named(new QCheckBox("Read only"), "ChkReadonly", "define file accessibility");
    ListShareMode = Named(new QListWidget, "ListShareMode",
                          "define file accessibility to the other applications");
    ListShareMode->addItems({"No share", "Share for reading", "Share for reading and writing"});
    // Sharing for reading is the default choice.
    ListShareMode->setCurrentRow(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnSelect);
    buttons->addWidget(BtnOpen);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addWidget(TxtFile);
    layout->addLayout(buttons);
    layout->addWidget(ChkReadonly);
    layout->addWidget(ListShareMode, 1);
    connect(TxtFile, &QLineEdit::textChanged, this, &TFileopenWidgetForm::TxtFileChange);
    connect(BtnSelect, &QPushButton::clicked, this, &TFileopenWidgetForm::BtnSelectClick);
    connect(BtnOpen, &QPushButton::clicked, this, &TFileopenWidgetForm::BtnOpenClick);
    // Run once, so the button's state matches the initial text.
    TxtFileChange();
}

uint32_t TFileopenWidgetForm::Access() const {
    // Read only gives read access alone; otherwise the file is opened for reading and writing.
    return ChkReadonly->isChecked() ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
}

uint32_t TFileopenWidgetForm::ShareMode() const {
    const QListWidgetItem* item = ListShareMode->currentItem();
    // With no current item, or one that is not selected, the mask is 0, the same as row 0, "No
    // share".
    if (!item || !item->isSelected()) return 0;
    switch (ListShareMode->row(item)) {
    case 1:
        return FILE_SHARE_READ;
    case 2:
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default:
        return 0;
    }
}

void TFileopenWidgetForm::TxtFileChange() {
    // a folder is no file to open
    const QFileInfo file(TxtFile->text());
    // A relative text is resolved against the working directory, so the initial "Filename" enables
    // Open only if such a file exists there.
    BtnOpen->setEnabled(!TxtFile->text().isEmpty() && file.exists() && !file.isDir());
}

void TFileopenWidgetForm::BtnSelectClick() {
    const QString path = FHost.ChooseFile();
    // A cancelled dialog leaves the text as it was.
    if (!path.isEmpty()) TxtFile->setText(path);
}

void TFileopenWidgetForm::BtnOpenClick() {
    // a file gone since the text named it gets the open's error
    FHost.Open(TxtFile->text(), Access(), ShareMode());
}

} // namespace octaro
