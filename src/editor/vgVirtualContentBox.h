// A scrolling frame over a virtual content size: it holds no content, it asks for the size and
// lets the descendant paint the visible part. Scroll values are pixels (doubles), so content far
// taller than a scroll bar's integer range still scrolls: the bar shows a scaled value.
#pragma once

#include <QAbstractScrollArea>
#include <QSizeF>

namespace octaro {

class TvgVirtualContentBox : public QAbstractScrollArea {
    Q_OBJECT
    // the frame's look: no view state holds it
    Q_PROPERTY(bool ShowSizeGrip READ ShowSizeGrip WRITE SetShowSizeGrip STORED false)

public:
    explicit TvgVirtualContentBox(QWidget* parent = nullptr);

    bool ShowSizeGrip() const { return FShowSizeGrip; }
    void SetShowSizeGrip(bool show);

    double VScroll() const { return FVScroll; }
    double HScroll() const { return FHScroll; }
    void SetVScroll(double pixels);
    void SetHScroll(double pixels);
    // The visible part of the content, in pixels.
    double ViewportHeight() const { return viewport()->height(); }
    double ViewportWidth() const { return viewport()->width(); }
    double SmallChange(Qt::Orientation orientation) const;

    // Sizes the bars for the content; runs after every content or size change.
    virtual void Realign();

protected:
    virtual QSizeF GetContentSize() const { return {400, 400}; }
    virtual void PaintContent(QPainter& painter, const QRectF& rect) {}
    virtual void VScrollChanged() {}
    virtual void HScrollChanged() {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void SyncBar(Qt::Orientation orientation);
    double MaxScroll(Qt::Orientation orientation) const;

    bool FShowSizeGrip = true;
    bool FSyncing = false;
    double FVScroll = 0;
    double FHScroll = 0;
    double FVScale = 1; // pixels per step of the vertical bar
};

} // namespace octaro
