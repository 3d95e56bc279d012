// The base of the docking controls: a widget that places its aligned children itself and
// publishes the properties a component stream carries for a control.
#pragma once

#include "vgPosition.h"
#include "vgTypes.h"

#include <QWidget>
#include <optional>

namespace octaro {

// Pixels for a coordinate or size given as a float: nothing for NaN or infinity, values beyond
// what a widget can take clamped, so that damaged input never reaches the geometry.
std::optional<int> ToPixels(double value, int minimum);

// A colour the visual style's sheet gives a painted control, else the palette's.
inline QColor StyleColor(const QColor& styled, const QColor& fallback) {
    return styled.isValid() ? styled : fallback;
}

class TvgControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(octaro::vg::TvgAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(octaro::TvgPosition* Position READ Position CONSTANT)
    Q_PROPERTY(double Width READ Width WRITE SetWidth)
    Q_PROPERTY(double Height READ Height WRITE SetHeight)
    Q_PROPERTY(octaro::TvgBounds* Padding READ Padding CONSTANT)
    Q_PROPERTY(bool ClipChildren READ ClipChildren WRITE SetClipChildren)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_CLASSINFO("default:Align", "vaNone")
    Q_CLASSINFO("default:Width", "0")
    Q_CLASSINFO("default:Height", "0")
    Q_CLASSINFO("default:ClipChildren", "false")
    Q_CLASSINFO("default:Hint", "")
    Q_CLASSINFO("default:ShowHint", "false")
    Q_CLASSINFO("default:TabOrder", "-1")

public:
    explicit TvgControl(QWidget* parent = nullptr);

    TvgAlign Align() const { return FAlign; }
    void SetAlign(TvgAlign align);
    TvgPosition* Position() { return &FPosition; }
    void SetPosition(const QPointF& point);
    double Width() const { return width(); }
    void SetWidth(double width);
    double Height() const { return height(); }
    void SetHeight(double height);
    // The room the parent leaves around the control when it aligns it.
    TvgBounds* Padding() { return &FPadding; }
    QMargins PaddingPixels() const;
    bool ClipChildren() const { return FClipChildren; }
    void SetClipChildren(bool clip) { FClipChildren = clip; }
    // Shown in the status line while the mouse is over the control.
    QString Hint() const { return statusTip(); }
    void SetHint(const QString& hint) { setStatusTip(hint); }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool show) { FShowHint = show; }
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int order) { FTabOrder = order; }

    // The area the aligned children share: the whole control.
    QRect ClientRect() const { return rect(); }
    // Places the aligned children (not hidden ones); synchronous, so hidden trees are laid out
    // too. A control realigns after each change of its own size or alignment and its parent
    // control realigns with it.
    virtual void Realign();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TvgBounds;
    // The parent control places this one anew after a change of its geometry, alignment or
    // padding.
    void Changed();

    TvgAlign FAlign = vaNone;
    TvgPosition FPosition{*this};
    TvgBounds FPadding{*this};
    bool FClipChildren = false;
    bool FShowHint = false;
    int FTabOrder = -1;
};

} // namespace octaro
