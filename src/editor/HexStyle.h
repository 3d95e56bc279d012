// The look of the hex view as values: the brushes and colours it paints with, and the lines it
// draws. The painter reads them; the editor owns them.
#pragma once

#include <QBrush>
#include <QColor>

namespace octaro {

struct THexStyle {
    QBrush ForeBrushAddress, ForeOddBrushHex, ForeEvenBrushHex, ForeBrushText;
    QBrush BackBrushAddress, BackBrushHex, BackBrushText, BackBrushSelect, BackBrushLine;
    QColor BorderColor, BackgroundColor, CaretColor;
};

struct THexLines {
    bool Frame = false;        // around the rows
    bool AddressRight = false; // after the address pane
    bool HexRight = false;     // after the hex pane
    bool HexColumns = false;   // between the groups of the hex pane
    bool Rows = false;         // under every row
};

} // namespace octaro
