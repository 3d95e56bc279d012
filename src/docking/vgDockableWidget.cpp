/*
 * A framed panel with a title bar, optional scrolled content and an animated height for folding in
 * a vertical dock area. A dock area sets FDockArea when it docks the widget. IsDocked also checks
 * that the widget really sits in that area's docker, so a stale area is not trusted. The buttons
 * leave the area first and then emit their signals. Realign places the title bar and scroller
 * itself before aligning any TvgControl children. Each animation step rebuilds the area's
 * splitters so they follow the changing height.
 */
#include "vgDockableWidget.h"

#include "vgDockArea.h"
#include "vgDockTitleBar.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>

namespace octaro {

TvgDockableWidget::TvgDockableWidget(QWidget* parent)
    : TvgControl(parent), FTitleBar(new TvgDockTitleBar(*this)),
      FAnim(new QPropertyAnimation(this, "Height", this)) {
    // the control's default size, taken before any design size
    resize(50, 50);
    // The saved size stays 50 x 50 until the first fold.
    FSavedSize = size();
    // A height of 24 is the floor, which is also the folded target.
    setMinimumHeight(CollapsedHeight);
    setAutoFillBackground(false);
    FAnim->setDuration(AnimationDuration);
    // Both each value step and the finish rebuild the splitters.
    connect(FAnim, &QVariantAnimation::valueChanged, this, &TvgDockableWidget::AnimationStep);
    connect(FAnim, &QAbstractAnimation::finished, this, &TvgDockableWidget::AnimationStep);
    Realign();
}

TvgDockableWidget::~TvgDockableWidget() {
    disconnect(FAnim, nullptr, this, nullptr); // no step may reach a widget half destroyed
    FAnim->stop();
}

void TvgDockableWidget::SetText(const QString& text) {
    FText = text;
    FTitleBar->SetCaption(text);
    Realign();
}

void TvgDockableWidget::SetCanBeDocked(bool can) {
    // Worked out before the flag changes, so only a change from true to false on a docked widget
    // undocks it.
    const bool undock = FCanBeDocked && !can && IsDocked();
    FCanBeDocked = can;
    FTitleBar->SetDraggable(can);
    if (undock) DockClick();
}

void TvgDockableWidget::SetContent(QWidget* content) {
    if (FContent == content) return;
    // Null removes the old content; the scroller is kept for a later one.
    delete FContent;
    FContent = content;
    if (content) {
        // a widget squeezed below its form's size scrolls instead of crushing the form
        if (!FScroller) {
            FScroller = new QScrollArea(this);
            FScroller->setFrameShape(QFrame::NoFrame);
            FScroller->setWidgetResizable(true);
            FScroller->viewport()->setAutoFillBackground(false);
        }
        // The scroll area takes ownership of the form, so deleting FContent later removes it from
        // the scroller too.
        FScroller->setWidget(content);
        content->setAutoFillBackground(false);
        FScroller->show();
    }
    Realign();
}

QWidget* TvgDockableWidget::ContentFrame() const {
    return FScroller;
}

TvgDockArea* TvgDockableWidget::DockArea() const {
    return FDockArea;
}

void TvgDockableWidget::SetDockArea(TvgDockArea* area) {
    FDockArea = area;
}

bool TvgDockableWidget::IsDocked() const {
    // FDockArea becomes null if the area is destroyed.
    return FDockArea && FDockArea->IsDocked(this);
}

void TvgDockableWidget::LeaveDockArea() {
    if (!FDockArea) return;
    // Stopped so that no later step rebuilds splitters in an area the widget has left.
    FAnim->stop();
    FDockArea->RemoveObject(this);
    FDockArea = nullptr;
}

void TvgDockableWidget::CloseClick() {
    LeaveDockArea();
    emit OnClose(this);
}

void TvgDockableWidget::DockClick() {
    LeaveDockArea();
    emit OnUndock(this);
}

void TvgDockableWidget::WindowClick() {
    // only a widget stacked in a vertical area folds; "docked" is checked on the spot, since
    // DockArea outlives an UndockAll
    if (IsDocked() && FDockArea->AreaDirection() == adVertical) {
        // A widget filling the centre does not fold, and no signal is sent.
        if (Align() == vaClient) return;
        double target = CollapsedHeight;
        // Against the threshold of 25: a height of 24 expands back to the saved height. A height
        // of 200 saves the size and folds to 24.
        if (Height() < TitleBarHeight + 2) {
            target = FSavedSize.height();
        } else {
            FSavedSize = size();
        }
        ResizeAnimated(target);
    }
    // Sent even when the widget is not docked, or sits in a horizontal area.
    emit OnWindowBtnClick(this);
}

void TvgDockableWidget::ResizeAnimated(double height) {
    FAnim->stop();
    if (!FAnimated) {
        // Without animation the height jumps, and one step rebuilds the splitters.
        SetHeight(height);
        AnimationStep();
        return;
    }
    FAnim->setEndValue(height); // from the current height, read when the animation starts
    FAnim->start();
}

void TvgDockableWidget::AnimationStep() {
    // Splitters are positioned from their widgets' places, so they are rebuilt rather than moved.
    if (IsDocked()) FDockArea->RebuildSplitters();
}

void TvgDockableWidget::Realign() {
    FTitleBar->setGeometry(0, 0, width(), TitleBarHeight);
    if (FContent) {
        // A 100 x 50 widget gives (4,24) 92 x 26. A widget shorter than 24 would give a negative
        // height, which is clamped to 0.
        QRect inner = rect() - ContentPadding;
        inner.setSize(inner.size().expandedTo(QSize(0, 0)));
        FScroller->setGeometry(inner);
    }
    // The title bar and scroller are not TvgControls, so the base class leaves them where this
    // method put them.
    TvgControl::Realign();
}

void TvgDockableWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel antialiased pen on pixel centres.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawRoundedRect(frame, 3, 3);
}

} // namespace octaro
