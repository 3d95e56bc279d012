/*
 * Starts a drag of a dockable widget and undoes it when it is dropped nowhere. RunDockDrag records
 * the widget's parent and alignment in a TDockDragSession, starts a QDrag whose data is a
 * TDockDragData holding the widget, and blocks in exec. When exec reports no drop, End restores
 * the alignment if the widget is still under the same parent and left at vaNone.
 */
#include "DockDrag.h"

#include "vgDockableWidget.h"

#include <QDrag>
#include <QPainter>

namespace octaro {

TDockDragData::TDockDragData(TvgDockableWidget& widget) : FWidget(&widget) {
    setData(kDockableMimeType, widget.UniqueID().toUtf8());
}

TvgDockableWidget* DraggedWidget(const QMimeData* data) {
    // The cast fails for data from any other drag, which then yields null.
    const auto* dockData = qobject_cast<const TDockDragData*>(data);
    return dockData ? dockData->Widget() : nullptr;
}

TvgDockableWidget* FindDockable(QObject* source) {
    for (QObject* object = source; object; object = object->parent())
        if (auto* widget = qobject_cast<TvgDockableWidget*>(object)) return widget;
    return nullptr;
}

TDockDragSession::TDockDragSession(TvgDockableWidget& widget)
    : FWidget(&widget), FParent(widget.parentWidget()), FAlign(widget.Align()) {}

void TDockDragSession::End(Qt::DropAction result) {
    // A completed drop leaves everything as it is. So does a widget destroyed during the drag,
    // because the QPointer then reads null.
    if (result != Qt::IgnoreAction || !FWidget) return;
    if (FWidget->parentWidget() == FParent && FWidget->Align() == vaNone) FWidget->SetAlign(FAlign);
}

namespace {

// A faded picture of the widget's title bar under the pointer.
QPixmap DragPicture(QWidget& source) {
    const QPixmap face = source.grab();
    QPixmap picture(face.size());
    picture.setDevicePixelRatio(face.devicePixelRatio());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setOpacity(0.7);
    painter.drawPixmap(0, 0, face);
    return picture;
}

} // namespace

void RunDockDrag(TvgDockableWidget& widget, QWidget& source, const QPoint& hotSpot) {
    TDockDragSession session(widget);
    // The drag is parented to the source, which owns it.
    auto* drag = new QDrag(&source);
    drag->setMimeData(new TDockDragData(widget));
    drag->setPixmap(DragPicture(source));
    drag->setHotSpot(hotSpot);
    session.End(drag->exec(Qt::MoveAction));
}

} // namespace octaro
