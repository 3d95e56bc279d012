/*
 * Lists the block devices the host reports and opens the chosen one. FDevices keeps the list in
 * the same order as the ListDisk rows, so a row index picks its device; RefreshList rebuilds both
 * together on every show and on Refresh. Choosing a row sets the read-only box from the device's
 * ForcesReadOnly. Open passes the device path and the box's state to the host, and a disk image
 * chosen through the dialog opens with the same state.
 */
#include "Widget_Disk.h"

#include "NamedControl.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace octaro {

QString DeviceCaption(const TBlockDevice& device) {
    // The C locale makes the size read the same in any user language; it is shown in SI units with
    // one decimal.
    QString caption = QString::fromStdString(device.Name) + "  " +
                      QLocale::c().formattedDataSize(device.Size, 1, QLocale::DataSizeSIFormat);
    // The label is quoted and added only when it is not empty; each mount point follows it.
    if (!device.Label.empty()) caption += "  \"" + QString::fromStdString(device.Label) + "\"";
    for (const std::string& point : device.MountPoints)
        caption += "  " + QString::fromStdString(point);
    return caption;
}

TDiskWidgetForm::TDiskWidgetForm(THost host, QWidget* parent)
    : QWidget(parent), FHost(std::move(host)) {
    setObjectName("DiskWidgetForm");
    ListDisk = Named(new QListWidget, "ListDisk", "volume/disk list");
    ChkReadOnly = Named(new QCheckBox("Read only"), "ChkReadOnly", "disable volume edition");
    BtnOpen = Named(new QPushButton("Open"), "BtnOpen", "open selected volume for raw edition");
    BtnRefresh =
        Named(new QPushButton("Refresh list"), "BtnRefresh", "update the voulme/disk list");
    BtnImage = Named(new QPushButton("Open image..."), "BtnImage",
                     "open a disk image file for raw edition");
    // the buttons beside the list: the form is short, the list keeps its rows
    auto* left = new QVBoxLayout;
    left->addWidget(ListDisk, 1);
    left->addWidget(ChkReadOnly);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {BtnOpen, BtnRefresh, BtnImage})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    connect(ListDisk, &QListWidget::currentRowChanged, this, &TDiskWidgetForm::ListDiskChange);
    // A double click opens the device in the current row, the same as the Open button.
    connect(ListDisk, &QListWidget::itemDoubleClicked, this, &TDiskWidgetForm::BtnOpenClick);
    connect(BtnOpen, &QPushButton::clicked, this, &TDiskWidgetForm::BtnOpenClick);
    connect(BtnRefresh, &QPushButton::clicked, this, &TDiskWidgetForm::RefreshList);
    connect(BtnImage, &QPushButton::clicked, this, &TDiskWidgetForm::BtnImageClick);
}

void TDiskWidgetForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Refreshing on every show lists devices attached since the widget was last visible.
    RefreshList();
}

void TDiskWidgetForm::RefreshList() {
    FDevices = FHost.Devices();
    const QSignalBlocker quiet(ListDisk); // the read-only box keeps its state until a choice
    ListDisk->clear();
    for (const TBlockDevice& device : FDevices)
        ListDisk->addItem(DeviceCaption(device));
    ChkReadOnly->setEnabled(true); // no device chosen: nothing forces it
}

void TDiskWidgetForm::ListDiskChange() {
    const int row = ListDisk->currentRow();
    if (row < 0 || row >= int(FDevices.size())) return;
    // Every row change resets the box: checked and locked when the device forces read-only,
    // unchecked and free otherwise.
    const bool forced = FDevices[size_t(row)].ForcesReadOnly();
    ChkReadOnly->setChecked(forced);
    ChkReadOnly->setEnabled(!forced);
}

void TDiskWidgetForm::BtnOpenClick() {
    const int row = ListDisk->currentRow();
    // With no current row, as right after a refresh, nothing opens.
    if (row < 0 || row >= int(FDevices.size())) return;
    FHost.OpenVolume(QString::fromStdString(FDevices[size_t(row)].Path), ChkReadOnly->isChecked());
}

void TDiskWidgetForm::BtnImageClick() {
    const QString path = FHost.ChooseImage();
    // Cancelling the dialog gives an empty path, and nothing opens.
    if (!path.isEmpty()) FHost.OpenVolume(path, ChkReadOnly->isChecked());
}

} // namespace octaro
