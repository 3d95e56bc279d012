/*
 * Lets the user resize the control a bar is attached to by dragging the bar. A press records the
 * pointer's global coordinate, the control's current extent and the space left to the client
 * controls; each move then hands MoveBy the distance from that press, so a drag never accumulates
 * rounding from earlier moves. Top- and bottom-aligned bars work on heights, left- and
 * right-aligned ones on widths. The bar paints three grip dots that take the highlight colour
 * while the pointer is over it.
 */
#include "vgSplitter.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace octaro {

TvgSplitter::TvgSplitter(QWidget* parent) : TvgControl(parent) {
    resize(Thickness, Thickness);
    setAttribute(Qt::WA_Hover);
    setAutoFillBackground(true); // the drop target behind the docker stays hidden in the gaps
}

int TvgSplitter::Extent(const QWidget& widget) const {
    return Vertical() ? widget.height() : widget.width();
}

// Every visible sibling aligned on the same axis counts, the splitter itself included. For
// example, a client height of 400 with a 100-pixel top control and this 6-pixel bar leaves 294.
int TvgSplitter::FreeSpace() const {
    auto* parent = qobject_cast<TvgControl*>(parentWidget());
    if (!parent) return 0;
    const QRect client = parent->ClientRect();
    int free = Vertical() ? client.height() : client.width();
    for (QObject* object : parent->children()) {
        auto* sibling = qobject_cast<TvgControl*>(object);
        if (!sibling || sibling->isHidden()) continue;
        const TvgAlign align = sibling->Align();
        const bool sameAxis = Vertical() ? (align == vaTop || align == vaBottom)
                                         : (align == vaLeft || align == vaRight);
        if (!sameAxis) continue;
        const QMargins padding = sibling->PaddingPixels();
        free -= Extent(*sibling) +
                (Vertical() ? padding.top() + padding.bottom() : padding.left() + padding.right());
    }
    return std::max(0, free);
}

void TvgSplitter::MoveBy(int offset) {
    if (!FControl) return;
    // a bar on the top or left grows its control when moving away from that edge
    const bool grows = Align() == vaTop || Align() == vaLeft;
    // For a bottom bar pressed on a 100-pixel control and dragged up 50 (offset -50), wanted is
    // 150.
    const int wanted = FStartExtent + (grows ? offset : -offset);
    // the client controls keep MinSize too
    const int most = FStartExtent + std::max(0, FStartFree - FMinSize);
    const int extent = std::clamp(wanted, FMinSize, std::max(FMinSize, most));
    if (Vertical())
        FControl->SetHeight(extent);
    else
        FControl->SetWidth(extent);
}

void TvgSplitter::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !FControl) return;
    FDragging = true;
    const QPoint global = event->globalPosition().toPoint();
    // Only the coordinate along the bar's axis is kept, and it is global so that the bar moving
    // under the pointer does not shift it.
    FPressCoordinate = Vertical() ? global.y() : global.x();
    FStartExtent = Extent(*FControl);
    FStartFree = FreeSpace();
}

void TvgSplitter::mouseMoveEvent(QMouseEvent* event) {
    if (!FDragging) return;
    const QPoint global = event->globalPosition().toPoint();
    MoveBy((Vertical() ? global.y() : global.x()) - FPressCoordinate);
}

void TvgSplitter::mouseReleaseEvent(QMouseEvent*) {
    // Any button ends the drag, not only the left one that began it.
    FDragging = false;
}

void TvgSplitter::enterEvent(QEnterEvent* event) {
    // Chosen on each entry, so a bar realigned between hovers still shows the right cursor.
    setCursor(Vertical() ? Qt::SplitVCursor : Qt::SplitHCursor);
    TvgControl::enterEvent(event);
}

void TvgSplitter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor dot = palette().color(underMouse() ? QPalette::Highlight : QPalette::Mid);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dot);
    // three grip dots across the middle of the bar
    const QPointF centre = QRectF(rect()).center();
    for (int i = -1; i <= 1; ++i) {
        // A top or bottom bar lies horizontally, so its dots step 6 pixels apart along x.
        const QPointF step = Vertical() ? QPointF(i * 6, 0) : QPointF(0, i * 6);
        painter.drawEllipse(centre + step, 1.2, 1.2);
    }
}

} // namespace octaro
