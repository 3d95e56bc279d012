/*
 * Picks the monitor a window belongs to and works out the half-screen rectangle the snap button
 * moves it to. NearestMonitor prefers the work area with the largest overlap and, if nothing
 * overlaps, the closest one. SnapWindow takes that monitor's work area and chooses its left half,
 * its right half, or the left half of the next work area in the list.
 */
#include "WindowSnap.h"

#include <algorithm>
#include <limits>

namespace octaro {

namespace {

qint64 Area(const QRect& rect) {
    // An empty intersection counts as zero, so a window that does not overlap an area never wins
    // the overlap pass.
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// Squared distance between the nearest points of two rectangles.
qint64 Distance(const QRect& a, const QRect& b) {
    // QRect::right() is left + width - 1. With a.right() at 99 and b.left() at 150, dx is 51.
    // Overlapping spans on an axis give 0.
    const qint64 dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const qint64 dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

// The bottom coordinate excludes the last row, as a height measured from top 0 needs it.
int Bottom(const QRect& workArea) {
    // For y 0 and height 1040 this gives 1040, one past bottom(), which is 1039.
    return workArea.y() + workArea.height();
}

QRect Half(const QRect& workArea, bool right) {
    const int half = workArea.width() / 2;
    return QRect(workArea.left() + (right ? half : 0), 0, half, Bottom(workArea));
}

} // namespace

int NearestMonitor(const QRect& window, const QList<QRect>& workAreas) {
    int best = -1;
    qint64 bestArea = 0;
    for (int i = 0; i < workAreas.size(); ++i) {
        const qint64 area = Area(window.intersected(workAreas[i]));
        // The comparison is strict and starts from zero, so ties go to the lower index and areas
        // with no overlap are never chosen here.
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    if (best >= 0) return best;
    // Reached only when no area overlaps the window. With an empty list both loops are skipped and
    // -1 is returned.
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (int i = 0; i < workAreas.size(); ++i) {
        const qint64 distance = Distance(window, workAreas[i]);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

QRect SnapWindow(const QRect& window, const QList<QRect>& workAreas) {
    const int monitor = NearestMonitor(window, workAreas);
    if (monitor < 0) return window;
    const QRect& area = workAreas[monitor];
    const int half = area.width() / 2;
    if (window.left() == area.left()) return Half(area, true);
    if (window.left() == area.left() + half)
        return Half(workAreas[(monitor + 1) % workAreas.size()], false);
    // The centre that a window half the area's width would have. For an area at left 0 and width
    // 1920, a window at left 300 gives 780, which is below 960, so it goes to the left half.
    const int newCentre = window.left() + half / 2;
    return Half(area, newCentre >= area.left() + half);
}

} // namespace octaro
