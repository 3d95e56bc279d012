// The hex view's geometry on its own, without a widget: a font of 8 x 14 pixels, rows 16 high.
#include "HexMetrics.h"

#include <QtTest>

using namespace octaro;

// Registers THexArea with Qt's meta-type system, which QTest::addColumn needs before it can take
// the enum as a data column.
Q_DECLARE_METATYPE(THexArea)

namespace {

// A character cell of 8 pixels by 14. With a top spacing of 2, this gives the 16-pixel rows that
// the hit tests' y values assume: y in [0, 16) is row 0 and y in [16, 32) is row 1.
constexpr double kCharWidth = 8;
constexpr double kTextHeight = 14;

// Pairs a layout with the name that data rows use to pick it, so that test data can stay plain
// strings.
struct TNamedLayout {
    const char* Name;
    THexLayout Layout;
};

// Groups, bytes per group, top spacing, group spacing, pane margin.
const TNamedLayout kLayouts[] = {
    {"16x1", {16, 1, 2.0f, 5.0f, 8.0f}},
    {"4x4", {4, 4, 2.0f, 5.0f, 8.0f}},
    {"6x3-wide-gaps", {6, 3, 2.0f, 9.0f, 8.0f}},
};

// Builds metrics for the layout with that name over a document of 2^40 bytes by default, large
// enough that rows far past 4 GiB exist. A name not in kLayouts never reaches Update, so the
// metrics stay default-constructed.
THexMetrics MetricsOf(const QString& name, int64_t size = int64_t(1) << 40) {
    THexMetrics m;
    for (const TNamedLayout& l : kLayouts)
        if (name == l.Name) m.Update(l.Layout, kCharWidth, kTextHeight, size);
    return m;
}

} // namespace

