// Dragging a dockable widget between windows: the drag's data names the widget, and a drag
// that ends nowhere puts back what dragging over an area changed.
#pragma once

#include "vgTypes.h"

#include <QMimeData>
#include <QPointer>

namespace octaro {

class TvgDockableWidget;

inline constexpr char kDockableMimeType[] = "application/x-octaro-dockable-widget";

// Carries the widget itself: docking happens within one process, where a drop receives the
// drag's own data object.
class TDockDragData : public QMimeData {
    Q_OBJECT

public:
    explicit TDockDragData(TvgDockableWidget& widget);
    TvgDockableWidget* Widget() const { return FWidget; }

private:
    QPointer<TvgDockableWidget> FWidget;
};

// The widget a drag carries; null for any other drag.
TvgDockableWidget* DraggedWidget(const QMimeData* data);

// The first dockable widget among `source` and its parents, null when there is none.
TvgDockableWidget* FindDockable(QObject* source);

// An area the drag passes over turns the widget's alignment to vaNone at once; when the drag
// ends without a drop the widget gets back the alignment it had, wherever it still is.
class TDockDragSession {
public:
    explicit TDockDragSession(TvgDockableWidget& widget);
    void End(Qt::DropAction result);

private:
    QPointer<TvgDockableWidget> FWidget;
    QPointer<QWidget> FParent;
    TvgAlign FAlign;
};

// Runs the platform's drag of the widget from `source` (its title bar), held at `hotSpot`,
// until it ends.
void RunDockDrag(TvgDockableWidget& widget, QWidget& source, const QPoint& hotSpot);

} // namespace octaro
