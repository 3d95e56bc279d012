/*
 * Builds a callout widget that shows one line of bold text and animates its opacity from a faint
 * resting level up to a peak and back, then hides itself. The constructor builds the label, one
 * opacity effect and a two-part sequential animation whose halves both drive that effect. Notify
 * stops, resets and replays the animation, and paintEvent draws the rounded panel behind the
 * label. Mouse events pass through the widget to whatever lies beneath.
 */
#include "Notifier.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVBoxLayout>

namespace octaro {

namespace {

QPropertyAnimation* Fade(QGraphicsOpacityEffect* effect, qreal from, qreal to) {
    auto* fade = new QPropertyAnimation(effect, "opacity");
    fade->setStartValue(from);
    fade->setEndValue(to);
    // Each half gets half the total, 5200 / 2 = 2600 ms, so one fade in and out lasts kDurationMs.
    fade->setDuration(TNotifier::kDurationMs / 2);
    fade->setEasingCurve(QEasingCurve::InOutCubic);
    return fade;
}

} // namespace

TNotifier::TNotifier(QWidget* parent) : QWidget(parent) {
    setObjectName("Notifier");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    FLabel = new QLabel(this);
    FLabel->setObjectName("LblNotify");
    FLabel->setAlignment(Qt::AlignCenter);
    FLabel->setForegroundRole(QPalette::ToolTipText);
    QFont font = FLabel->font();
    font.setBold(true);
    font.setPointSize(12);
    FLabel->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(FLabel);

    FEffect = new QGraphicsOpacityEffect(this);
    FEffect->setOpacity(kRestingOpacity);
    setGraphicsEffect(FEffect);

    // in and back out, each half eased on its own
    FAnimation = new QSequentialAnimationGroup(this);
    FAnimation->addAnimation(Fade(FEffect, kRestingOpacity, kPeakOpacity));
    FAnimation->addAnimation(Fade(FEffect, kPeakOpacity, kRestingOpacity));
    // Hiding on finish keeps the widget visible only while a fade plays.
    connect(FAnimation, &QAbstractAnimation::finished, this, &QWidget::hide);
    hide();
}

void TNotifier::Notify(const QString& text) {
    FLabel->setText(text);
    // Sizes the widget to the new text before it is shown, so the panel fits the label.
    adjustSize();
    FAnimation->stop();
    FEffect->setOpacity(kRestingOpacity);
    show();
    raise();
    FAnimation->start();
}

QString TNotifier::Text() const {
    return FLabel->text();
}

qreal TNotifier::Opacity() const {
    return FEffect->opacity();
}

// the callout: a rounded panel in the tool tip colours
void TNotifier::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    // Inset by half a pixel so the antialiased outline stays inside the widget's rectangle.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

} // namespace octaro
