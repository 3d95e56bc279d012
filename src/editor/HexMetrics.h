// The hex view's geometry: pane widths, rows, and the offset <-> point arithmetic. No painting
// here; the painter and the mouse handling only read it.
#pragma once

#include <cstdint>

namespace octaro {

struct THexLayout {
    uint8_t GroupPerRow = 16;
    uint8_t BytesPerGroup = 1;
    float TopSpacing = 2.0f;
    float GroupSpacing = 5.0f;
    float PaneMargin = 8.0f;
};

// Largest row a view shows, whatever its layout asks.
inline constexpr int kMaxBytesPerRow = 256;

// The part of the view a content x lies in.
enum class THexArea : uint8_t { Beside, Address, Hex, Text };

class THexMetrics {
public:
    // `charWidth` and `textHeight` are the width and height of "D" in the editor's font.
    void Update(const THexLayout& layout, double charWidth, double textHeight, int64_t streamSize);

    double CharWidth = 0;
    double RowHeight = 0;
    int BytesPerRow = 16;
    int64_t RowCount = 0;
    double ContentHeight = 0;
    double AddrPaneWidth = 0;
    double GroupWidth = 0;
    double HexPaneWidth = 0;
    double CellWidth = 0;
    double TextPaneWidth = 0;
    double Margin = 8;
    int BytesPerGroup = 1;
    int GroupPerRow = 16;

    double ContentWidth() const { return AddrPaneWidth + HexPaneWidth + TextPaneWidth; }
    double HexPaneLeft() const { return AddrPaneWidth; }
    double TextPaneLeft() const { return AddrPaneWidth + HexPaneWidth; }

    int64_t RowOf(int64_t pos) const { return pos / BytesPerRow; }
    int ColumnOf(int64_t pos) const { return int(pos % BytesPerRow); }

    // Content x of byte `column` of a row in each pane (its cell's left edge).
    double HexCellX(int column) const;
    double TextCellX(int column) const;
    double HexCellWidth() const { return 2 * CharWidth; }

    // Hit tests; x in content coordinates, y in view coordinates. Results may lie outside the
    // document: callers cut them.
    THexArea AreaAt(double x) const;
    int64_t RowAt(double y, int64_t firstVisibleRow) const;
    int64_t HexPointToPos(double x, double y, int64_t firstVisibleRow) const;
    int64_t TextPointToPos(double x, double y, int64_t firstVisibleRow) const;

    // Caret x in content coordinates; `nibble` 0 or 4.
    double HexCaretX(int column, int nibble) const;
    double TextCaretX(int column) const { return TextCellX(column); }
};

} // namespace octaro
