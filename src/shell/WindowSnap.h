// Snapping a window between the halves of the monitors, as a pure function of geometries so
// that every layout of monitors can be checked without them.
#pragma once

#include <QList>
#include <QRect>

namespace octaro {

// The index of the work area the window overlaps most, else the one nearest to it; -1 for none.
int NearestMonitor(const QRect& window, const QList<QRect>& workAreas);

// Where the snap button puts the window, the work areas given in monitor order: half the work
// area's width, as high as the work area's bottom coordinate, top 0. From the left half it goes
// to the right half, from the right half to the left half of the next monitor (wrapping);
// from anywhere else to the half its new centre lies in.
QRect SnapWindow(const QRect& window, const QList<QRect>& workAreas);

} // namespace octaro