class HexMetricsTest : public QObject {
    Q_OBJECT

private slots:
    // 16x1: address pane [0, 156), hex pane [156, 500) with cells at 160 + 21 c, text pane
    // [500, 716) with cells at 504 + 13 c. 4x4: groups 69 wide, text pane from 440. 6x3: groups
    // 57 wide, 18 bytes a row, text pane from 506 with cells 17 wide.
    void hitTests_data() {
        // x and y are pixels in the view. firstRow is the row scrolled to the top. hexPos and
        // textPos are what each pane's conversion returns for the same point, even when the point
        // lies in the other pane.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<qint64>("firstRow");
        QTest::addColumn<THexArea>("area");
        QTest::addColumn<qint64>("hexPos");
        QTest::addColumn<qint64>("textPos");
        // Short names keep the aligned table readable; Address and Beside stay spelled out because
        // they are rare.
        const auto hex = THexArea::Hex, text = THexArea::Text;
        // A reference to QTest::newRow's row, so that each line below can stream its cells
        // straight into it.
        auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
        // clang-format off
        row("left-edge-is-beside")           << "16x1" << 0.0   << 0.0  << 0ll << THexArea::Beside  << 0ll  << 0ll;
        // y = 20 falls in row 1, so both conversions give that row's first byte, 16. In the
        // address pane, a point picks a row and not a column.
        row("address-pane-picks-row-start")  << "16x1" << 50.0  << 20.0 << 0ll << THexArea::Address << 16ll << 16ll;
        row("address-pane-last-pixel")       << "16x1" << 155.9 << 0.0  << 0ll << THexArea::Address << 0ll  << 0ll;
        // The pane's left margin runs from 156 to 160. The hex pane starts at 156, and points in
        // the margin clamp to column 0.
        row("hex-margin-takes-first-byte")   << "16x1" << 156.0 << 0.0  << 0ll << hex << 0ll  << 0ll;
        row("hex-first-cell")                << "16x1" << 160.0 << 0.0  << 0ll << hex << 0ll  << 0ll;
        // Cell 0 spans x in [160, 176): two digits of 8 pixels each. x = 171 lies in the second
        // digit and still hits byte 0.
        row("hex-second-digit")              << "16x1" << 171.0 << 0.0  << 0ll << hex << 0ll  << 0ll;
        // Cell 0 ends at 176 and the next cell starts at 181. The 5-pixel group gap between them
        // hits byte 0.
        row("group-gap-belongs-to-its-byte") << "16x1" << 178.0 << 0.0  << 0ll << hex << 0ll  << 0ll;
        row("next-group")                    << "16x1" << 181.0 << 0.0  << 0ll << hex << 1ll  << 0ll;
        // 160 + 15 * 21 = 475 is the start of the last cell. x = 499 on the next line lies in the
        // right margin and clamps to 15.
        row("hex-last-cell")                 << "16x1" << 475.0 << 0.0  << 0ll << hex << 15ll << 0ll;
        row("hex-right-margin")              << "16x1" << 499.0 << 0.0  << 0ll << hex << 15ll << 0ll;
        row("second-row")                    << "16x1" << 160.0 << 16.0 << 0ll << hex << 16ll << 16ll;
        // 15.9 / 16 is still below 1, so the point stays in row 0.
        row("row-bottom-pixel")              << "16x1" << 160.0 << 15.9 << 0ll << hex << 0ll  << 0ll;
        // y = 35 is row 2 below the top, so the row is 2^28 + 2. With 16 bytes a row that row
        // starts at 2^32 + 32, and x = 181 adds column 1. The text conversion gets the same row,
        // but column 0, because x lies left of the text pane.
        row("scrolled-past-4-gib")           << "16x1" << 181.0 << 35.0 << (qint64(1) << 28)
                                             << hex << (qint64(1) << 32) + 32 + 1 << (qint64(1) << 32) + 32;
        // Points left of the text cells give text column 0. The hex conversion clamps the same x
        // to the last column, 15.
        row("text-margin-takes-first-byte")  << "16x1" << 500.0 << 0.0  << 0ll << text << 15ll << 0ll;
        row("text-first-cell")               << "16x1" << 504.0 << 0.0  << 0ll << text << 15ll << 0ll;
        // Text cell 0 spans [504, 517): a character width of 8 plus the group spacing of 5.
        row("text-cell-right-edge")          << "16x1" << 516.9 << 0.0  << 0ll << text << 15ll << 0ll;
        row("text-second-cell")              << "16x1" << 517.0 << 0.0  << 0ll << text << 15ll << 1ll;
        // 504 + 15 * 13 = 699 starts the last text cell. At 716, past the text pane, the area is
        // Beside while both conversions clamp to 15.
        row("text-last-cell")                << "16x1" << 699.0 << 0.0  << 0ll << text << 15ll << 15ll;
        row("right-of-the-panes")            << "16x1" << 716.0 << 0.0  << 0ll << THexArea::Beside << 15ll << 15ll;
        // With 4 bytes a group, a group is 4 * 16 + 5 = 69 wide. Byte 2 spans [192, 208), so x =
        // 193 hits it.
        row("group-of-4-third-byte")         << "4x4"  << 193.0 << 0.0  << 0ll << hex << 2ll  << 0ll;
        // 227 lies in the first group's gap [224, 229), which belongs to byte 3. At 229 the second
        // group starts with byte 4.
        row("group-of-4-gap")                << "4x4"  << 227.0 << 0.0  << 0ll << hex << 3ll  << 0ll;
        row("second-group-of-4")             << "4x4"  << 229.0 << 0.0  << 0ll << hex << 4ll  << 0ll;
        // The last group starts at 160 + 3 * 69 = 367. Its fourth byte starts at 367 + 48 = 415,
        // which is byte 15.
        row("last-group-of-4-last-byte")     << "4x4"  << 415.0 << 0.0  << 0ll << hex << 15ll << 0ll;
        // The hex pane ends at 436 + 4 = 440, so 439.9 is still hex and 440 is text.
        row("hex-pane-ends-before-text")     << "4x4"  << 439.9 << 0.0  << 0ll << hex << 15ll << 0ll;
        row("text-pane-after-groups-of-4")   << "4x4"  << 440.0 << 0.0  << 0ll << text << 15ll << 0ll;
        // The group spacing of 9 makes a group 3 * 16 + 9 = 57 wide. Byte 2 ends at 208, so its
        // gap runs to 217, where byte 3 starts.
        row("wide-gap-after-group-of-3")     << "6x3-wide-gaps" << 213.0 << 0.0  << 0ll << hex << 2ll  << 0ll;
        row("second-group-of-3")             << "6x3-wide-gaps" << 217.0 << 0.0  << 0ll << hex << 3ll  << 0ll;
        // 6 groups of 3 make 18 bytes a row, so the first byte of row 1 is 18.
        row("rows-of-18")                    << "6x3-wide-gaps" << 160.0 << 16.0 << 0ll << hex << 18ll << 18ll;
        // The text cells here start at 510 and are 8 + 9 = 17 wide. (799 - 510) / 17 = 17, so in
        // row 1 the point hits 18 + 17 = 35.
        row("text-cells-17-wide")            << "6x3-wide-gaps" << 799.0 << 16.0 << 0ll << text << 35ll << 35ll;
        // clang-format on
    }
    // Each row checks all three answers for one point; the casts make the positions match the
    // qint64 columns.
    void hitTests() {
        QFETCH(QString, layout);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(qint64, firstRow);
        const THexMetrics m = MetricsOf(layout);
        QTEST(m.AreaAt(x), "area");
        QTEST(qint64(m.HexPointToPos(x, y, firstRow)), "hexPos");
        QTEST(qint64(m.TextPointToPos(x, y, firstRow)), "textPos");
    }

