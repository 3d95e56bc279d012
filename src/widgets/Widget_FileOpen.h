// The "Open a file from disk" widget: a file opened in place with the access and the sharing
// the user chooses.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace octaro {

class TFileopenWidgetForm : public QWidget {
    Q_OBJECT

public:
    struct THost {
        std::function<QString()> ChooseFile; // the platform's file dialog; empty on cancel
        std::function<void(const QString& path, uint32_t access, uint32_t shareMode)> Open;
    };
    explicit TFileopenWidgetForm(THost host, QWidget* parent = nullptr);

    QLineEdit* TxtFile;
    QPushButton* BtnSelect;
    QPushButton* BtnOpen;
    QCheckBox* ChkReadonly;
    QListWidget* ListShareMode;

    // The open's access and share masks, as the controls stand.
    uint32_t Access() const;
    uint32_t ShareMode() const;

public slots:
    void BtnSelectClick();
    void BtnOpenClick();

private:
    void TxtFileChange();

    THost FHost;
};

} // namespace octaro
