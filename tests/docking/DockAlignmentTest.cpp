// The alignment rule the docker and every other control use to place their children, and the
// texts of points and rectangles in a stream.
#include "vgAlignment.h"
#include "vgPosition.h"

#include <QtTest>

using namespace octaro;

namespace {

// Before is the input in child order; After lists the expected geometry for each item at the same
// index.
struct TAlignRow {
    const char* Name;
    std::vector<TAlignItem> Before; // child order
    std::vector<QRect> After;
};

// Every row is placed inside this 200 by 400 area.
const QRect kClient(0, 0, 200, 400);

// Tops are ordered by Y: the item at y 300 lands below the 80-high item at y 0, at 80. Bottoms
// stack upward from the lowest bottom edge: 400, then 307, then 160. Padding is left, top, right,
// bottom: a top item of height 50 with padding 2,4,6,8 takes 4+50+8=62 rows and width 200-2-6=192;
// a bottom item of height 30 with padding 1,2,3,4 ends the free area at 400-36=364; the client
// padded by 1 gets y 63 and height 364-62-2=300.
const TAlignRow kAlignRows[] = {
    {"tops-stack-by-their-y",
     {{vaTop, {0, 300, 10, 50}}, {vaTop, {0, 0, 10, 80}}},
     {{0, 80, 200, 50}, {0, 0, 200, 80}}},
    // a splitter made after its widget at the widget's Y goes right below it
    {"tie-keeps-child-order",
     {{vaTop, {0, 0, 10, 100}}, {vaTop, {0, 0, 6, 6}}, {vaTop, {0, 106, 10, 50}}},
     {{0, 0, 200, 100}, {0, 100, 200, 6}, {0, 106, 200, 50}}},
    {"bottoms-stack-up-from-the-lowest-edge",
     {{vaBottom, {0, 100, 10, 60}}, {vaBottom, {0, 301, 6, 6}}, {vaBottom, {0, 300, 10, 100}}},
     {{0, 234, 200, 60}, {0, 294, 200, 6}, {0, 300, 200, 100}}},
    {"client-takes-what-tops-and-bottoms-leave",
     {{vaClient, {5, 5, 5, 5}}, {vaTop, {0, 0, 1, 100}}, {vaBottom, {0, 0, 1, 50}}},
     {{0, 100, 200, 250}, {0, 0, 200, 100}, {0, 350, 200, 50}}},
    {"sides-share-the-height-left-over",
     {{vaTop, {0, 0, 1, 40}}, {vaLeft, {0, 0, 30, 1}}, {vaRight, {0, 0, 20, 1}}, {vaClient, {}}},
     {{0, 0, 200, 40}, {0, 40, 30, 360}, {180, 40, 20, 360}, {30, 40, 150, 360}}},
    {"none-keeps-its-place",
     {{vaNone, {7, 8, 9, 10}}, {vaClient, {}}},
     {{7, 8, 9, 10}, {0, 0, 200, 400}}},
    // the work area of the main window: padded dock areas at both sides, splitters inside them
    {"padding-places-the-sides",
     {{vaLeft, {0, 0, 50, 1}, {3, 5, 0, 5}},
      {vaLeft, {0, 0, 6, 1}},
      {vaClient, {}},
      {vaRight, {0, 0, 40, 1}, {0, 5, 3, 5}},
      {vaRight, {0, 0, 6, 1}}},
     {{3, 5, 50, 390}, {53, 0, 6, 400}, {59, 0, 92, 400}, {157, 5, 40, 390}, {151, 0, 6, 400}}},
    {"padding-around-top-bottom-and-client",
     {{vaTop, {0, 0, 1, 50}, {2, 4, 6, 8}},
      {vaBottom, {0, 0, 1, 30}, {1, 2, 3, 4}},
      {vaClient, {}, {1, 1, 1, 1}}},
     {{2, 4, 192, 50}, {1, 366, 196, 30}, {1, 63, 198, 300}}},
    {"overfull-leaves-the-client-empty",
     {{vaTop, {0, 0, 1, 300}}, {vaBottom, {0, 0, 1, 300}}, {vaClient, {}}},
     {{0, 0, 200, 300}, {0, 100, 200, 300}, {0, 300, 200, 0}}},
};

} // namespace

class DockAlignmentTest : public QObject {
    Q_OBJECT

private slots:
    void alignItems_data() {
        QTest::addColumn<int>("row");
        // Rows are passed by index, so the table stays plain data.
        for (int i = 0; i < int(std::size(kAlignRows)); ++i)
            QTest::newRow(kAlignRows[i].Name) << i;
    }
    void alignItems() {
        QFETCH(int, row);
        std::vector<TAlignItem> items = kAlignRows[row].Before;
        // AlignItems rewrites each Geometry in place; the input order is the child order that
        // decides ties.
        AlignItems(kClient, items);
        for (size_t i = 0; i < items.size(); ++i)
            QCOMPARE(items[i].Geometry, kAlignRows[row].After[i]);
    }

    void numbersText_data() {
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<QString>("text");
        // Whole numbers are written without decimals and fractions with exactly three, rounded:
        // 1.23456 gives 1.235.
        QTest::newRow("whole") << QList<double>{3, 5} << "(3,5)";
        QTest::newRow("fraction-three-decimals") << QList<double>{3.5, 0.125} << "(3.500,0.125)";
        QTest::newRow("fraction-rounded") << QList<double>{1.23456, -2} << "(1.235,-2)";
        QTest::newRow("rect") << QList<double>{3, 5, 0, 5} << "(3,5,0,5)";
    }
    void numbersText() {
        QFETCH(QList<double>, numbers);
        QFETCH(QString, text);
        QCOMPARE(NumbersText({numbers.begin(), numbers.end()}), text);
        // The expected text is parsed back with the same count; only the number of values is
        // checked, not the values.
        const std::optional<std::vector<double>> parsed = ParseNumbers(text, numbers.size());
        QVERIFY(parsed);
        QCOMPARE(parsed->size(), size_t(numbers.size()));
    }

    void parseNumbersRefuses_data() {
        QTest::addColumn<QString>("text");
        // Each text is refused when two numbers are asked for: a wrong count, missing brackets, a
        // non-number, an empty part, or an infinite value.
        QTest::newRow("too-few") << "(3)";
        QTest::newRow("too-many") << "(3,5,7)";
        QTest::newRow("no-brackets") << "3,5";
        QTest::newRow("not-a-number") << "(3,x)";
        QTest::newRow("empty-part") << "(3,)";
        QTest::newRow("infinite") << "(inf,5)";
    }
    void parseNumbersRefuses() {
        QFETCH(QString, text);
        QVERIFY(!ParseNumbers(text, 2));
    }
};

QTEST_MAIN(DockAlignmentTest)
#include "DockAlignmentTest.moc"
