/*
 * Turns floating property values into widget pixels and keeps aligned children in place. Each
 * setter changes the control's own geometry or alignment, then Changed asks the parent control to
 * place it again. Realign collects the visible, non-window TvgControl children in child order and
 * passes their rectangles to AlignItems against ClientRect. It then applies only the rectangles
 * that moved and recurses into those children. A resize also realigns.
 */
#include "vgControl.h"

#include "vgAlignment.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace octaro {

std::optional<int> ToPixels(double value, int minimum) {
    if (!std::isfinite(value)) return std::nullopt;
    // Clamps before rounding, so with minimum 0 a value of 1e12 gives QWIDGETSIZE_MAX and -3.6
    // gives 0.
    return int(std::lround(std::clamp(value, double(minimum), double(QWIDGETSIZE_MAX))));
}

TvgControl::TvgControl(QWidget* parent) : QWidget(parent) {}

void TvgControl::SetAlign(TvgAlign align) {
    // An unchanged alignment returns early, so the parent does not realign for nothing.
    if (align == FAlign) return;
    FAlign = align;
    Changed();
}

void TvgControl::SetPosition(const QPointF& point) {
    const std::optional<int> x = ToPixels(point.x(), -QWIDGETSIZE_MAX);
    const std::optional<int> y = ToPixels(point.y(), -QWIDGETSIZE_MAX);
    // If either coordinate is NaN or infinite, the control does not move at all.
    if (!x || !y) return;
    move(*x, *y);
    Changed();
}

void TvgControl::SetWidth(double width) {
    const std::optional<int> pixels = ToPixels(width, 0);
    if (!pixels) return;
    resize(*pixels, height());
    // The children are placed against the new size before the parent places this control.
    Realign();
    Changed();
}

void TvgControl::SetHeight(double height) {
    const std::optional<int> pixels = ToPixels(height, 0);
    if (!pixels) return;
    resize(width(), *pixels); // a minimum height set on the widget is its floor
    Realign();
    Changed();
}

QMargins TvgControl::PaddingPixels() const {
    const QMarginsF padding = FPadding.Margins();
    // A non-finite edge counts as 0 instead of dropping the whole padding.
    const auto edge = [](double value) { return ToPixels(value, -QWIDGETSIZE_MAX).value_or(0); };
    return QMargins(edge(padding.left()), edge(padding.top()), edge(padding.right()),
                    edge(padding.bottom()));
}

void TvgControl::Realign() {
    std::vector<TvgControl*> children;
    std::vector<TAlignItem> items;
    for (QObject* object : this->children()) {
        auto* child = qobject_cast<TvgControl*>(object);
        // Windows and hidden children keep their geometry and take no share of the client area.
        if (!child || child->isWindow() || child->isHidden()) continue;
        children.push_back(child);
        items.push_back({child->Align(), child->geometry(), child->PaddingPixels()});
    }
    AlignItems(ClientRect(), items);
    for (size_t i = 0; i < children.size(); ++i) {
        // Skipping unmoved children is what ends the recursion.
        if (items[i].Geometry == children[i]->geometry()) continue;
        children[i]->setGeometry(items[i].Geometry);
        // Called directly, not left to the resize event, so the child's own children are placed at
        // once.
        children[i]->Realign();
    }
}

void TvgControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Realign();
}

void TvgControl::Changed() {
    // Only a TvgControl parent places its children; any other parent, or none, leaves the control
    // where it is.
    if (auto* parent = qobject_cast<TvgControl*>(parentWidget())) parent->Realign();
}

} // namespace octaro
