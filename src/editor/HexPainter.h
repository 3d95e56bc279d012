// Paints the visible rows of a hex view. The visible bytes are read in one positional read; the
// shapes of all rows are gathered first and drawn in a few batched calls, layer by layer, in the
// order a single row would be drawn.
#pragma once

#include "HexGlyphs.h"
#include "HexMetrics.h"
#include "HexRowSource.h"
#include "HexStyle.h"

#include <QBrush>
#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QVector>
#include <vector>

namespace octaro {

// What a paint reads of the view besides the document, taken as the paint starts.
struct THexView {
    const THexMetrics& Metrics;
    const THexGlyphs& Glyphs;
    const THexStyle& Style;
    THexLines Lines;
    double HScroll = 0;
    double VScroll = 0;
    double TopSpacing = 0;
    int64_t FirstVisibleRow = 0;
    int64_t CaretPosition = 0;
    uint8_t ByteUnderCaret = 0;
    bool DynamicByteMarkup = false;
    bool ChangesMarkup = false;
    bool CaretShown = false;
    QRectF CaretRect; // in view coordinates
};

class THexPainter {
public:
    THexPainter(const THexView& view, THexRowSource& rows, QPainter& painter);
    void Paint(const QRectF& rect);

private:
    struct TGlyphs {
        QVector<quint32> Indexes;
        QVector<QPointF> Positions;
        void Add(quint32 glyph, double x, double y) {
            Indexes.push_back(glyph);
            Positions.push_back({x, y});
        }
    };
    struct TFill {
        QBrush Brush;
        double Opacity = 1.0;
        QVector<QRectF> Rects = {};
    };

    void GatherRow(int i, int64_t address, const uint8_t* bytes, int count);
    void GatherAddress(double y, int64_t address);
    void GatherCells(int64_t address, const uint8_t* bytes, int count, double top, bool hexPane);
    void FillAll(const std::vector<TFill*>& fills);
    void DrawGlyphs(const TGlyphs& glyphs, const QBrush& brush);
    void DrawPaneLines(double height);
    void DrawRowLines(int rows);
    void DrawOutlines(const QVector<QRect>& cells, const QBrush& brush);
    void DrawCaret();

    const THexView& V;
    const THexMetrics& M;
    const THexStyle& S;
    THexRowSource& Rows;
    QPainter& P;
    double H = 0;
    double Baseline = 0;
    TGlyphs Address, OddHex, EvenHex, Chars;
    struct TCellFill {
        QRectF Rect;
        QColor Color;
    };
    std::vector<TCellFill> Underlays; // change tint and bookmarks, composed per cell
    TFill Selection, CaretLine;
    QVector<QRect> OddOutlines, EvenOutlines, TextOutlines;
};

} // namespace octaro
