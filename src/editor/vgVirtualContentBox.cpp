/*
 * Keeps the true scroll offsets as double pixels and treats the scroll bars as rounded, possibly
 * scaled mirrors of them. Realign sizes the bars from GetContentSize and the viewport, and must
 * run after either changes. SetVScroll and SetHScroll clamp, update the bar, then tell the
 * descendant. Bar moves by the user come back through scrollContentsBy, while FSyncing stops the
 * bar updates made here from echoing back and rounding the exact offsets.
 */
#include "vgVirtualContentBox.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace octaro {

namespace {

// For example, a vertical range of 3e9 pixels gives a scale of 3 pixels per step and at most 1e9
// steps.
constexpr double kMaxBarSteps = 1e9; // well inside a scroll bar's int range

} // namespace

TvgVirtualContentBox::TvgVirtualContentBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetShowSizeGrip(true);
}

void TvgVirtualContentBox::SetShowSizeGrip(bool show) {
    FShowSizeGrip = show;
    // an empty corner keeps the place where the two bars meet
    setCornerWidget(show ? new QWidget(this) : nullptr);
}

double TvgVirtualContentBox::MaxScroll(Qt::Orientation orientation) const {
    QSizeF content = GetContentSize();
    return orientation == Qt::Vertical ? std::max(0.0, content.height() - ViewportHeight())
                                       : std::max(0.0, content.width() - ViewportWidth());
}

double TvgVirtualContentBox::SmallChange(Qt::Orientation orientation) const {
    // A fifth of the visible size, used as one arrow step of the bars and one step of drag
    // scrolling.
    return 0.2 * (orientation == Qt::Vertical ? ViewportHeight() : ViewportWidth());
}

void TvgVirtualContentBox::SetVScroll(double pixels) {
    // Clamped to 0..MaxScroll, which is 0 when the content fits the viewport.
    FVScroll = std::clamp(pixels, 0.0, MaxScroll(Qt::Vertical));
    SyncBar(Qt::Vertical);
    VScrollChanged();
    viewport()->update();
}

void TvgVirtualContentBox::SetHScroll(double pixels) {
    FHScroll = std::clamp(pixels, 0.0, MaxScroll(Qt::Horizontal));
    SyncBar(Qt::Horizontal);
    HScrollChanged();
    viewport()->update();
}

void TvgVirtualContentBox::SyncBar(Qt::Orientation orientation) {
    // setValue makes the scroll area call scrollContentsBy, and FSyncing tells it to ignore the
    // change.
    FSyncing = true;
    if (orientation == Qt::Vertical)
        verticalScrollBar()->setValue(int(std::llround(FVScroll / FVScale)));
    else
        horizontalScrollBar()->setValue(int(std::llround(FHScroll)));
    FSyncing = false;
}

void TvgVirtualContentBox::Realign() {
    const double vMax = MaxScroll(Qt::Vertical), hMax = MaxScroll(Qt::Horizontal);
    // The scale is at least 1, so only content taller than 1e9 pixels is scaled.
    FVScale = std::max(1.0, std::ceil(vMax / kMaxBarSteps));
    FSyncing = true;
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, int(std::ceil(vMax / FVScale)));
    v->setPageStep(std::max(1, int(ViewportHeight() / FVScale)));
    v->setSingleStep(std::max(1, int(SmallChange(Qt::Vertical) / FVScale)));
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, int(std::ceil(hMax)));
    h->setPageStep(std::max(1, int(ViewportWidth())));
    h->setSingleStep(std::max(1, int(SmallChange(Qt::Horizontal))));
    FSyncing = false;
    // When the content or viewport shrank, offsets past the new end are pulled back and the
    // descendant is told.
    if (FVScroll > vMax || FHScroll > hMax) {
        FVScroll = std::min(FVScroll, vMax);
        FHScroll = std::min(FHScroll, hMax);
        VScrollChanged();
        HScrollChanged();
    }
    SyncBar(Qt::Vertical);
    SyncBar(Qt::Horizontal);
    viewport()->update();
}

void TvgVirtualContentBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    PaintContent(painter, QRectF(viewport()->rect()));
}

void TvgVirtualContentBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    Realign();
}

void TvgVirtualContentBox::scrollContentsBy(int, int) {
    if (FSyncing) return;
    double v = verticalScrollBar()->value() * FVScale;
    double h = horizontalScrollBar()->value();
    // For example, vMax 2.5e9 gives scale 3 and a bar maximum of 833333334 steps, whose product
    // overshoots by 2 pixels. The maximum step therefore maps to MaxScroll itself.
    if (v != FVScroll) {
        // the last step of a scaled bar reaches the very end
        FVScroll = verticalScrollBar()->value() == verticalScrollBar()->maximum()
                       ? MaxScroll(Qt::Vertical)
                       : v;
        VScrollChanged();
    }
    if (h != FHScroll) {
        FHScroll = h;
        HScrollChanged();
    }
    viewport()->update();
}

void TvgVirtualContentBox::wheelEvent(QWheelEvent* event) {
    const double delta = event->angleDelta().y();
    // One 120-unit wheel notch moves 0.6 of SmallChange, which is 12% of the viewport. Vertical
    // scrolling wins, and horizontal is used only when there is no vertical range.
    if (verticalScrollBar()->maximum() > 0)
        SetVScroll(FVScroll - delta * SmallChange(Qt::Vertical) * 0.005);
    else if (horizontalScrollBar()->maximum() > 0)
        SetHScroll(FHScroll - delta * SmallChange(Qt::Horizontal) * 0.005);
    event->accept();
}

} // namespace octaro
