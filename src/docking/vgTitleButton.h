// One of the three 23 x 23 buttons of a dockable widget's title bar, drawing its own glyph.
#pragma once

#include <QAbstractButton>

namespace octaro {

class TvgTitleButton : public QAbstractButton {
    Q_OBJECT

public:
    enum TGlyph { gClose, gDock, gWindow };

    TvgTitleButton(TGlyph glyph, const QString& name, const QString& hint, QWidget* parent);
    QSize sizeHint() const override { return {Size, Size}; }
    static constexpr int Size = 23;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TGlyph FGlyph;
};

} // namespace octaro
