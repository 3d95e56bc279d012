/*
 * Converts between a QBrush and the streamable fields of TStreamedBrush. Assign records the style
 * and either the solid colour or a gradient text. Brush rebuilds a brush from those fields,
 * parsing the gradient text back with GradientOf. Only solid and linear-gradient brushes come back
 * as they went in; every other style reads back as no brush.
 */
#include "StreamedBrush.h"

#include <QLinearGradient>
#include <QStringList>

namespace octaro {

namespace {

QString GradientText(const QLinearGradient& gradient) {
    // The text is "x1,y1,x2,y2" followed by one "|position:colour" piece per stop, for example
    // "0,0,1,0|0:<colour>|1:<colour>" for a left-to-right gradient with two stops.
    QStringList parts{QString("%1,%2,%3,%4")
                          .arg(gradient.start().x())
                          .arg(gradient.start().y())
                          .arg(gradient.finalStop().x())
                          .arg(gradient.finalStop().y())};
    for (const QGradientStop& stop : gradient.stops())
        parts << QString::number(stop.first) + ":" + AlphaColorText({stop.second.rgba()});
    return parts.join('|');
}

// Pieces that do not read are left out: the rest of the gradient still paints.
QLinearGradient GradientOf(const QString& text) {
    const QStringList parts = text.split('|');
    const QStringList points = parts.value(0).split(',');
    QLinearGradient gradient;
    // Coordinates are taken relative to the painted shape's bounding box, so 0 to 1 spans the
    // shape. The coordinate mode itself is not part of the text.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    if (points.size() == 4) {
        gradient.setStart(points[0].toDouble(), points[1].toDouble());
        gradient.setFinalStop(points[2].toDouble(), points[3].toDouble());
    }
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString position = parts[i].section(':', 0, 0);
        const std::optional<TAlphaColor> color = AlphaColorFromText(parts[i].section(':', 1));
        bool ok = false;
        const double at = position.toDouble(&ok);
        // Stops with a position outside 0 to 1, or with an unreadable position or colour, are
        // skipped one by one.
        if (ok && color && at >= 0 && at <= 1)
            gradient.setColorAt(at, QColor::fromRgba(color->Argb));
    }
    return gradient;
}

} // namespace

void TStreamedBrush::Assign(const QBrush& brush) {
    // Both fields are cleared first, so a value left over from an earlier style is not stored
    // again.
    FColor = {};
    FGradient.clear();
    switch (brush.style()) {
    case Qt::NoBrush:
        FStyle = vgBrushNone;
        break;
    case Qt::LinearGradientPattern:
        FStyle = vgBrushGradient;
        FGradient = GradientText(*static_cast<const QLinearGradient*>(brush.gradient()));
        break;
    case Qt::TexturePattern:
        // A texture keeps only its style: no image is stored, and Brush gives no brush for it.
        FStyle = vgBrushBitmap;
        break;
    default:
        FStyle = vgBrushSolid;
        FColor = {brush.color().rgba()};
        break;
    }
}

QBrush TStreamedBrush::Brush() const {
    switch (FStyle) {
    case vgBrushSolid:
        return QBrush(QColor::fromRgba(FColor.Argb));
    case vgBrushGradient:
        return QBrush(GradientOf(FGradient));
    default:
        return QBrush(Qt::NoBrush);
    }
}

} // namespace octaro
