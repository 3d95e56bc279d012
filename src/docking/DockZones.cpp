/*
 * Hit-tests a drop target split into a three-by-three grid and gives each resulting zone an arrow
 * rotation and a caption. ZoneAt tests every cell, keeps the last match and maps it through
 * CellZone by the area's direction.
 */
#include "DockZones.h"

namespace octaro {
namespace {

// A vertical area reads only the row, a horizontal one only the column. Row 1 with canFill false
// gives vaBottom; column 1 with canFill false gives vaLeft.
TvgAlign CellZone(int column, int row, TAreaDirection direction, bool canFill) {
    if (direction == adVertical) {
        if (row == 0) return vaTop;
        if (row == 1) return canFill ? vaClient : vaBottom;
        return vaBottom;
    }
    if (column == 0) return vaLeft;
    if (column == 1) return canFill ? vaClient : vaLeft;
    return vaRight;
}

} // namespace

TvgAlign ZoneAt(const QSizeF& target, const QPointF& point, TAreaDirection direction,
                bool canFill) {
    // a third as the drawing rounds it: the last sliver of the right and bottom edges is in no cell
    const double w = target.width() * 0.33333;
    const double h = target.height() * 0.33333;
    // With a width of 300, w is 99.999, so the cells reach only to 299.997. At x = 299.999 no
    // column matches and the zone stays vaNone; x = 99.999 touches columns 0 and 1, and column 1
    // wins.
    TvgAlign zone = vaNone;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const double left = column * w;
            const double top = row * h;
            if (point.x() >= left && point.x() <= left + w && point.y() >= top &&
                point.y() <= top + h)
                zone = CellZone(column, row, direction, canFill);
        }
    return zone;
}

TZoneLook ZoneLook(TvgAlign zone) {
    switch (zone) {
    case vaTop:
        return {-180, "anchor to the top"};
    case vaLeft:
        return {90, "anchor to the left"};
    case vaRight:
        return {-90, "anchor to the right"};
    case vaBottom:
        return {0, "anchor to the bottom"};
    case vaClient:
        return {0, "fill empty space"};
    default:
        return {0, ""};
    }
}

} // namespace octaro
