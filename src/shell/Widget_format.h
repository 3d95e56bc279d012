// The "Editor fast options" widget: the row layout, the two markups and the character conversion
// of the editor view, changed on the spot, and the layout new documents receive.
#pragma once

#include "HexMetrics.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace octaro {

class TvgHexEditor;

class TRowFormaterWidgetForm : public QWidget {
    Q_OBJECT

public:
    struct THost {
        std::function<TvgHexEditor*()> Editor;             // the one editor view
        std::function<void(const THexLayout&)> SetDefault; // the layout of new documents
        std::function<void(const QString&)> Notify;
    };
    explicit TRowFormaterWidgetForm(THost host, QWidget* parent = nullptr);

    QSpinBox* SpinBytesperGroup;
    QSpinBox* SpinGroupsPerRow;
    QSpinBox* SpinSpacing;
    QCheckBox* ChkDynaMark;
    QCheckBox* ChkChangeMark;
    QSpinBox* SpinTopSpacing;
    QPushButton* BtnDefSet;
    QComboBox* SelConvList;

public slots:
    void SetValueFromCurrentEditor();
    void SetValuesToCurrentEditor();

private:
    void Connect();
    void BtnDefSetClick();
    THexLayout LayoutFromSpins(THexLayout layout) const;

    THost FHost;
    bool Updating = false; // the controls are being written from the editor
};

} // namespace octaro
