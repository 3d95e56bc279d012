// A dock area as a drop site: the steps of a drag over its target, and the platform's drag
// events that drive them.
#include "DockDrag.h"
#include "DockZones.h"
#include "Translate.h"
#include "vgDockArea.h"
#include "vgDockableWidget.h"
#include "vgDropTarget.h"

#include <QDragEnterEvent>

namespace octaro {

bool TvgDockArea::DragOver(QObject* source, const QPointF& pointInTarget) {
    ShowTarget(); // refused until a dockable widget is found
    TvgDockableWidget* widget = FindDockable(source);
    if (!widget || !widget->CanBeDocked()) {
        FDragged = nullptr;
        return false;
    }
    FDragged = widget;
    const bool ours = IsDocked(widget);
    if (!ours) widget->SetAlign(vaNone);
    FZone = ZoneAt(FTarget->size(), pointInTarget, FAreaDirection, CanFill());
    if (FZone == vaNone && ours) FZone = widget->Align();
    const TZoneLook look = ZoneLook(FZone);
    FTarget->SetRotationAngle(look.Rotation);
    FTarget->SetText(Tr(look.Text));
    return true;
}

bool TvgDockArea::Drop(QObject* source, const QPointF& pointInTarget) {
    if (!DragOver(source, pointInTarget)) {
        HideTarget();
        return false;
    }
    Dock(FZone);
    return true;
}

// A drop here would be taken: over the target, the steps of DragOver; beside it, a drop
// docks as the last zone said.
bool TvgDockArea::DragStep(const QMimeData* mime, const QPointF& point) {
    if (TargetContains(point)) return DragOver(DraggedWidget(mime), point - FTarget->pos());
    return FDragged != nullptr;
}

void TvgDockArea::dragEnterEvent(QDragEnterEvent* event) {
    TvgDockableWidget* widget = DraggedWidget(event->mimeData());
    if (!widget || !widget->CanBeDocked()) {
        event->ignore();
        return;
    }
    // in front of the docked widgets for as long as the drag stays in the area
    ShowTarget();
    DragStep(event->mimeData(), event->position());
    event->acceptProposedAction(); // the moves come here, wherever they may drop
}

void TvgDockArea::dragMoveEvent(QDragMoveEvent* event) {
    if (DragStep(event->mimeData(), event->position()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TvgDockArea::dragLeaveEvent(QDragLeaveEvent* event) {
    HideTarget();
    FDragged = nullptr;
    event->accept();
}

void TvgDockArea::dropEvent(QDropEvent* event) {
    const QPointF point = event->position();
    bool docked = false;
    if (TargetContains(point)) {
        docked = Drop(DraggedWidget(event->mimeData()), point - FTarget->pos());
    } else if (FDragged) {
        Dock(FZone);
        docked = true;
    }
    if (docked)
        event->acceptProposedAction();
    else
        event->ignore();
    HideTarget();
}

void TvgDockArea::leaveEvent(QEvent* event) {
    HideTarget();
    TvgControl::leaveEvent(event);
}

} // namespace octaro
