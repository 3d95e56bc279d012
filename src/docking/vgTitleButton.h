// One of the three 23 x 23 buttons of a dockable widget's title bar, drawing its own glyph.
#pragma once

#include <QAbstractButton>

namespace octaro {

class TvgTitleButton : public QAbstractButton {
    Q_OBJECT
    // the glyph's colour, set by the visual style's sheet
    Q_PROPERTY(QColor Ink MEMBER FInk STORED false)

public:
    enum TGlyph { gClose, gDock, gWindow };

    TvgTitleButton(TGlyph glyph, const QString& name, const QString& hint, QWidget* parent);
    QSize sizeHint() const override { return {Size, Size}; }
    static constexpr int Size = 23;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TGlyph FGlyph;
    QColor FInk;
};

} // namespace octaro
