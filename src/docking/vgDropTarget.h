// The square a dragged widget is dropped on: a dashed frame with an arrow turned towards the
// zone under the pointer and the zone's text, bobbing while a drag is over it.
#pragma once

#include "vgControl.h"

class QPropertyAnimation;

namespace octaro {

class TvgDropTarget : public TvgControl {
    Q_OBJECT
    Q_PROPERTY(double Bob READ Bob WRITE SetBob)
    // the frame's and arrow's colour, set by the visual style's sheet
    Q_PROPERTY(QColor Ink MEMBER FInk STORED false)

public:
    static constexpr int Size = 120;

    explicit TvgDropTarget(QWidget* parent = nullptr);

    double RotationAngle() const { return FRotation; }
    void SetRotationAngle(double degrees);
    QString Text() const { return FText; }
    void SetText(const QString& text);
    // The drawing's upward offset while bobbing, 0 at rest.
    double Bob() const { return FBob; }
    void SetBob(double offset);
    void SetBobbing(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double FRotation = 0;
    QString FText;
    double FBob = 0;
    QPropertyAnimation* FBobAnimation;
    QColor FInk;
};

} // namespace octaro
