// A splitter bar aligned beside the control it resizes: dragging it gives that control's
// extent to, or takes it from, the space the client controls fill.
#pragma once

#include "vgControl.h"

#include <QPointer>

namespace octaro {

class TvgSplitter : public TvgControl {
    Q_OBJECT

public:
    static constexpr int Thickness = 6;

    explicit TvgSplitter(QWidget* parent = nullptr);

    TvgControl* Control() const { return FControl; }
    void SetControl(TvgControl* control) { FControl = control; }
    void ForgetControl() { FControl = nullptr; }
    int MinSize() const { return FMinSize; }
    void SetMinSize(int size) { FMinSize = size; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool Vertical() const { return Align() == vaTop || Align() == vaBottom; }
    int Extent(const QWidget& widget) const;
    // What the aligned siblings leave to the client controls along the splitter's axis.
    int FreeSpace() const;
    // The control's extent for a drag of the bar by `offset` pixels from where it was pressed:
    // never below MinSize, never so large that the client controls keep less than MinSize.
    void MoveBy(int offset);

    QPointer<TvgControl> FControl;
    int FMinSize = 30;
    bool FDragging = false;
    int FPressCoordinate = 0;
    int FStartExtent = 0;
    int FStartFree = 0;
};

} // namespace octaro
