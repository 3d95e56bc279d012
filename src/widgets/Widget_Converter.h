// The "Converter" widget: a hexadecimal text of four bytes and a 32-bit integer or float, each
// written from the other, and the bytes of the hexadecimal text written into the document.
#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace octaro {

class TvgHexEditor;

class TConverterWidgetForm : public QWidget {
    Q_OBJECT

public:
    struct THost {
        std::function<TvgHexEditor*()> Editor; // the focused editor
    };
    explicit TConverterWidgetForm(THost host, QWidget* parent = nullptr);

    QComboBox* SelConvTyp;
    QLineEdit* HexTxt;
    QLineEdit* NumTxt;
    QPushButton* BtnWrite;

    void HexTxtChange();
    void NumTxtChange();
    void BtnWriteClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    THost FHost;
};

} // namespace octaro
