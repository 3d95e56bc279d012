// Where aligned children go inside their parent: the control pack's alignment rule, with no
// widgets involved so that it can be checked on rectangles alone.
#pragma once

#include "vgTypes.h"

#include <QMargins>
#include <QRect>
#include <vector>

namespace octaro {

struct TAlignItem {
    TvgAlign Align;
    QRect Geometry;     // in: the current place; out: the aligned place
    QMargins Padding{}; // the room the parent leaves around the item
};

// Items come in child order. Top items stack down from the top in the order of their Y, bottom
// items up from the bottom in the order of their bottom edge (lowest first), then left and right
// items likewise across the height left over; every client item takes what is left. Each item
// sits inside its padding, which it takes from the free space with it. Ties keep child order, so
// an item created after another at the same place goes nearer the centre. Items aligned vaNone
// keep their geometry.
void AlignItems(const QRect& client, std::vector<TAlignItem>& items);

} // namespace octaro
