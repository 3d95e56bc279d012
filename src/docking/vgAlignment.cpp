#include "vgAlignment.h"

#include <algorithm>
#include <functional>

namespace octaro {
namespace {

// Indexes of the items with this alignment, ordered by key with ties in child order. The key
// reads the place with its padding, so that a padded item and one made after it at the same
// place keep their child order.
std::vector<size_t> Ordered(const std::vector<TAlignItem>& items, TvgAlign align,
                            const std::function<int(const QRect&)>& key) {
    std::vector<size_t> result;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Align == align) result.push_back(i);
    const auto outer = [&](size_t i) {
        return key(items[i].Geometry.marginsAdded(items[i].Padding));
    };
    std::stable_sort(result.begin(), result.end(),
                     [&](size_t a, size_t b) { return outer(a) < outer(b); });
    return result;
}

} // namespace

void AlignItems(const QRect& client, std::vector<TAlignItem>& items) {
    // the free rectangle as edges, the right and bottom ones exclusive
    int left = client.left();
    int top = client.top();
    int right = left + std::max(0, client.width());
    int bottom = top + std::max(0, client.height());
    // what is free across, less an item's padding on both sides
    const auto across = [](int from, int to, int before, int after) {
        return std::max(0, to - from - before - after);
    };

    for (size_t i : Ordered(items, vaTop, [](const QRect& r) { return r.y(); })) {
        const QMargins& p = items[i].Padding;
        QRect& r = items[i].Geometry;
        r = QRect(left + p.left(), top + p.top(), across(left, right, p.left(), p.right()),
                  r.height());
        top += p.top() + r.height() + p.bottom();
    }
    for (size_t i :
         Ordered(items, vaBottom, [](const QRect& r) { return -(r.y() + r.height()); })) {
        const QMargins& p = items[i].Padding;
        QRect& r = items[i].Geometry;
        r = QRect(left + p.left(), bottom - p.bottom() - r.height(),
                  across(left, right, p.left(), p.right()), r.height());
        bottom -= p.top() + r.height() + p.bottom();
    }
    for (size_t i : Ordered(items, vaLeft, [](const QRect& r) { return r.x(); })) {
        const QMargins& p = items[i].Padding;
        QRect& r = items[i].Geometry;
        r = QRect(left + p.left(), top + p.top(), r.width(),
                  across(top, bottom, p.top(), p.bottom()));
        left += p.left() + r.width() + p.right();
    }
    for (size_t i : Ordered(items, vaRight, [](const QRect& r) { return -(r.x() + r.width()); })) {
        const QMargins& p = items[i].Padding;
        QRect& r = items[i].Geometry;
        r = QRect(right - p.right() - r.width(), top + p.top(), r.width(),
                  across(top, bottom, p.top(), p.bottom()));
        right -= p.left() + r.width() + p.right();
    }
    for (TAlignItem& item : items) {
        const QMargins& p = item.Padding;
        if (item.Align == vaClient)
            item.Geometry =
                QRect(left + p.left(), top + p.top(), across(left, right, p.left(), p.right()),
                      across(top, bottom, p.top(), p.bottom()));
    }
}

} // namespace octaro
