// The options widget's "Editor visual" panel: the editor font, its caret, border and background
// colours, its nine brushes and its border lines, each changed on the live editor at once.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;

namespace octaro {

class TvgHexEditor;

class TOptionsEditorPage : public QWidget {
    Q_OBJECT

public:
    explicit TOptionsEditorPage(TvgHexEditor& editor, QWidget* parent = nullptr);

    // The controls take the editor's state, and the state "Cancel and restore" goes back to is
    // remembered.
    void FormShow();
    // The editor takes back the remembered brushes, colours, borders and font.
    void Restore();

    QSlider* TrkFontSize;
    QLabel* LblFontSize;
    QListWidget* ListFont;
    QCheckBox* ChkBold;
    QCheckBox* ChkItalic;
    QPushButton* BtnBrushes;
    QListWidget* ColSel;
    QLineEdit* ColorPanel1;
    QPushButton* BtnPickColor;
    QCheckBox* ChkBorders;
    QCheckBox* ChkAddrHexChar;
    QCheckBox* ChkRows;
    QCheckBox* ChkColumns;

private:
    QWidget* FontGroup();
    QWidget* ColorsGroup();
    QWidget* BordersGroup();
    void TrkFontSizeChange();
    void ListFontChange();
    void ChkItalicChange();
    void ColSelChange();
    void ColorPanel1Change();
    void BtnPickColorClick();
    void BtnBrushesClick();
    void ChkBordersChange(QCheckBox* box);
    void ShowFontSize();

    TvgHexEditor& FEditor;
    TvgHexEditor* SavedEditor; // hidden: it only keeps the look
};

} // namespace octaro
