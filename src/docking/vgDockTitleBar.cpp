/*
 * A dockable widget's header, owned by it as a child. It shows a bold caption with the window,
 * dock and close buttons to its right, and wires their clicks to the widget's WindowClick,
 * DockClick and CloseClick. A left press arms a drag. Moving far enough hands the widget to
 * RunDockDrag, and a release hides the dock area's target. Painting draws a vertical gradient
 * whose colours come from the style sheet or, failing that, from the palette.
 */
#include "vgDockTitleBar.h"

#include "DockDrag.h"
#include "vgControl.h"
#include "vgDockArea.h"
#include "vgDockableWidget.h"
#include "vgTitleButton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace octaro {

TvgDockTitleBar::TvgDockTitleBar(TvgDockableWidget& widget)
    : QWidget(&widget), FWidget(widget), FCaption(new QLabel(this)) {
    setObjectName("toolbar");
    FCaption->setObjectName("maincaption");
    QFont font = FCaption->font();
    font.setBold(true);
    FCaption->setFont(font);
    // a long caption gives way to the buttons in a narrow widget
    FCaption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Each button gets its glyph, an object name and a text.
    auto* close = new TvgTitleButton(TvgTitleButton::gClose, "closebtn", "close widget", this);
    auto* dock = new TvgTitleButton(TvgTitleButton::gDock, "dockbtn", "detach widget", this);
    auto* window = new TvgTitleButton(TvgTitleButton::gWindow, "winbtn", "minimize widget", this);
    auto* layout = new QHBoxLayout(this);
    // CaptionIndent leaves 10 pixels before the caption; the buttons sit flush right with no
    // spacing.
    layout->setContentsMargins(CaptionIndent, 0, 0, 0);
    layout->setSpacing(0);
    // Stretch 1 gives the caption all spare width, so the buttons keep their size.
    layout->addWidget(FCaption, 1);
    layout->addWidget(window);
    layout->addWidget(dock);
    layout->addWidget(close);
    connect(close, &QAbstractButton::clicked, &widget, &TvgDockableWidget::CloseClick);
    connect(dock, &QAbstractButton::clicked, &widget, &TvgDockableWidget::DockClick);
    connect(window, &QAbstractButton::clicked, &widget, &TvgDockableWidget::WindowClick);
    // Also sets the open-hand cursor from the start.
    SetDraggable(true);
}

void TvgDockTitleBar::SetCaption(const QString& text) {
    FCaption->setText(text);
}

QString TvgDockTitleBar::Caption() const {
    return FCaption->text();
}

void TvgDockTitleBar::SetDraggable(bool draggable) {
    FDraggable = draggable;
    setCursor(draggable ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void TvgDockTitleBar::mousePressEvent(QMouseEvent* event) {
    // Every press resets the flag; only the left button arms a drag, so a right press disarms one.
    FPressed = event->button() == Qt::LeftButton;
    FPressPosition = event->position().toPoint();
}

void TvgDockTitleBar::mouseMoveEvent(QMouseEvent* event) {
    // A drag needs an armed press, a draggable bar and the left button still held.
    if (!FPressed || !FDraggable || !(event->buttons() & Qt::LeftButton)) return;
    // From a press at (10,5), a move to (13,7) is 5 pixels away. The drag starts only once that
    // distance reaches the platform's start distance.
    if ((event->position().toPoint() - FPressPosition).manhattanLength() <
        QApplication::startDragDistance())
        return;
    // Disarmed first, so later moves cannot start a second drag.
    FPressed = false; // the drag takes the release
    RunDockDrag(FWidget, *this, FPressPosition);
}

void TvgDockTitleBar::mouseReleaseEvent(QMouseEvent*) {
    FPressed = false;
    // A release without a drag still hides any target that was shown.
    if (TvgDockArea* area = FWidget.DockArea()) area->HideTarget();
}

void TvgDockTitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient shade(0, 0, 0, height());
    const QColor base = palette().color(QPalette::Button);
    // The lighter(112) and darker(108) shades of the Button colour apply only when the style gives
    // no valid colour.
    shade.setColorAt(0, StyleColor(FShadeTop, base.lighter(112)));
    shade.setColorAt(1, StyleColor(FShadeBottom, base.darker(108)));
    painter.fillRect(rect(), shade);
    // the inner glow along the top edge
    painter.setPen(StyleColor(FGlow, QColor(255, 255, 255, 60)));
    painter.drawLine(1, 1, width() - 2, 1);
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel border in the Mid colour along the bottom edge.
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace octaro
