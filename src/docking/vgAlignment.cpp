#include "vgAlignment.h"

#include <algorithm>
#include <functional>

namespace octaro {
namespace {

// Indexes of the items with this alignment, ordered by key with ties in child order.
std::vector<size_t> Ordered(const std::vector<TAlignItem>& items, TvgAlign align,
                            const std::function<int(const QRect&)>& key) {
    std::vector<size_t> result;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Align == align) result.push_back(i);
    std::stable_sort(result.begin(), result.end(), [&](size_t a, size_t b) {
        return key(items[a].Geometry) < key(items[b].Geometry);
    });
    return result;
}

} // namespace

void AlignItems(const QRect& client, std::vector<TAlignItem>& items) {
    // the free rectangle as edges, the right and bottom ones exclusive
    int left = client.left();
    int top = client.top();
    int right = left + std::max(0, client.width());
    int bottom = top + std::max(0, client.height());
    const auto freeHeight = [&] { return std::max(0, bottom - top); };
    const auto freeWidth = [&] { return std::max(0, right - left); };

    for (size_t i : Ordered(items, vaTop, [](const QRect& r) { return r.y(); })) {
        QRect& r = items[i].Geometry;
        r = QRect(left, top, freeWidth(), r.height());
        top += r.height();
    }
    for (size_t i :
         Ordered(items, vaBottom, [](const QRect& r) { return -(r.y() + r.height()); })) {
        QRect& r = items[i].Geometry;
        r = QRect(left, bottom - r.height(), freeWidth(), r.height());
        bottom -= r.height();
    }
    for (size_t i : Ordered(items, vaLeft, [](const QRect& r) { return r.x(); })) {
        QRect& r = items[i].Geometry;
        r = QRect(left, top, r.width(), freeHeight());
        left += r.width();
    }
    for (size_t i : Ordered(items, vaRight, [](const QRect& r) { return -(r.x() + r.width()); })) {
        QRect& r = items[i].Geometry;
        r = QRect(right - r.width(), top, r.width(), freeHeight());
        right -= r.width();
    }
    for (TAlignItem& item : items)
        if (item.Align == vaClient) item.Geometry = QRect(left, top, freeWidth(), freeHeight());
}

} // namespace octaro
