// A dock area: docked widgets stacked by their alignment in its docker, separated by
// splitters, with a drop target that shows where a dragged widget will go.
#pragma once

#include "WidgetBackup.h"
#include "vgControl.h"
#include "vgDockableWidget.h"

#include <QByteArray>
#include <QPointer>
#include <functional>
#include <vector>

class QMimeData;

namespace octaro {

class TvgDropTarget;
class TvgSplitter;

class TvgDockArea : public TvgControl {
    Q_OBJECT
    Q_PROPERTY(octaro::vg::TAreaDirection AreaDirection READ AreaDirection WRITE SetAreaDirection)
    Q_PROPERTY(octaro::TWidgetBackups* Widgets READ Widgets CONSTANT)
    Q_CLASSINFO("default:AreaDirection", "adHorizontal")

public:
    // The widget to dock for a saved item, or null to skip the item.
    using TWantWidgetEvent =
        std::function<TvgDockableWidget*(TvgDockArea& Sender, const TWidgetBackup& Backup)>;

    explicit TvgDockArea(QWidget* parent = nullptr);
    ~TvgDockArea() override;

    TAreaDirection AreaDirection() const { return FAreaDirection; }
    void SetAreaDirection(TAreaDirection direction) { FAreaDirection = direction; }
    // Rebuilt from the docked widgets on every read.
    TWidgetBackups* Widgets();
    TWantWidgetEvent OnWantWidget;

    TvgControl* Docker() const { return FDocker; }
    TvgDropTarget* Target() const { return FTarget; }
    const std::vector<TvgSplitter*>& Splitters() const { return FSplitters; }
    // The dockable widgets of the docker, in child order.
    QList<TvgDockableWidget*> DockedWidgets() const;
    bool IsDocked(const TvgDockableWidget* widget) const;
    // Case-sensitive.
    bool HasWidget(const QString& uniqueId) const;
    // Nothing fills the docker yet.
    bool CanFill() const;
    TvgAlign Zone() const { return FZone; }
    TvgDockableWidget* Dragged() const { return FDragged; }
    bool Loading() const { return FLoading; }

    // Docks the widget with its own alignment as the zone; sizes it unless a layout is loading.
    // Null does nothing.
    void AddObject(TvgDockableWidget* widget);
    // Takes a widget out of the docker; a widget left alone fills the area.
    void RemoveObject(TvgDockableWidget* widget);
    // Hands every docked widget, last to first, to its OnClose handler with the area as
    // Sender; the handler takes the widget away.
    void UndockAll();

    void ShowTarget();
    void HideTarget();
    // The steps of a drag passing over the target at `pointInTarget`, from `source` (the
    // dragged widget or any object inside it): true when the drag is accepted.
    bool DragOver(QObject* source, const QPointF& pointInTarget);
    // A drop on the target: the steps of DragOver, then docking into the zone.
    bool Drop(QObject* source, const QPointF& pointInTarget);

    void RebuildSplitters();
    void Realign() override;

    // Appends the area's component stream.
    void SaveLayout(QByteArray& stream);
    // Reads a component stream into the area, then docks the widgets OnWantWidget gives for
    // its items. A damaged stream raises EReadError before anything changes.
    void LoadLayout(const QByteArray& stream);

signals:
    void OnDockWidget(octaro::TvgDockArea* Sender, octaro::TvgDockableWidget* NewWidget);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Docks the remembered dragged widget into `zone`.
    void Dock(TvgAlign zone);
    void ApplyDockSize(TvgDockableWidget& widget);
    bool TargetContains(const QPointF& point) const;
    bool DragStep(const QMimeData* mime, const QPointF& point);

    TAreaDirection FAreaDirection = adHorizontal;
    TWidgetBackups FWidgets;
    TvgControl* FDocker;
    TvgDropTarget* FTarget;
    std::vector<TvgSplitter*> FSplitters;
    QPointer<TvgDockableWidget> FDragged;
    TvgAlign FZone = vaNone;
    bool FLoading = false;
};

} // namespace octaro
