/*
 * Draws the close, dock and window glyphs of a title-bar button. The constructor fixes the size
 * and keeps the button out of keyboard focus. Painting lays a rounded hover background under the
 * glyph, then strokes the glyph in the styled ink colour.
 */
#include "vgTitleButton.h"

#include "vgControl.h"

#include <QPainter>

namespace octaro {

TvgTitleButton::TvgTitleButton(TGlyph glyph, const QString& name, const QString& hint,
                               QWidget* parent)
    : QAbstractButton(parent), FGlyph(glyph) {
    setObjectName(name);
    setStatusTip(hint);
    setFixedSize(Size, Size);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void TvgTitleButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 3-pixel inset leaves a 17 x 17 background inside the 23-pixel button.
    const QRectF box = QRectF(rect()).adjusted(3, 3, -3, -3);
    if (underMouse()) {
        QColor glow = palette().color(FGlyph == gClose ? QPalette::Highlight : QPalette::Light);
        // A pressed button shows a stronger background than a hovered one.
        glow.setAlpha(isDown() ? 170 : 110);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawRoundedRect(box, 3, 3);
    }
    painter.setPen(QPen(StyleColor(FInk, palette().color(QPalette::ButtonText)), 1.4, Qt::SolidLine,
                        Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // A 7.5-pixel inset leaves an 8 x 8 square for the glyph.
    const QRectF glyph = QRectF(rect()).adjusted(7.5, 7.5, -7.5, -7.5);
    switch (FGlyph) {
    case gClose:
        painter.drawLine(glyph.topLeft(), glyph.bottomRight());
        painter.drawLine(glyph.topRight(), glyph.bottomLeft());
        break;
    case gDock: // a window with an arrow leaving it
        // The frame gives up 2 pixels at the top and right so that the arrow's corner sits clear
        // of it.
        painter.drawRect(glyph.adjusted(0, 2, -2, 0));
        painter.drawLine(glyph.center(), glyph.topRight());
        painter.drawLine(glyph.topRight(), glyph.topRight() + QPointF(-3.5, 0));
        painter.drawLine(glyph.topRight(), glyph.topRight() + QPointF(0, 3.5));
        break;
    case gWindow:
        // A single bar one pixel above the glyph's bottom edge.
        painter.drawLine(QPointF(glyph.left(), glyph.bottom() - 1),
                         QPointF(glyph.right(), glyph.bottom() - 1));
        break;
    }
}

} // namespace octaro
