/*
 * Draws a drop marker: a nearly opaque rounded square with a tinted, dashed frame, an arrow turned
 * by the rotation angle, and a caption along the bottom. Each setter stores its value and
 * repaints. A looping property animation writes the "Bob" property through SetBob, so every
 * animation frame shifts the whole drawing. SetBobbing starts that animation only while it is
 * stopped, and on switching off puts the drawing back at rest. Mouse events pass through to the
 * widget underneath.
 */
#include "vgDropTarget.h"

#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

namespace octaro {

TvgDropTarget::TvgDropTarget(QWidget* parent)
    : TvgControl(parent), FBobAnimation(new QPropertyAnimation(this, "Bob", this)) {
    resize(Size, Size);
    setAttribute(Qt::WA_TransparentForMouseEvents); // the area under it takes the events
    FBobAnimation->setDuration(600);
    FBobAnimation->setKeyValueAt(0, 0.0);
    // Key values go 0, then -20, then 0 over 600 ms; the paint uses a quarter of the offset, so
    // the drawing rises at most 5 px.
    FBobAnimation->setKeyValueAt(0.5, -20.0);
    FBobAnimation->setKeyValueAt(1, 0.0);
    FBobAnimation->setEasingCurve(QEasingCurve::InOutSine);
    // A count of -1 loops until SetBobbing(false) stops it.
    FBobAnimation->setLoopCount(-1);
}

void TvgDropTarget::SetRotationAngle(double degrees) {
    FRotation = degrees;
    update();
}

void TvgDropTarget::SetText(const QString& text) {
    FText = text;
    update();
}

void TvgDropTarget::SetBob(double offset) {
    FBob = offset;
    update();
}

void TvgDropTarget::SetBobbing(bool on) {
    if (on && FBobAnimation->state() != QAbstractAnimation::Running) FBobAnimation->start();
    if (!on) {
        FBobAnimation->stop();
        // Stopping leaves FBob wherever the cycle was, so the offset is reset explicitly.
        SetBob(0);
    }
}

void TvgDropTarget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, FBob * 0.25); // a gentle bob: the frame stays inside the control
    // The 3 px inset keeps the 1.5 px dashed pen and the rounded corners inside the 120 px
    // control.
    const QRectF frame = QRectF(rect()).adjusted(3, 3, -3, -3);
    QColor ink = StyleColor(FInk, palette().color(QPalette::Highlight));
    // nearly opaque: in front of the docked widgets their texts must not show through
    QColor fill = palette().color(QPalette::Base);
    fill.setAlpha(235);
    painter.setBrush(fill);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(frame, 10, 10);
    QColor tint = ink;
    tint.setAlpha(28);
    painter.setBrush(tint);
    painter.setPen(QPen(ink, 1.5, Qt::DashLine));
    painter.drawRoundedRect(frame, 10, 10);

    // the arrow points down at rotation 0; the text stays upright at the bottom
    painter.save();
    // The arrow's centre is raised 8 px to leave room for the caption below it.
    painter.translate(frame.center() + QPointF(0, -8));
    painter.rotate(FRotation);
    QPainterPath arrow;
    // The shaft is 14 px wide, from y -25 to 2, and the head is 36 px wide with its tip at y 25.
    // With Qt's clockwise rotation, 90 turns the tip from down to left.
    arrow.moveTo(-7, -25);
    arrow.lineTo(7, -25);
    arrow.lineTo(7, 2);
    arrow.lineTo(18, 2);
    arrow.lineTo(0, 25);
    arrow.lineTo(-18, 2);
    arrow.lineTo(-7, 2);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    // Only this local copy gets alpha 200, for the arrow alone.
    ink.setAlpha(200);
    painter.setBrush(ink);
    painter.drawPath(arrow);
    painter.restore();

    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    // The caption's box is inset 4 px at the sides and 6 px at the bottom of the frame.
    painter.drawText(frame.adjusted(4, 0, -4, -6), Qt::AlignHCenter | Qt::AlignBottom, FText);
}

} // namespace octaro
