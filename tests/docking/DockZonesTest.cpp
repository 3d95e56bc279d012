// The drop target's zones: which third of the target means what, for both directions, with
// and without a widget filling the area, and the rule for points on a shared border.
#include "DockZones.h"

#include <QtTest>

using namespace octaro;

// Registering both enums with Qt's meta-type system lets addColumn and QFETCH carry them as test
// data.
Q_DECLARE_METATYPE(octaro::TvgAlign)
Q_DECLARE_METATYPE(octaro::TAreaDirection)

namespace {
// the width or height of a third as the zones compute it
constexpr double Third(double size) {
    // Uses the same 0.33333 factor the zones use, so border rows land exactly on a computed edge:
    // Third(120) is 39.9996, not 40, and 2 * Third(120) is 79.9992.
    return size * 0.33333;
}
} // namespace

class DockZonesTest : public QObject {
    Q_OBJECT

private slots:
    // In the vertical direction only y picks the row, and in the horizontal direction only x picks
    // the column; the other coordinate only has to lie inside the target. canFill decides the
    // middle cell: it is the fill zone when true, and otherwise the bottom for vertical or the
    // left for horizontal.
    void zoneAt_data() {
        QTest::addColumn<TAreaDirection>("direction");
        QTest::addColumn<bool>("canFill");
        QTest::addColumn<QSizeF>("target");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<TvgAlign>("zone");
        const QSizeF square(120, 120);
        // vertical: the rows decide
        QTest::newRow("vertical-top-row")
            << adVertical << true << square << QPointF(10, 5) << vaTop;
        // x = 110 is in the right column, but 30 < 39.9996 keeps it in the top row, and only rows
        // count here.
        QTest::newRow("vertical-top-row-right-column")
            << adVertical << true << square << QPointF(110, 30) << vaTop;
        QTest::newRow("vertical-middle-fills-when-free")
            << adVertical << true << square << QPointF(60, 60) << vaClient;
        QTest::newRow("vertical-middle-with-a-filling-widget-docks-at-the-bottom")
            << adVertical << false << square << QPointF(60, 60) << vaBottom;
        QTest::newRow("vertical-bottom-row")
            << adVertical << true << square << QPointF(5, 115) << vaBottom;
        // A point on a border belongs to the cell that starts there: y = 39.9996 is the middle
        // row's first value, so it follows the middle rule, while 79.9992 already counts as the
        // bottom row.
        QTest::newRow("vertical-top-middle-border-takes-the-middle-rule")
            << adVertical << true << square << QPointF(60, Third(120)) << vaClient;
        QTest::newRow("vertical-top-middle-border-without-fill")
            << adVertical << false << square << QPointF(60, Third(120)) << vaBottom;
        QTest::newRow("vertical-middle-bottom-border")
            << adVertical << true << square << QPointF(60, 2 * Third(120)) << vaBottom;
        // The origin is the first value of the top row.
        QTest::newRow("vertical-origin") << adVertical << true << square << QPointF(0, 0) << vaTop;
        // three thirds fall short of the whole: the last sliver is in no cell
        QTest::newRow("vertical-bottom-edge-is-no-zone")
            << adVertical << true << square << QPointF(60, 120) << vaNone;
        // x = -1 lies outside the target, so there is no zone even though y = 60 is in the middle
        // row.
        QTest::newRow("vertical-outside")
            << adVertical << true << square << QPointF(-1, 60) << vaNone;
        // horizontal: the columns decide
        QTest::newRow("horizontal-left-column")
            << adHorizontal << true << square << QPointF(10, 110) << vaLeft;
        QTest::newRow("horizontal-middle-fills-when-free")
            << adHorizontal << true << square << QPointF(60, 60) << vaClient;
        QTest::newRow("horizontal-middle-with-a-filling-widget-docks-left")
            << adHorizontal << false << square << QPointF(60, 10) << vaLeft;
        // canFill makes no difference outside the middle: x = 100 > 79.9992 is in the right
        // column.
        QTest::newRow("horizontal-right-column")
            << adHorizontal << false << square << QPointF(100, 60) << vaRight;
        // The same border rule holds for columns: x = 79.9992 starts the right column.
        QTest::newRow("horizontal-middle-right-border-takes-the-right")
            << adHorizontal << true << square << QPointF(2 * Third(120), 60) << vaRight;
        // a target that is not square: columns and rows scale apart
        QTest::newRow("wide-target-row-by-height")
            << adVertical << true << QSizeF(300, 60) << QPointF(290, 25) << vaClient;
        // Columns use the width: 2 * Third(300) is 199.998, so x = 250 is in the right column.
        QTest::newRow("wide-target-column-by-width")
            << adHorizontal << true << QSizeF(300, 60) << QPointF(250, 5) << vaRight;
    }
    void zoneAt() {
        QFETCH(TAreaDirection, direction);
        QFETCH(bool, canFill);
        QFETCH(QSizeF, target);
        QFETCH(QPointF, point);
        QFETCH(TvgAlign, zone);
        // ZoneAt takes the target's size, the point in target coordinates, the area direction and
        // whether the middle may still fill.
        QCOMPARE(ZoneAt(target, point, direction, canFill), zone);
    }

    // Each zone's look pairs a rotation with a hint text. The bottom, fill and no-zone looks all
    // keep rotation 0, and no zone gives empty text.
    void zoneLook_data() {
        QTest::addColumn<TvgAlign>("zone");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QString>("text");
        QTest::newRow("top") << vaTop << -180.0 << "anchor to the top";
        QTest::newRow("left") << vaLeft << 90.0 << "anchor to the left";
        QTest::newRow("right") << vaRight << -90.0 << "anchor to the right";
        QTest::newRow("bottom") << vaBottom << 0.0 << "anchor to the bottom";
        QTest::newRow("client") << vaClient << 0.0 << "fill empty space";
        QTest::newRow("none") << vaNone << 0.0 << "";
    }
    void zoneLook() {
        QFETCH(TvgAlign, zone);
        QFETCH(double, rotation);
        QFETCH(QString, text);
        const TZoneLook look = ZoneLook(zone);
        QCOMPARE(look.Rotation, rotation);
        // Text is wrapped in QString so it compares with the column's QString value.
        QCOMPARE(QString(look.Text), text);
    }
};

QTEST_MAIN(DockZonesTest)
#include "DockZonesTest.moc"
