/*
 * Paints the visible rows of a hex view in two passes. Paint fills the backgrounds and reads all
 * visible bytes with one Read, then GatherRow collects each row's address digits, hex and text
 * glyphs, cell tints, outlines and selection rectangles into member lists, and each list is drawn
 * in one batch, layer by layer. TLayers composes a cell's change tint and bookmark tints over its
 * pane background into one colour. Extend merges neighbouring cells of one row into single
 * rectangles. The gathered lists start empty with each new painter, and vgHexEditor builds one per
 * paint.
 */
#include "HexPainter.h"

#include <algorithm>
#include <cmath>

namespace octaro {

namespace {

// Laid over a cell once for each bookmark covering it, at a lower opacity in the hex pane than in
// the text pane.
const QColor kBookmarkColor = QColor::fromRgba(0x80202020);

// A solid brush takes the opacity into its colour: painting at an opacity is far slower.
QBrush WithOpacity(QBrush brush, double opacity) {
    // Only a solid brush can carry the opacity in its colour; a gradient or texture brush comes
    // back unchanged, and the caller then sets the painter's opacity instead, as FillAll does.
    // Example: alpha 0.6 at opacity 0.5 becomes alpha 0.3.
    if (opacity < 1.0 && brush.style() == Qt::SolidPattern) {
        QColor color = brush.color();
        color.setAlphaF(float(color.alphaF() * opacity));
        brush.setColor(color);
    }
    return brush;
}

// Hairlines: a cosmetic pen is drawn directly, a wide one goes through the stroker.
QPen Hairline(const QBrush& brush, double opacity = 1.0) {
    // A cosmetic width of 1 stays one device pixel wide whatever the painter's transform.
    QPen pen(WithOpacity(brush, opacity), 1);
    pen.setCosmetic(true);
    return pen;
}

// The markups under a cell's text, composed into one colour: a solid pane background makes it
// opaque, and one opaque fill costs far less than several blended ones.
class TLayers {
public:
    // Keeps a reference to the background brush, so that brush must outlive the TLayers; the
    // callers pass members of THexStyle.
    explicit TLayers(const QBrush& background) : FBackground(background) {}
    // Source-over compositing on premultiplied channels: the new colour covers the fraction a of
    // what lies beneath. Example: an opaque colour at opacity 0.2 gives A = 0.2 and R = 0.2 × its
    // red; a second such layer gives A = 0.2 + 0.2 × 0.8 = 0.36.
    void Over(const QBrush& brush, double opacity) {
        const QColor c = brush.color();
        const double a = c.alphaF() * opacity;
        R = c.redF() * a + R * (1 - a);
        G = c.greenF() * a + G * (1 - a);
        B = c.blueF() * a + B * (1 - a);
        A = a + A * (1 - a);
        FAny = true;
    }
    bool Any() const { return FAny; }
    // Adds an opaque solid background under the layers, which makes the result opaque, then
    // un-premultiplies. Example: one layer with red 1.0 at alpha 0.2 over a background with red
    // 0.5 gives r = 0.2 + 0.5 × 0.8 = 0.6 at alpha 1. A translucent or non-solid background is
    // left out, so the layers stay translucent; zero alpha returns transparent before any
    // division.
    QColor Result() const {
        double r = R, g = G, b = B, a = A;
        if (FBackground.style() == Qt::SolidPattern && FBackground.color().alpha() == 255) {
            const QColor under = FBackground.color();
            r += under.redF() * (1 - a), g += under.greenF() * (1 - a);
            b += under.blueF() * (1 - a), a = 1;
        }
        if (a <= 0) return Qt::transparent;
        return QColor::fromRgbF(float(r / a), float(g / a), float(b / a), float(a));
    }

private:
    const QBrush& FBackground;
    double R = 0, G = 0, B = 0, A = 0; // premultiplied
    bool FAny = false;
};

// Grows `run` by `cell` when the cell continues it on the same row: fewer, longer fills.
bool Extend(QRectF& run, const QRectF& cell) {
    // A cell continues the run when it has the same top and its left lies within 0.01 of the run's
    // right, which absorbs rounding in cell positions. Example: a run from 0 to 10 and a cell from
    // 10 to 20 on one row become one run from 0 to 20; a cell at 12 or on another row starts a new
    // run.
    if (run.top() != cell.top() || std::abs(run.right() - cell.left()) > 0.01) return false;
    run.setRight(cell.right());
    return true;
}

} // namespace

// Selection and CaretLine start with the style's brushes at full opacity and no rectangles; the
// view, its metrics and style, the row source and the painter are held by reference and must
// outlive this object.
THexPainter::THexPainter(const THexView& view, THexRowSource& rows, QPainter& painter)
    : V(view), M(view.Metrics), S(view.Style), Rows(rows),
      P(painter), Selection{view.Style.BackBrushSelect}, CaretLine{view.Style.BackBrushLine} {}

void THexPainter::Paint(const QRectF& rect) {
    // H is subtracted from every x so the panes scroll sideways; the baseline lies half the top
    // spacing, rounded down, plus the font's ascent below each row's top.
    H = V.HScroll;
    Baseline = std::floor(V.TopSpacing / 2) + V.Glyphs.Ascent();
    const int64_t first = V.FirstVisibleRow;
    // Rows are counted from the first visible one up to one past the row at the bottom edge.
    // Example: VScroll 0, height 100 and RowHeight 20 give last = 5 + 1 = 6 and rows = 7.
    const int64_t last = int64_t(std::trunc((V.VScroll + rect.height()) / M.RowHeight)) + 1;
    const int rows = int(last - first) + 1;

    // The pen, brush and opacity changed below are restored for the caller by the matching
    // restore.
    P.save();
    const double height = rows * M.RowHeight;
    // the background shows right of the panes and below the rows
    const double panesRight = M.ContentWidth() - H;
    P.fillRect(QRectF(panesRight, 0, rect.width() - panesRight, rect.height()), S.BackgroundColor);
    P.fillRect(QRectF(0, height, rect.width(), rect.height() - height), S.BackgroundColor);
    // The gaps: from 1.5 px before the address pane's end to the hex pane, the 1.5 px before the
    // text pane, and from 1 px before the text pane's end to the content's right edge.
    for (auto [from, to] : {std::pair{M.AddrPaneWidth - 1.5, M.HexPaneLeft()},
                            std::pair{M.TextPaneLeft() - 1.5, M.TextPaneLeft()},
                            std::pair{M.TextPaneLeft() + M.TextPaneWidth - 1, M.ContentWidth()}})
        P.fillRect(QRectF(from - H, 0, to - from, height), S.BackgroundColor); // between panes
    // Each pane's background stops where its gap starts, the place where DrawPaneLines puts a
    // line.
    P.fillRect(QRectF(-H, 0, M.AddrPaneWidth - 1.5, height), S.BackBrushAddress);
    P.fillRect(QRectF(M.HexPaneLeft() - H, 0, M.HexPaneWidth - 1.5, height), S.BackBrushHex);
    P.fillRect(QRectF(M.TextPaneLeft() - H, 0, M.TextPaneWidth - 1, height), S.BackBrushText);

    const int64_t top = first * M.BytesPerRow;
    // One buffer for all visible rows, read at once; Read may return fewer bytes near the
    // document's end, and the unread tail is never drawn. max guards against a negative row count.
    std::vector<uint8_t> bytes(size_t(std::max(rows, 0)) * size_t(M.BytesPerRow));
    const int64_t got = Rows.Read(top, bytes.data(), int64_t(bytes.size()));
    for (int i = 0; i < rows; ++i) {
        const int64_t offset = int64_t(i) * M.BytesPerRow;
        // Bytes of this row that were read: with 16 per row and 20 read, the rows get 16, 4 and
        // then 0, and a row with 0 still gets its address and caret line.
        const int count = int(std::clamp<int64_t>(got - offset, 0, M.BytesPerRow));
        GatherRow(i, top + offset, bytes.data() + offset, count);
    }

    // layer by layer, as one row is drawn: markups, text, selection, caret row, lines
    for (const TCellFill& fill : Underlays)
        P.fillRect(fill.Rect, fill.Color);
    // Outlines lie under the glyphs, in the colour of the text they surround.
    DrawOutlines(OddOutlines, S.ForeOddBrushHex);
    DrawOutlines(EvenOutlines, S.ForeEvenBrushHex);
    DrawOutlines(TextOutlines, S.ForeBrushText);
    DrawGlyphs(Address, S.ForeBrushAddress);
    DrawGlyphs(OddHex, S.ForeOddBrushHex);
    DrawGlyphs(EvenHex, S.ForeEvenBrushHex);
    DrawGlyphs(Chars, S.ForeBrushText);
    // Pane lines are drawn before the selection and caret row fills, so those fills tint the lines
    // too.
    DrawPaneLines(height);
    // The selection is filled first, the caret row over it.
    FillAll({&Selection, &CaretLine});
    DrawRowLines(rows);
    // The caret comes last, on top of every layer.
    DrawCaret();
    P.restore();
}

// A row's y comes from its index alone, starting at 0; both panes gather from the same bytes, hex
// first. RowOf compares row numbers, so any address in the caret's row adds a caret line spanning
// the device's width.
void THexPainter::GatherRow(int i, int64_t address, const uint8_t* bytes, int count) {
    const double top = i * M.RowHeight;
    GatherAddress(top + Baseline, address);
    GatherCells(address, bytes, count, top, true);
    GatherCells(address, bytes, count, top, false);
    if (M.RowOf(address) == M.RowOf(V.CaretPosition))
        CaretLine.Rects.push_back(QRectF(0, top, P.device()->width() - 1, M.RowHeight));
}

void THexPainter::GatherAddress(double y, int64_t address) {
    const THexGlyphs& g = V.Glyphs;
    // Two glyphs, Digit(0) and LetterX, then sixteen hex digits, most significant first: digit d
    // sits at column 17 − d, so d = 15 lands at column 2 and d = 0 at column 17. Example: address
    // 0x1A0 puts 1, A and 0 in columns 15, 16 and 17 after thirteen zeros.
    double x = M.Margin / 2 - H;
    Address.Add(g.Digit(0), x, y);
    Address.Add(g.LetterX(), x + M.CharWidth, y);
    for (int d = 15; d >= 0; --d)
        Address.Add(g.Digit(int((uint64_t(address) >> (4 * d)) & 0xF)), x + (17 - d) * M.CharWidth,
                    y);
}

void THexPainter::GatherCells(int64_t address, const uint8_t* bytes, int count, double top,
                              bool hexPane) {
    const THexGlyphs& g = V.Glyphs;
    // A hex cell and a text cell have different widths, taken from the metrics.
    const double width = hexPane ? M.HexCellWidth() : M.CellWidth;
    const double y = top + Baseline;
    for (int j = 0; j < count; ++j) {
        const int64_t pos = address + j;
        const bool odd = (j / M.BytesPerGroup) % 2 == 0; // 1st, 3rd ... group of the row
        const double x = (hexPane ? M.HexCellX(j) : M.TextCellX(j)) - H;
        const QRectF cell(x, top, width, M.RowHeight);
        // With dynamic markup, every other cell holding the caret's byte value gets an outline, a
        // hex cell in its group's colour; toAlignedRect snaps it to whole pixels for DrawOutlines'
        // one-pixel edges.
        if (V.DynamicByteMarkup && bytes[j] == V.ByteUnderCaret && pos != V.CaretPosition)
            (hexPane ? (odd ? OddOutlines : EvenOutlines) : TextOutlines)
                .push_back(cell.toAlignedRect());
        TLayers layers(hexPane ? S.BackBrushHex : S.BackBrushText);
        // A changed byte is tinted with its own text colour at 0.2; each covering bookmark then
        // adds another layer, so overlapping bookmarks deepen the tint.
        if (V.ChangesMarkup && Rows.IsChanged(pos))
            layers.Over(hexPane ? (odd ? S.ForeOddBrushHex : S.ForeEvenBrushHex) : S.ForeBrushText,
                        0.2);
        for (int b = Rows.BookmarksAt(pos); b > 0; --b)
            layers.Over(kBookmarkColor, hexPane ? 0.2 : 0.5);
        // Only a cell with some markup gets an underlay; it joins the last one when the colour
        // matches and the cell continues that run, so runs break at a colour change, a row end or
        // the switch between panes.
        if (layers.Any()) {
            const QColor color = layers.Result();
            if (Underlays.empty() || Underlays.back().Color != color ||
                !Extend(Underlays.back().Rect, cell))
                Underlays.push_back({cell, color});
        }
        // A hex cell takes two glyphs, high nibble then low, one character width apart; byte 0x3C
        // gives Digit(3) and Digit(12).
        if (hexPane) {
            TGlyphs& run = odd ? OddHex : EvenHex;
            run.Add(g.Digit(bytes[j] >> 4), x, y);
            run.Add(g.Digit(bytes[j] & 0xF), x + M.CharWidth, y);
        } else {
            Chars.Add(g.Character(bytes[j]), x, y);
        }
        // Selected cells merge the same way without a colour check, since one brush fills them
        // all.
        if (Rows.IsSelected(pos) &&
            (Selection.Rects.isEmpty() || !Extend(Selection.Rects.back(), cell)))
            Selection.Rects.push_back(cell);
    }
}

void THexPainter::FillAll(const std::vector<TFill*>& fills) {
    // Rectangles are filled with no outline. A solid brush carries the opacity in its colour and
    // the painter stays opaque; any other brush is painted at the painter's opacity, which is
    // reset to 1 at the end.
    P.setPen(Qt::NoPen);
    for (TFill* fill : fills) {
        if (fill->Rects.isEmpty()) continue;
        const bool solid = fill->Brush.style() == Qt::SolidPattern;
        P.setOpacity(solid ? 1.0 : fill->Opacity);
        P.setBrush(WithOpacity(fill->Brush, fill->Opacity));
        P.drawRects(fill->Rects);
    }
    P.setOpacity(1.0);
}

void THexPainter::DrawGlyphs(const TGlyphs& glyphs, const QBrush& brush) {
    // The positions are already view coordinates, so the run is drawn at the origin; glyphs take
    // their colour from the pen.
    if (glyphs.Indexes.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(V.Glyphs.Raw());
    run.setGlyphIndexes(glyphs.Indexes);
    run.setPositions(glyphs.Positions);
    P.setPen(QPen(brush, 1));
    P.drawGlyphRun(QPointF(0, 0), run);
}

// Straight lines are one pixel wide rectangles, in opaque colours where the pane allows:
// filled spans are far cheaper than stroked or blended lines.
void THexPainter::DrawPaneLines(double height) {
    // floor puts each one-pixel line on a whole pixel, so it is not spread over two.
    auto vertical = [&](double x, const QBrush& brush) {
        P.fillRect(QRectF(std::floor(x), 0, 1, height), brush);
    };
    if (V.Lines.AddressRight) vertical(M.AddrPaneWidth - 1.5 - H, S.BorderColor);
    if (V.Lines.HexColumns) {
        // The group lines are the border colour at half strength over the hex background, composed
        // into one colour that is opaque when that background is solid.
        TLayers faint(S.BackBrushHex);
        faint.Over(S.BorderColor, 0.5);
        const QColor color = faint.Result();
        // One line before every group but the first, one pixel left of that group's first cell:
        // with 4 groups, before groups 1, 2 and 3.
        for (int g = 1; g < M.GroupPerRow; ++g)
            vertical(M.HexCellX(g * M.BytesPerGroup) - 1 - H, color);
    }
    if (V.Lines.HexRight) vertical(M.TextPaneLeft() - 1.5 - H, S.BorderColor);
}

void THexPainter::DrawRowLines(int rows) {
    const double right = P.device()->width();
    // A line at each multiple of RowHeight from 1 to rows, under each gathered row.
    if (V.Lines.Rows)
        for (int i = 1; i <= rows; ++i)
            P.fillRect(QRectF(0, i * M.RowHeight, right, 1), S.BorderColor);
    if (V.Lines.Frame) {
        // Only the frame is stroked, with a cosmetic one-pixel pen and no fill.
        P.setPen(Hairline(S.BorderColor));
        P.setBrush(Qt::NoBrush);
        P.drawRect(QRectF(1, 0, right - 1 + 0.5, (rows - 1) * M.RowHeight));
    }
}

void THexPainter::DrawOutlines(const QVector<QRect>& cells, const QBrush& brush) {
    // Four one-pixel edges inside the rectangle: QRect's right() and bottom() are its last pixel
    // column and row, so the outline stays within the cell.
    for (const QRect& r : cells) {
        P.fillRect(QRect(r.left(), r.top(), r.width(), 1), brush);
        P.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), brush);
        P.fillRect(QRect(r.left(), r.top(), 1, r.height()), brush);
        P.fillRect(QRect(r.right(), r.top(), 1, r.height()), brush);
    }
}

void THexPainter::DrawCaret() {
    // The caret is a filled rectangle in the caret colour with no outline.
    if (!V.CaretShown) return;
    P.setPen(Qt::NoPen);
    P.setBrush(S.CaretColor);
    P.drawRect(V.CaretRect);
}

} // namespace octaro