    // Every byte of a few rows, also far into a large document: the point at its cell's left
    // edge, its middle and the caret's second digit hit the byte, and its row and column put it
    // back together.
    void everyCellHitsItsOwnByte_data() {
        QTest::addColumn<QString>("layout");
        for (const TNamedLayout& l : kLayouts)
            QTest::newRow(l.Name) << QString(l.Name);
    }
    // This covers each byte of three rows at the top and three rows 5 * 2^30 rows down. It checks
    // that RowOf and ColumnOf split a position exactly and that the points drawn for a cell
    // convert back to it.
    void everyCellHitsItsOwnByte() {
        QFETCH(QString, layout);
        const THexMetrics m = MetricsOf(layout);
        // Row 5 * 2^30 times 18 bytes is still below the 2^40 bytes that MetricsOf gives, so the
        // far rows exist in every layout.
        for (int64_t firstRow : {int64_t(0), int64_t(5) << 30}) {
            for (int64_t pos = firstRow * m.BytesPerRow; pos < (firstRow + 3) * m.BytesPerRow;
                 ++pos) {
                const int64_t row = m.RowOf(pos);
                const int column = m.ColumnOf(pos);
                QCOMPARE(row * m.BytesPerRow + column, pos);
                QVERIFY(column >= 0 && column < m.BytesPerRow);
                // The vertical middle of the byte's row relative to firstRow, which keeps y clear
                // of row borders.
                const double y = double(row - firstRow) * m.RowHeight + m.RowHeight / 2;
                for (double x : {m.HexCellX(column), m.HexCellX(column) + m.HexCellWidth() / 2,
                                 m.HexCaretX(column, 4)}) {
                    QCOMPARE(m.AreaAt(x), THexArea::Hex);
                    QCOMPARE(m.HexPointToPos(x, y, firstRow), pos);
                }
                // The text cells have no digits, so the check uses the cell's left edge and its
                // middle, with CellWidth as the cell's width.
                for (double x : {m.TextCellX(column), m.TextCellX(column) + m.CellWidth / 2}) {
                    QCOMPARE(m.AreaAt(x), THexArea::Text);
                    QCOMPARE(m.TextPointToPos(x, y, firstRow), pos);
                }
            }
        }
    }

    // A row never grows past what a view shows: fewer groups of the asked size.
    void layoutsAreBounded_data() {
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("shownGroups");
        QTest::addColumn<int>("shownBytes");
        // A layout of zero groups of zero bytes is shown as 1 group of 1 byte.
        QTest::newRow("none-is-one") << 0 << 0 << 1 << 1;
        QTest::newRow("256-exactly") << 16 << 16 << 16 << 16;
        // These rows fit a row bound of 256 bytes. 16 x 16 stays as it is, while 255 groups of 2
        // drop to 128 groups, keeping the group size and making 256 bytes a row.
        QTest::newRow("255-groups-of-2") << 255 << 2 << 128 << 2;
        // A single group larger than the others keeps its 255 bytes.
        QTest::newRow("one-group-of-255") << 255 << 255 << 1 << 255;
    }
    void layoutsAreBounded() {
        QFETCH(int, groups);
        QFETCH(int, bytes);
        THexMetrics m;
        // The uint8_t casts match the layout's field types. The document of 1000 bytes is there to
        // check RowCount.
        m.Update({uint8_t(groups), uint8_t(bytes), 2.0f, 5.0f, 8.0f}, kCharWidth, kTextHeight,
                 1000);
        QTEST(m.GroupPerRow, "shownGroups");
        QTEST(m.BytesPerGroup, "shownBytes");
        QCOMPARE(m.BytesPerRow, m.GroupPerRow * m.BytesPerGroup);
        QVERIFY(m.BytesPerRow <= kMaxBytesPerRow);
        // RowCount is the integer quotient. For example, 1000 / 256 = 3, so the partial fourth row
        // is not counted.
        QCOMPARE(m.RowCount, 1000 / m.BytesPerRow);
    }
};

// Runs without a QApplication, since the metrics need no widget or event loop.
QTEST_APPLESS_MAIN(HexMetricsTest)
#include "HexMetricsTest.moc"
