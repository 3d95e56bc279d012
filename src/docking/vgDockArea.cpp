#include "vgDockArea.h"

#include "vgDockableWidget.h"
#include "vgDropTarget.h"
#include "vgSplitter.h"

#include <algorithm>

namespace octaro {

TvgDockArea::TvgDockArea(QWidget* parent)
    : TvgControl(parent), FDocker(new TvgControl(this)), FTarget(new TvgDropTarget(this)) {
    FDocker->setObjectName("docker");
    FDocker->SetAlign(vaClient);
    FTarget->setObjectName("target");
    FTarget->lower(); // behind the docker: an empty area shows it
    setAcceptDrops(true);
}

// The widgets belong to their windows: handed back before the docker takes them down.
TvgDockArea::~TvgDockArea() {
    const QList<TvgDockableWidget*> widgets = DockedWidgets();
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        TvgDockableWidget* widget = *it;
        emit widget->OnClose(this);
    }
}

QList<TvgDockableWidget*> TvgDockArea::DockedWidgets() const {
    QList<TvgDockableWidget*> widgets;
    for (QObject* child : FDocker->children())
        if (auto* widget = qobject_cast<TvgDockableWidget*>(child)) widgets << widget;
    return widgets;
}

bool TvgDockArea::IsDocked(const TvgDockableWidget* widget) const {
    return widget && widget->parentWidget() == FDocker;
}

bool TvgDockArea::HasWidget(const QString& uniqueId) const {
    const QList<TvgDockableWidget*> widgets = DockedWidgets();
    return std::any_of(widgets.begin(), widgets.end(), [&](const TvgDockableWidget* widget) {
        return widget->UniqueID() == uniqueId;
    });
}

bool TvgDockArea::CanFill() const {
    for (QObject* child : FDocker->children()) {
        auto* control = qobject_cast<TvgControl*>(child);
        if (control && !control->isHidden() && control->Align() == vaClient) return false;
    }
    return true;
}

// --- docking ---

void TvgDockArea::AddObject(TvgDockableWidget* widget) {
    FDragged = widget;
    Dock(widget ? widget->Align() : vaNone);
}

void TvgDockArea::Dock(TvgAlign zone) {
    HideTarget();
    TvgDockableWidget* widget = FDragged;
    if (!widget) return;
    // leaving another area the proper way keeps that one's splitters and fill rule right
    if (TvgDockArea* previous = widget->DockArea(); previous && previous != this)
        previous->RemoveObject(widget);
    if (widget->parentWidget() != FDocker) {
        widget->setParent(FDocker);
        widget->show();
    }
    if (!FLoading) ApplyDockSize(*widget);
    widget->SetDockArea(this);
    widget->SetAlign(zone);
    emit OnDockWidget(this, widget);
    FDragged = nullptr;
    RebuildSplitters();
}

// Half the largest of the docker's children along the stacking direction, the whole area across.
void TvgDockArea::ApplyDockSize(TvgDockableWidget& widget) {
    const bool vertical = FAreaDirection == adVertical;
    int largest = 0;
    for (QObject* child : FDocker->children())
        if (auto* control = qobject_cast<QWidget*>(child))
            largest = std::max(largest, vertical ? control->height() : control->width());
    if (vertical) {
        widget.SetHeight(0.5 * largest);
        widget.SetWidth(Width());
    } else {
        widget.SetHeight(Height());
        widget.SetWidth(0.5 * largest);
    }
}

void TvgDockArea::RemoveObject(TvgDockableWidget* widget) {
    // a widget that left by another way (an UndockAll) is no longer this area's to remove
    if (!IsDocked(widget)) return;
    for (TvgSplitter* splitter : FSplitters)
        if (splitter->Control() == widget) splitter->ForgetControl();
    const QList<TvgControl*> children =
        FDocker->findChildren<TvgControl*>(QString(), Qt::FindDirectChildrenOnly);
    if (children.size() < 4) // a widget left alone fills the area
        for (TvgControl* child : children)
            child->SetAlign(vaClient);
    widget->hide();
    widget->setParent(nullptr);
    RebuildSplitters();
}

void TvgDockArea::UndockAll() {
    QList<QPointer<TvgDockableWidget>> widgets;
    for (TvgDockableWidget* widget : DockedWidgets())
        widgets << widget;
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
        if (TvgDockableWidget* widget = *it) emit widget->OnClose(this);
    RebuildSplitters();
}

// --- splitters ---

void TvgDockArea::RebuildSplitters() {
    for (TvgSplitter* splitter : FSplitters)
        delete splitter;
    FSplitters.clear();
    for (TvgDockableWidget* widget : DockedWidgets()) {
        const TvgAlign align = widget->Align();
        if (align != vaTop && align != vaBottom && align != vaLeft && align != vaRight) continue;
        auto* splitter = new TvgSplitter(FDocker);
        splitter->SetControl(widget);
        splitter->SetMinSize(TvgDockableWidget::CollapsedHeight);
        // placed where the docker's layout puts it between its widget and the centre
        const QPoint at = widget->pos();
        splitter->move(align == vaRight ? at.x() + 1 : at.x(),
                       align == vaBottom ? at.y() + 1 : at.y());
        splitter->show();
        splitter->SetAlign(align);
        FSplitters.push_back(splitter);
    }
    FDocker->Realign();
}

// --- target and layout ---

void TvgDockArea::ShowTarget() {
    FTarget->show();
    FTarget->raise();
    FTarget->SetRotationAngle(0);
    FTarget->SetText(QString());
    FTarget->SetBobbing(true);
}

// Out of a drag the target is hidden too: it would show through an area's empty space.
void TvgDockArea::HideTarget() {
    FTarget->lower();
    FTarget->hide();
    FTarget->SetRotationAngle(0);
    FTarget->SetText(QString());
    FTarget->SetBobbing(false);
}

void TvgDockArea::Realign() {
    TvgControl::Realign();
    FTarget->move((width() - FTarget->width()) / 2, (height() - FTarget->height()) / 2);
}

bool TvgDockArea::TargetContains(const QPointF& point) const {
    return QRectF(FTarget->geometry()).contains(point);
}

} // namespace octaro
