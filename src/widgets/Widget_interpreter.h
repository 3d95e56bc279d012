// The "Data interpreter" widget: the bytes at the document position read as integers, floats, a
// variable-length quantity and an opcode name, and the checksums of the selection.
#pragma once

#include "SelectionHasher.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace octaro {

class TStateStream;
class TvgHexEditor;

class TInterpreterWidgetForm : public QWidget {
    Q_OBJECT

public:
    struct THost {
        std::function<TvgHexEditor*()> Editor; // the focused editor
    };
    explicit TInterpreterWidgetForm(THost host, QWidget* parent = nullptr);

    QTableWidget* List;
    QPushButton* Button1;
    QCheckBox* ChkEndian;

    // Column "Data" of a row.
    QString DataText(int row) const;
    bool Hashing() const { return FHasher.Running(); }

public slots:
    void RefreshDataList();

private:
    void SetData(int row, const QString& text);
    void ShowChecksums(const TChecksumTexts& texts);
    void HashSelection(TvgHexEditor& editor, int64_t pos, int64_t count);

    THost FHost;
    TSelectionHasher FHasher;
    const TStateStream* FHashed = nullptr; // the document of the last hash started
};

} // namespace octaro
