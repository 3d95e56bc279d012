// The "Bit editor" widget: the byte at the document position as eight bits, edited one by one
// and written back over it.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace octaro {

class TvgHexEditor;

class TBitEditorWidgetForm : public QWidget {
    Q_OBJECT

public:
    struct THost {
        std::function<TvgHexEditor*()> Editor; // the focused editor
        std::function<void(const QString&)> Notify;
    };
    explicit TBitEditorWidgetForm(THost host, QWidget* parent = nullptr);

    QLineEdit* BitField;
    QLabel* Label1;
    QPushButton* BtnRead;
    QPushButton* BtnWrite;

public slots:
    void BtnReadClick();
    void BtnWriteClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BitFieldChange();

    THost FHost;
};

// The byte eight characters 0 and 1 describe, bit 7 first; 0 for any other text.
uint8_t BitFieldValue(const QString& field);

} // namespace octaro
