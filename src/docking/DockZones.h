// The drop target's nine cells and what each means for a dock area.
#pragma once

#include "vgTypes.h"

#include <QPointF>
#include <QSizeF>

namespace octaro {

// The zone under `point` (in the target's coordinates): the target splits into three rows and
// three columns of a third each, borders included; where cells share a border the later one
// (row by row, left to right) wins. Outside every cell: vaNone. The middle of a vertical area
// fills (vaClient) only while nothing fills it yet, else docks at the bottom; the middle column
// of a horizontal area fills or docks at the left.
TvgAlign ZoneAt(const QSizeF& target, const QPointF& point, TAreaDirection direction, bool canFill);

// How the target shows a zone.
struct TZoneLook {
    double Rotation; // degrees, clockwise; 0 points the arrow down
    const char* Text;
};

// Zones without a look (vaNone) show the arrow unturned and no text.
TZoneLook ZoneLook(TvgAlign zone);

} // namespace octaro
