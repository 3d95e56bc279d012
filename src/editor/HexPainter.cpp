#include "HexPainter.h"

#include "Bookmarks.h"
#include "StateStream.h"
#include "vgHexEditor.h"

#include <algorithm>
#include <cmath>

namespace octaro {

namespace {

const QColor kBookmarkColor = QColor::fromRgba(0x80202020);

// A solid brush takes the opacity into its colour: painting at an opacity is far slower.
QBrush WithOpacity(QBrush brush, double opacity) {
    if (opacity < 1.0 && brush.style() == Qt::SolidPattern) {
        QColor color = brush.color();
        color.setAlphaF(float(color.alphaF() * opacity));
        brush.setColor(color);
    }
    return brush;
}

// Hairlines: a cosmetic pen is drawn directly, a wide one goes through the stroker.
QPen Hairline(const QBrush& brush, double opacity = 1.0) {
    QPen pen(WithOpacity(brush, opacity), 1);
    pen.setCosmetic(true);
    return pen;
}

// The markups under a cell's text, composed into one colour: a solid pane background makes it
// opaque, and one opaque fill costs far less than several blended ones.
class TLayers {
public:
    explicit TLayers(const QBrush& background) : FBackground(background) {}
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
    if (run.top() != cell.top() || std::abs(run.right() - cell.left()) > 0.01) return false;
    run.setRight(cell.right());
    return true;
}

} // namespace

THexPainter::THexPainter(TvgHexEditor& editor, QPainter& painter)
    : E(editor),
      P(painter), Selection{editor.BackBrushSelect(), 1.0, {}}, CaretLine{editor.BackBrushLine(),
                                                                          1.0,
                                                                          {}} {}

void THexPainter::Paint(const QRectF& rect) {
    TStateStream* stream = E.Stream();
    if (!stream) {
        P.fillRect(rect, E.BackgroundColor());
        return;
    }
    E.UpdateMetrics();
    const THexMetrics& m = E.Metrics();
    H = E.HScroll();
    Baseline = std::floor(E.TopSpacing() / 2) + E.FontGlyphs().Ascent();
    const int64_t first = E.FirstVisibleRow();
    const int64_t last = int64_t(std::trunc((E.VScroll() + rect.height()) / m.RowHeight)) + 1;
    const int rows = int(last - first) + 1;

    P.save();
    const double height = rows * m.RowHeight;
    // the background shows right of the panes and below the rows
    const double panesRight = m.ContentWidth() - H;
    P.fillRect(QRectF(panesRight, 0, rect.width() - panesRight, rect.height()),
               E.BackgroundColor());
    P.fillRect(QRectF(0, height, rect.width(), rect.height() - height), E.BackgroundColor());
    for (auto [from, to] : {std::pair{m.AddrPaneWidth - 1.5, m.HexPaneLeft()},
                            std::pair{m.TextPaneLeft() - 1.5, m.TextPaneLeft()},
                            std::pair{m.TextPaneLeft() + m.TextPaneWidth - 1, m.ContentWidth()}})
        P.fillRect(QRectF(from - H, 0, to - from, height), E.BackgroundColor()); // between panes
    P.fillRect(QRectF(-H, 0, m.AddrPaneWidth - 1.5, height), E.BackBrushAddress());
    P.fillRect(QRectF(m.HexPaneLeft() - H, 0, m.HexPaneWidth - 1.5, height), E.BackBrushHex());
    P.fillRect(QRectF(m.TextPaneLeft() - H, 0, m.TextPaneWidth - 1, height), E.BackBrushText());

    uint8_t row[kMaxBytesPerRow];
    const int64_t size = stream->GetSize();
    for (int i = 0; i < rows; ++i) {
        const int64_t address = (first + i) * m.BytesPerRow;
        int count = 0;
        if (address < size) {
            stream->SetPos(address);
            count = std::max(0, int(stream->Read(row, m.BytesPerRow)));
            count = int(std::min<int64_t>(count, size - address));
        }
        GatherRow(i, address, row, count);
    }

    // layer by layer, as one row is drawn: markups, text, selection, caret row, lines
    for (const TCellFill& fill : Underlays)
        P.fillRect(fill.Rect, fill.Color);
    DrawOutlines(OddOutlines, E.ForeOddBrushHex());
    DrawOutlines(EvenOutlines, E.ForeEvenBrushHex());
    DrawOutlines(TextOutlines, E.ForeBrushText());
    DrawGlyphs(Address, E.ForeBrushAddress());
    DrawGlyphs(OddHex, E.ForeOddBrushHex());
    DrawGlyphs(EvenHex, E.ForeEvenBrushHex());
    DrawGlyphs(Chars, E.ForeBrushText());
    DrawPaneLines(height);
    FillAll({&Selection, &CaretLine});
    DrawRowLines(rows);
    DrawCaret();
    P.restore();
    // painting moved the stream: it goes back to the caret
    stream->SetPos(E.CaretPosition());
}

void THexPainter::GatherRow(int i, int64_t address, const uint8_t* bytes, int count) {
    const THexMetrics& m = E.Metrics();
    const double top = i * m.RowHeight;
    GatherAddress(top + Baseline, address);
    GatherCells(address, bytes, count, top, true);
    GatherCells(address, bytes, count, top, false);
    if (address / m.BytesPerRow == E.CaretRow())
        CaretLine.Rects.push_back(QRectF(0, top, P.device()->width() - 1, m.RowHeight));
}

void THexPainter::GatherAddress(double y, int64_t address) {
    const THexGlyphs& g = E.FontGlyphs();
    const THexMetrics& m = E.Metrics();
    double x = m.Margin / 2 - H;
    Address.Add(g.Digit(0), x, y);
    Address.Add(g.LetterX(), x + m.CharWidth, y);
    for (int d = 15; d >= 0; --d)
        Address.Add(g.Digit(int((uint64_t(address) >> (4 * d)) & 0xF)), x + (17 - d) * m.CharWidth,
                    y);
}

void THexPainter::GatherCells(int64_t address, const uint8_t* bytes, int count, double top,
                              bool hexPane) {
    const THexMetrics& m = E.Metrics();
    const THexGlyphs& g = E.FontGlyphs();
    const TStateStream& stream = *E.Stream();
    const TBookmarks& marks = *E.Bookmarks();
    const int64_t selEnd = E.SelStart() + E.SelCount();
    const double width = hexPane ? m.HexCellWidth() : m.CellWidth;
    const double y = top + Baseline;
    for (int j = 0; j < count; ++j) {
        const int64_t pos = address + j;
        const bool odd = (j / m.BytesPerGroup) % 2 == 0; // 1st, 3rd ... group of the row
        const double x = (hexPane ? m.HexCellX(j) : m.TextCellX(j)) - H;
        const QRectF cell(x, top, width, m.RowHeight);
        if (E.DynamicByteMarkup() && bytes[j] == E.ByteUnderCaret() && pos != E.CaretPosition())
            (hexPane ? (odd ? OddOutlines : EvenOutlines) : TextOutlines)
                .push_back(cell.toAlignedRect());
        TLayers layers(hexPane ? E.BackBrushHex() : E.BackBrushText());
        if (E.ChangesMarkup() && stream.IsChanged(pos))
            layers.Over(hexPane ? (odd ? E.ForeOddBrushHex() : E.ForeEvenBrushHex())
                                : E.ForeBrushText(),
                        0.2);
        for (int b = 0; b < marks.Count(); ++b)
            if (marks.Item(b)->Start() <= pos && pos <= marks.Item(b)->Stop())
                layers.Over(kBookmarkColor, hexPane ? 0.2 : 0.5);
        if (layers.Any()) {
            const QColor color = layers.Result();
            if (Underlays.empty() || Underlays.back().Color != color ||
                !Extend(Underlays.back().Rect, cell))
                Underlays.push_back({cell, color});
        }
        if (hexPane) {
            TGlyphs& run = odd ? OddHex : EvenHex;
            run.Add(g.Digit(bytes[j] >> 4), x, y);
            run.Add(g.Digit(bytes[j] & 0xF), x + m.CharWidth, y);
        } else {
            Chars.Add(g.Character(bytes[j]), x, y);
        }
        if (pos >= E.SelStart() && pos < selEnd &&
            (Selection.Rects.isEmpty() || !Extend(Selection.Rects.back(), cell)))
            Selection.Rects.push_back(cell);
    }
}

void THexPainter::FillAll(const std::vector<TFill*>& fills) {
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
    if (glyphs.Indexes.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(E.FontGlyphs().Raw());
    run.setGlyphIndexes(glyphs.Indexes);
    run.setPositions(glyphs.Positions);
    P.setPen(QPen(brush, 1));
    P.drawGlyphRun(QPointF(0, 0), run);
}

// Straight lines are one pixel wide rectangles, in opaque colours where the pane allows:
// filled spans are far cheaper than stroked or blended lines.
void THexPainter::DrawPaneLines(double height) {
    const THexMetrics& m = E.Metrics();
    const auto borders = E.DrawBorder();
    auto vertical = [&](double x, const QBrush& brush) {
        P.fillRect(QRectF(std::floor(x), 0, 1, height), brush);
    };
    if (borders & TvgHexEditor::dbAddressRight)
        vertical(m.AddrPaneWidth - 1.5 - H, E.BorderColor());
    if (borders & TvgHexEditor::dbHexColumn) {
        TLayers faint(E.BackBrushHex());
        faint.Over(E.BorderColor(), 0.5);
        const QColor color = faint.Result();
        for (int g = 1; g < m.GroupPerRow; ++g)
            vertical(m.HexCellX(g * m.BytesPerGroup) - 1 - H, color);
    }
    if (borders & TvgHexEditor::dbHexRight) vertical(m.TextPaneLeft() - 1.5 - H, E.BorderColor());
}

void THexPainter::DrawRowLines(int rows) {
    const THexMetrics& m = E.Metrics();
    const double right = P.device()->width();
    if (E.DrawBorder() & TvgHexEditor::dbRow)
        for (int i = 1; i <= rows; ++i)
            P.fillRect(QRectF(0, i * m.RowHeight, right, 1), E.BorderColor());
    if (E.DrawBorder() & TvgHexEditor::dbBorders) {
        P.setPen(Hairline(E.BorderColor()));
        P.setBrush(Qt::NoBrush);
        P.drawRect(QRectF(1, 0, right - 1 + 0.5, (rows - 1) * m.RowHeight));
    }
}

void THexPainter::DrawOutlines(const QVector<QRect>& cells, const QBrush& brush) {
    for (const QRect& r : cells) {
        P.fillRect(QRect(r.left(), r.top(), r.width(), 1), brush);
        P.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), brush);
        P.fillRect(QRect(r.left(), r.top(), 1, r.height()), brush);
        P.fillRect(QRect(r.right(), r.top(), 1, r.height()), brush);
    }
}

void THexPainter::DrawCaret() {
    if (!E.CaretShown()) return;
    P.setPen(Qt::NoPen);
    P.setBrush(E.CaretColor());
    P.drawRect(E.CaretRect());
}

} // namespace octaro
