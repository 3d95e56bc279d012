// A dockable widget's title bar: its caption, its three buttons, and the handle that drags
// the widget to a dock area.
#pragma once

#include <QWidget>

class QLabel;

namespace octaro {

class TvgDockableWidget;
class TvgTitleButton;

class TvgDockTitleBar : public QWidget {
    Q_OBJECT
    // the header's shading, set by the visual style's sheet
    Q_PROPERTY(QColor ShadeTop MEMBER FShadeTop STORED false)
    Q_PROPERTY(QColor ShadeBottom MEMBER FShadeBottom STORED false)
    Q_PROPERTY(QColor Glow MEMBER FGlow STORED false)

public:
    static constexpr int CaptionIndent = 10;

    explicit TvgDockTitleBar(TvgDockableWidget& widget);
    void SetCaption(const QString& text);
    QString Caption() const;
    void SetDraggable(bool draggable);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TvgDockableWidget& FWidget;
    QLabel* FCaption;
    bool FDraggable = true;
    bool FPressed = false;
    QPoint FPressPosition;
    QColor FShadeTop, FShadeBottom, FGlow;
};

} // namespace octaro
