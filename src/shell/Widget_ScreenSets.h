// "Screen sets": the named arrangements saved in the data folder's ScreenSets folder.
#pragma once

#include <QWidget>
#include <functional>

class QAction;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace octaro {

class TScreenSetsWidgetForm : public QWidget {
    Q_OBJECT

public:
    struct THost {
        std::function<QString()> Folder;                      // the ScreenSets folder
        std::function<bool(const QString&)> ConfirmOverwrite; // true to go on
        std::function<void(const QString&)> Load;
        std::function<void(const QString&)> Save;
        std::function<void(const QString&)> Error;
    };
    TScreenSetsWidgetForm(THost host, QAction* defaultScreenSet, QWidget* parent = nullptr);

    void RefreshList();
    void BtnLoadClick();
    void BtnSaveClick();

    QListWidget* List = nullptr;
    QLineEdit* TxtName = nullptr;
    QPushButton* BtnLoad = nullptr;
    QPushButton* BtnSave = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    THost FHost;
};

} // namespace octaro
