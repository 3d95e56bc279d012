// "Brush Designer": the editor view's nine brushes, each a solid colour or a top-to-bottom
// gradient of two colours, changed on the editor as they are edited.
#pragma once

#include <QDialog>

class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;

namespace octaro {

class TvgHexEditor;

class TBrushDesigner : public QDialog {
    Q_OBJECT

public:
    explicit TBrushDesigner(TvgHexEditor& editor, QWidget* parent = nullptr);

    // the editor's brush properties, in the list's order
    static const char* const BrushNames[9];

    QListWidget* BrushList;
    QComboBox* StyleBox; // "Solid color", "Gradient"
    QLineEdit* TxtColor1;
    QLineEdit* TxtColor2; // the gradient's bottom colour
    QFrame* Preview;      // filled with the brush

private:
    QLayout* ColorRow(QLineEdit* box);
    void ShowBrush();
    void ApplyBrush();
    void ShowPreview(const QBrush& brush);

    TvgHexEditor& FEditor;
    bool FShowing = false;
};

} // namespace octaro
