#include "HexMetrics.h"

#include <algorithm>
#include <cmath>

namespace octaro {

void THexMetrics::Update(const THexLayout& layout, double charWidth, double textHeight,
                         int64_t streamSize) {
    GroupPerRow = std::max<int>(layout.GroupPerRow, 1);
    BytesPerGroup = std::max<int>(layout.BytesPerGroup, 1);
    // fewer groups, not smaller ones, keep a row inside the bound
    while (GroupPerRow * BytesPerGroup > kMaxBytesPerRow)
        --GroupPerRow;
    Margin = layout.PaneMargin;
    CharWidth = std::ceil(charWidth);
    RowHeight = std::ceil(textHeight + layout.TopSpacing);
    BytesPerRow = GroupPerRow * BytesPerGroup;
    RowCount = streamSize / BytesPerRow;
    ContentHeight = double(RowCount + 1) * RowHeight;
    AddrPaneWidth = Margin / 2 + 18 * CharWidth + Margin;
    GroupWidth = BytesPerGroup * 2 * CharWidth + layout.GroupSpacing;
    HexPaneWidth = GroupWidth * GroupPerRow + Margin;
    CellWidth = CharWidth + layout.GroupSpacing;
    TextPaneWidth = CellWidth * BytesPerRow + Margin;
}

double THexMetrics::HexCellX(int column) const {
    int group = column / BytesPerGroup;
    int inGroup = column % BytesPerGroup;
    return AddrPaneWidth + Margin / 2 + group * GroupWidth + inGroup * 2 * CharWidth;
}

double THexMetrics::TextCellX(int column) const {
    return AddrPaneWidth + HexPaneWidth + Margin / 2 + column * CellWidth;
}

double THexMetrics::HexCaretX(int column, int nibble) const {
    return HexCellX(column) + (nibble / 4) * CharWidth;
}

// The address pane starts right of the view's left edge: a point on that edge is beside it.
THexArea THexMetrics::AreaAt(double x) const {
    if (x > 0 && x < AddrPaneWidth) return THexArea::Address;
    if (x >= HexPaneLeft() && x < TextPaneLeft()) return THexArea::Hex;
    if (x >= TextPaneLeft() && x < TextPaneLeft() + TextPaneWidth) return THexArea::Text;
    return THexArea::Beside;
}

// A point hits the cell drawn under it; a point in the gap after a group belongs to the group's
// last byte, and points beside the pane to the row's first or last byte.
int64_t THexMetrics::HexPointToPos(double x, double y, int64_t firstVisibleRow) const {
    double c = x - AddrPaneWidth - Margin / 2;
    int64_t g = std::clamp<int64_t>(int64_t(std::floor(c / GroupWidth)), 0, GroupPerRow - 1);
    int64_t k = int64_t(std::floor((c - double(g) * GroupWidth) / (2 * CharWidth)));
    k = std::clamp<int64_t>(k, 0, BytesPerGroup - 1);
    return RowAt(y, firstVisibleRow) * BytesPerRow + g * BytesPerGroup + k;
}

int64_t THexMetrics::TextPointToPos(double x, double y, int64_t firstVisibleRow) const {
    int64_t col = std::clamp<int64_t>(
        int64_t(std::floor((x - TextPaneLeft() - Margin / 2) / CellWidth)), 0, BytesPerRow - 1);
    return RowAt(y, firstVisibleRow) * BytesPerRow + col;
}

int64_t THexMetrics::RowAt(double y, int64_t firstVisibleRow) const {
    return int64_t(std::floor(y / RowHeight)) + firstVisibleRow;
}

} // namespace octaro
