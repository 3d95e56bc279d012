// The "Memory data generator" widget: a new document in memory of a chosen size, left as
// resizing leaves it, zeroed or filled with random bytes.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace octaro {

class TStateStream;

class TMemoryDataWidgetForm : public QWidget {
    Q_OBJECT

public:
    struct THost {
        // registers generated data: no editor cache, no recent files
        std::function<void(std::unique_ptr<TStateStream>, const QString& name)> Register;
        std::function<void(const QString&)> Notify;
    };
    explicit TMemoryDataWidgetForm(THost host, QWidget* parent = nullptr);

    QSpinBox* NumberBox;
    QCheckBox* ChkClean;
    QCheckBox* ChkRnd;
    QPushButton* BtnGenerate;
    QLineEdit* AliasBox;

public slots:
    void BtnGenerateClick();

private:
    THost FHost;
    int FGenerated = 0; // the running number the next unnamed document gets
};

} // namespace octaro
