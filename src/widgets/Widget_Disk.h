// The "Disk/Volume" widget: the machine's block devices and partitions, opened whole for raw
// editing, and disk images chosen as files.
#pragma once

#include "platform/BlockDevices.h"

#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace octaro {

class TDiskWidgetForm : public QWidget {
    Q_OBJECT

public:
    struct THost {
        std::function<void(const QString& path, bool readOnly)> OpenVolume;
        std::function<QString()> ChooseImage; // the platform's file dialog; empty on cancel
        std::function<std::vector<TBlockDevice>()> Devices;
    };
    explicit TDiskWidgetForm(THost host, QWidget* parent = nullptr);

    QListWidget* ListDisk;
    QCheckBox* ChkReadOnly;
    QPushButton* BtnOpen;
    QPushButton* BtnRefresh;
    QPushButton* BtnImage;

public slots:
    void RefreshList();
    void BtnOpenClick();
    void BtnImageClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ListDiskChange();

    THost FHost;
    std::vector<TBlockDevice> FDevices;
};

// What the list shows for a device: its name, size, label and mount points.
QString DeviceCaption(const TBlockDevice& device);

} // namespace octaro
