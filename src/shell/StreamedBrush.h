// An editor brush as the settings file holds it: a solid brush writes its colour only (and only
// when not transparent black), another style its name and what that style needs.
#pragma once

#include "AlphaColor.h"

#include <QBrush>
#include <QObject>

namespace octaro {

class TStreamedBrush : public QObject {
    Q_OBJECT

public:
    enum TBrushStyle {
        vgBrushNone,
        vgBrushSolid,
        vgBrushGradient,
        vgBrushBitmap,
        vgBrushResource,
        vgBrushVisual
    };
    Q_ENUM(TBrushStyle)

private:
    Q_PROPERTY(TBrushStyle Style MEMBER FStyle)
    Q_PROPERTY(octaro::TAlphaColor Color MEMBER FColor)
    // "x1,y1,x2,y2" of a linear gradient, then "|position:#AARRGGBB" for each stop
    Q_PROPERTY(QString Gradient MEMBER FGradient)
    Q_CLASSINFO("default:Style", "vgBrushSolid")
    Q_CLASSINFO("default:Color", "#00000000")
    Q_CLASSINFO("stored:Color", "IsColorStored")
    Q_CLASSINFO("default:Gradient", "")
    Q_CLASSINFO("stored:Gradient", "IsGradientStored")

public:
    using QObject::QObject;

    void Assign(const QBrush& brush);
    // Styles the editor cannot paint (bitmaps, resources, scenes) give no brush.
    QBrush Brush() const;

    Q_INVOKABLE bool IsColorStored() const { return FStyle == vgBrushSolid; }
    Q_INVOKABLE bool IsGradientStored() const { return FStyle == vgBrushGradient; }

    TBrushStyle FStyle = vgBrushSolid;
    TAlphaColor FColor;
    QString FGradient;
};

} // namespace octaro
