// The frameless window's frame: snapping between monitor halves, and the caption bar's title,
// buttons, double click and drag on a real window.
#include "CaptionBar.h"
#include "WindowSnap.h"

#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace octaro;

namespace {

using TMonitors = QList<QRect>;

// The main window's own close handling may keep it open; the close button must go through it.
class TFrameWindow : public QMainWindow {
public:
    // When true, closeEvent refuses the close and the window stays visible;
    // closeGoesThroughTheWindowsCloseHandling sets it to show that the close button goes through
    // closeEvent rather than hiding the window itself.
    bool KeepOpen = false;

protected:
    // The event is accepted only when KeepOpen is false, so a refused close leaves the window
    // shown and isVisible() stays true.
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!KeepOpen); }
};

// Each test that needs a real window builds its own fixture, so window state such as maximised or
// a snapped geometry never carries over from one test to the next.
struct TFixture {
    TFrameWindow Window;
    TCaptionBar* Bar;

    // The title is set before the bar is attached, and titleFollowsTheWindow expects the label to
    // show it at once, with no later title change.
    TFixture() {
        Window.setWindowFlag(Qt::FramelessWindowHint);
        Window.setWindowTitle("Octaro");
        Bar = new TCaptionBar;
        Window.setMenuWidget(Bar);
        Window.setCentralWidget(new QWidget);
        // 100, 80, 400 x 300 is the normal geometry that doubleClickTogglesMaximized expects back
        // after a restore, and the start for snapCyclesThroughTheScreenHalves.
        Window.setGeometry(100, 80, 400, 300);
        Window.show();
        // Waits until the platform has exposed the window, so later mouse clicks land on a bar
        // that is laid out and visible.
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
    }
    // Looks the button up by object name among all of the bar's descendants; findChild gives null
    // when no child has that name, and the test then fails on its first use.
    QToolButton* Button(const char* name) { return Bar->findChild<QToolButton*>(name); }
    QLabel* TitleLabel() { return Bar->findChild<QLabel*>("LblTitle"); }
};

// Builds the expected left half the way the snap rows expect it: y is 0 and the height is the
// area's bottom coordinate, so an area of (0, 30, 1920, 1050) gives (0, 0, 960, 1080).
QRect LeftHalf(const QRect& area) {
    return QRect(area.left(), 0, area.width() / 2, area.y() + area.height());
}

} // namespace

// Registers the monitor list with the meta-type system, so that QTest::addColumn<TMonitors> and
// QFETCH can carry it in data rows.
Q_DECLARE_METATYPE(TMonitors)

class FrameTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the monitors' available areas, the window's geometry and the geometry
    // SnapWindow must return; a half is width / 2 rounded down, so 1365 gives 682, and the second
    // monitor's halves are 1280 / 2 = 640 wide.
    void snap_data() {
        QTest::addColumn<TMonitors>("monitors");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("snapped");
        // one monitor, task bar at the bottom
        const TMonitors one{QRect(0, 0, 1920, 1040)};
        // The window's centre is at 300 + 400 = 700, left of the middle at 960, so it takes the
        // left half (0, 0, 960, 1040).
        QTest::newRow("centre-left-of-middle-goes-left")
            << one << QRect(300, 200, 800, 600) << QRect(0, 0, 960, 1040);
        QTest::newRow("centre-right-of-middle-goes-right")
            << one << QRect(700, 100, 800, 600) << QRect(960, 0, 960, 1040);
        QTest::newRow("left-edge-goes-right")
            << one << QRect(0, 300, 500, 400) << QRect(960, 0, 960, 1040);
        QTest::newRow("right-half-wraps-to-the-left-half")
            << one << QRect(960, 0, 960, 1040) << QRect(0, 0, 960, 1040);
        QTest::newRow("odd-width-middle-rounds-down")
            << TMonitors{QRect(0, 0, 1365, 728)} << QRect(682, 10, 300, 300)
            << QRect(0, 0, 682, 728);
        QTest::newRow("task-bar-on-top-height-is-the-bottom-coordinate")
            << TMonitors{QRect(0, 30, 1920, 1050)} << QRect(100, 100, 400, 300)
            << QRect(0, 0, 960, 1080);
        // two monitors side by side, the second one smaller
        const TMonitors two{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 984)};
        // A window already on the right half of the first monitor moves on to the left half of the
        // next monitor in the list, which is (1920, 0, 640, 984).
        QTest::newRow("right-half-of-first-goes-to-left-half-of-second")
            << two << QRect(960, 0, 960, 1040) << QRect(1920, 0, 640, 984);
        QTest::newRow("right-half-of-second-wraps-to-first")
            << two << QRect(2560, 0, 640, 984) << QRect(0, 0, 960, 1040);
        QTest::newRow("left-edge-of-second-goes-right")
            << two << QRect(1920, 50, 300, 300) << QRect(2560, 0, 640, 984);
        QTest::newRow("on-second-left-of-its-middle")
            << two << QRect(2000, 100, 400, 300) << QRect(1920, 0, 640, 984);
        QTest::newRow("on-second-right-of-its-middle")
            << two << QRect(2400, 100, 400, 300) << QRect(2560, 0, 640, 984);
        QTest::newRow("straddling-goes-by-the-larger-overlap")
            << two << QRect(1800, 100, 600, 300) << QRect(1920, 0, 640, 984);
        QTest::newRow("off-screen-goes-to-the-nearest")
            << two << QRect(4000, 100, 200, 200) << QRect(2560, 0, 640, 984);
        // The next monitor is chosen by its order in the list, not by its place on the desktop, so
        // here it lies at x = -1280 and the left half starts there.
        QTest::newRow("next-monitor-in-order-even-when-left")
            << TMonitors{QRect(0, 0, 1920, 1040), QRect(-1280, 0, 1280, 1024)}
            << QRect(960, 0, 960, 1040) << QRect(-1280, 0, 640, 1024);
        // With no monitor at all, SnapWindow gives back the window's own geometry unchanged.
        QTest::newRow("no-monitor-leaves-the-window")
            << TMonitors{} << QRect(5, 6, 70, 80) << QRect(5, 6, 70, 80);
    }
    // SnapWindow is a pure function of the window and the monitor list, so this data-driven test
    // needs no window on screen.
    void snap() {
        QFETCH(TMonitors, monitors);
        QFETCH(QRect, window);
        QFETCH(QRect, snapped);
        QCOMPARE(SnapWindow(window, monitors), snapped);
    }

    // Changing the window title after the bar exists must reach the bar, both in its label and in
    // Title().
    void titleFollowsTheWindow() {
        TFixture f;
        QCOMPARE(f.TitleLabel()->text(), QString("Octaro"));
        f.Window.setWindowTitle("Octaro - dump.bin");
        QCOMPARE(f.Bar->Title(), QString("Octaro - dump.bin"));
    }

    // AddLeftWidget reparents each widget into the bar and keeps the order of the calls, so the
    // first widget added sits leftmost.
    void leftWidgetsComeBeforeTheTitle() {
        TFixture f;
        auto* file = new QToolButton;
        auto* edit = new QToolButton;
        f.Bar->AddLeftWidget(file);
        f.Bar->AddLeftWidget(edit);
        // The one-pixel resize forces a new layout pass, and processEvents delivers it, so the
        // geometries compared below are the laid-out ones.
        f.Window.resize(f.Window.width() + 1, f.Window.height()); // lay out again
        QCoreApplication::processEvents();
        QCOMPARE(file->parentWidget(), f.Bar);
        QVERIFY(file->geometry().right() < edit->geometry().left());
        QVERIFY(edit->geometry().right() < f.TitleLabel()->geometry().left());
        QVERIFY(f.TitleLabel()->geometry().right() < f.Button("BtnSnap")->geometry().left());
    }

    // A double click on the title label maximises the window, and a second one restores the
    // geometry it had before.
    void doubleClickTogglesMaximized() {
        TFixture f;
        const QPoint centre = f.TitleLabel()->rect().center();
        QTest::mouseDClick(f.TitleLabel(), Qt::LeftButton, {}, centre);
        QVERIFY(f.Window.isMaximized());
        // Until the platform's geometry report is processed, geometry() may still hold the old
        // rectangle.
        QCoreApplication::processEvents(); // the platform reports the new geometry later
        QCOMPARE(f.Window.geometry(), f.Window.screen()->availableGeometry());
        QTest::mouseDClick(f.TitleLabel(), Qt::LeftButton, {}, centre);
        QVERIFY(!f.Window.isMaximized());
        QCoreApplication::processEvents();
        QCOMPARE(f.Window.geometry(), QRect(100, 80, 400, 300));
    }

    // States go into the data rows as ints and come back through Qt::WindowStates; the last column
    // is how many Minimizing signals the click must emit, 1 or 0.
    void buttons_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("minimizing");
        QTest::newRow("maximize") << int(Qt::WindowNoState) << "BtnMaximize"
                                  << int(Qt::WindowMaximized) << 0;
        QTest::newRow("restore") << int(Qt::WindowMaximized) << "BtnMaximize"
                                 << int(Qt::WindowNoState) << 0;
        QTest::newRow("minimize-normal")
            << int(Qt::WindowNoState) << "BtnMinimize" << int(Qt::WindowMinimized) << 1;
        // still flagged maximised, so that restoring brings the maximised window back
        QTest::newRow("minimize-maximized") << int(Qt::WindowMaximized) << "BtnMinimize"
                                            << int(Qt::WindowMinimized | Qt::WindowMaximized) << 1;
        // From full screen, or when the window is already minimised, the minimise button leaves
        // the state as it is and emits nothing.
        QTest::newRow("no-minimize-from-full-screen")
            << int(Qt::WindowFullScreen) << "BtnMinimize" << int(Qt::WindowFullScreen) << 0;
        QTest::newRow("no-minimize-when-minimized")
            << int(Qt::WindowMinimized) << "BtnMinimize" << int(Qt::WindowMinimized) << 0;
        QTest::newRow("snap-restores")
            << int(Qt::WindowMaximized) << "BtnSnap" << int(Qt::WindowNoState) << 0;
    }
    // The spy is attached after setWindowState, so it counts only what the button click emits.
    void buttons() {
        QFETCH(int, before);
        QFETCH(QString, button);
        QFETCH(int, after);
        QFETCH(int, minimizing);
        TFixture f;
        f.Window.setWindowState(Qt::WindowStates(before));
        QSignalSpy spy(f.Bar, &TCaptionBar::Minimizing);
        // toLatin1 gives a temporary byte array whose text lives until the end of this statement,
        // which is long enough for the findChild lookup inside Button.
        QTest::mouseClick(f.Button(button.toLatin1()), Qt::LeftButton);
        QCOMPARE(int(f.Window.windowState()), after);
        QCOMPARE(spy.count(), minimizing);
    }

    // Each click on the snap button moves the window to the next half of its screen's available
    // area, wrapping from the right half back to the left.
    void snapCyclesThroughTheScreenHalves() {
        TFixture f;
        const QRect area = f.Window.screen()->availableGeometry();
        const QRect left = LeftHalf(area);
        const QRect right = left.translated(area.width() / 2, 0);
        // Starting from (100, 80), left of the screen's middle, the first click gives the left
        // half, the second the right half, and the third wraps back to the left.
        for (const QRect& expected : {left, right, left}) {
            QTest::mouseClick(f.Button("BtnSnap"), Qt::LeftButton);
            QCOMPARE(f.Window.geometry(), expected);
        }
    }

    // The close button must send a close request that the window can refuse: rejected, the window
    // stays visible; accepted, it hides.
    void closeGoesThroughTheWindowsCloseHandling() {
        TFixture f;
        f.Window.KeepOpen = true;
        QTest::mouseClick(f.Button("BtnClose"), Qt::LeftButton);
        QVERIFY(f.Window.isVisible());
        f.Window.KeepOpen = false;
        QTest::mouseClick(f.Button("BtnClose"), Qt::LeftButton);
        QVERIFY(!f.Window.isVisible());
    }

    // Offscreen there is no window manager to move the window: the bar moves it by hand.
    void draggingTheBarMovesTheWindow() {
        // Offscreen, the bar tracks the press point itself: the window moves by the same offset as
        // the mouse once the move passes the drag distance, and it stops following after the
        // release.
        TFixture f;
        QLabel* title = f.TitleLabel();
        const QPoint start = f.Window.pos();
        const QPoint press = title->rect().center();
        QTest::mousePress(title, Qt::LeftButton, {}, press);
        QTest::mouseMove(title, press + QPoint(1, 1)); // within the drag distance
        QCOMPARE(f.Window.pos(), start);
        QTest::mouseMove(title, press + QPoint(50, 40));
        QCOMPARE(f.Window.pos(), start + QPoint(50, 40));
        QTest::mouseRelease(title, Qt::LeftButton, {}, press + QPoint(50, 40));
        QTest::mouseMove(title, press);
        // After the release the mouse moves back to the press point, and the window stays where
        // the drag left it.
        QCOMPARE(f.Window.pos(), start + QPoint(50, 40));
    }
};

// QTEST_MAIN creates the application object that widgets need and runs every private slot as a
// test.
QTEST_MAIN(FrameTest)
#include "FrameTest.moc"
