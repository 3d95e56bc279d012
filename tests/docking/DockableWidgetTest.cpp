// A dockable widget's buttons: folding and unfolding in a vertical area (animated or not),
// detaching into its window and closing, as its window shows them.
#include "DockFixture.h"

#include <QAbstractButton>
#include <QPropertyAnimation>

using namespace octaro;
using namespace octaro::test;

namespace {

// Tells Place where to put the File widget; pHorizontalTop is a top placement in an area switched
// to the horizontal direction first.
enum TPlace { pTop, pBottom, pClient, pFloating, pHorizontalTop };

// One row of the window-button test. A Height of -1 leaves the widget at the size Place gives it.
// An After of -1 means the whole geometry must stay as it was, instead of checking a height.
struct TFoldRow {
    const char* Name;
    TPlace Place;
    int Height; // before the click
    int After;  // after it
    int Events; // OnWindowBtnClick raised
};

// The second row starts collapsed at 24 and expands to 50, the saved size a new widget has before
// anything was folded. A filling widget raises no event at all, while a floating one, or one in a
// horizontal area, only raises it and keeps its size.
const TFoldRow kFoldRows[] = {
    {"top-25-collapses-to-24", pTop, 25, 24, 1},
    {"top-24-expands-to-the-first-saved-50", pTop, 24, 50, 1},
    {"bottom-200-collapses", pBottom, 200, 24, 1},
    {"filling-widget-does-nothing-at-all", pClient, -1, -1, 0},
    {"floating-widget-only-raises-the-event", pFloating, -1, -1, 1},
    {"horizontal-area-only-raises-the-event", pHorizontalTop, 100, 100, 1},
};

// The File widget placed as the row says, with Find filling the rest of a docked area.
TvgDockableWidget* Place(TDockFixture& fixture, TPlace place) {
    // Every docked placement uses the fixture's Left area. The direction is switched before File
    // is added, so File docks into a horizontal area from the start.
    TvgDockArea* area = fixture.Left;
    if (place == pHorizontalTop) area->SetAreaDirection(adHorizontal);
    TvgDockableWidget* file = fixture.Widget("ID_FILE");
    switch (place) {
    case pTop:
    case pHorizontalTop:
        fixture.Add(area, "ID_FILE", vaTop);
        break;
    case pBottom:
        fixture.Add(area, "ID_FILE", vaBottom);
        break;
    case pClient:
        fixture.Add(area, "ID_FILE", vaClient);
        break;
    case pFloating:
        // A floating File is shown in its own window and is never added to the area.
        fixture.Window("ID_FILE")->show();
        break;
    }
    // Find fills the rest of the area for the top, bottom and horizontal placements; when File
    // fills the area itself, or floats, nothing else is added.
    if (place != pFloating && place != pClient) fixture.Add(area, "ID_FIND", vaClient);
    return file;
}

// Finds a title-bar button by object name; findChild returns nullptr when no child has that name,
// which callers check or rely on not happening.
QAbstractButton* Button(TvgDockableWidget* widget, const char* name) {
    return widget->findChild<QAbstractButton*>(name);
}

} // namespace

class DockableWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void titleBarButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("close") << "closebtn"
                               << "close widget";
        QTest::newRow("detach") << "dockbtn"
                                << "detach widget";
        QTest::newRow("minimize") << "winbtn"
                                  << "minimize widget";
    }
    void titleBarButtons() {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        TvgDockableWidget widget;
        widget.SetText("Find / Replace");
        widget.resize(240, 300);
        widget.show();
        // Geometries are only read once the window is exposed on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QAbstractButton* button = Button(&widget, qPrintable(name));
        QVERIFY(button);
        QCOMPARE(button->statusTip(), hint);
        // Each button is a 23 × 23 square inside the 23-high toolbar, which spans the widget's
        // full 240 width.
        QCOMPARE(button->size(), QSize(23, 23));
        const QRect bar = widget.findChild<QWidget*>("toolbar")->geometry();
        QCOMPARE(bar, QRect(0, 0, 240, 23));
        QVERIFY(bar.contains(button->geometry()));
        auto* caption = widget.findChild<QLabel*>("maincaption");
        QCOMPARE(caption->text(), QString("Find / Replace"));
        QCOMPARE(caption->x(), 10);
    }

    void buttonsAreOrderedFromTheRight() {
        TvgDockableWidget widget;
        widget.resize(240, 100);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // QRect::right is x + width - 1, so the close button ends on the last column of the
        // 240-wide widget. Each next button sits one 23-px button further left.
        QCOMPARE(Button(&widget, "closebtn")->geometry().right(), 239);
        QCOMPARE(Button(&widget, "dockbtn")->geometry().right(), 239 - 23);
        QCOMPARE(Button(&widget, "winbtn")->geometry().right(), 239 - 46);
    }

    void heightNeverGoesBelowTheTitleBarAndALine() {
        TvgDockableWidget widget;
        // A new widget's saved size is 50 × 50 before anything was folded.
        QCOMPARE(widget.SavedSize(), QSizeF(50, 50));
        widget.SetHeight(3);
        // 24 is the 23-px title bar plus one line, the least height SetHeight keeps.
        QCOMPARE(widget.height(), 24);
        widget.SetContent(new QLabel("content"));
        widget.SetHeight(200);
        // The content frame starts 4 px in and below those 24 px, and its height of 176 is what
        // remains of the 200.
        QCOMPARE(widget.ContentFrame()->geometry(), QRect(4, 24, 42, 176));
    }

    void windowButtonFoldsAndUnfolds_data() {
        QTest::addColumn<int>("row");
        // Rows are passed by index, so each data row points at one whole entry of kFoldRows.
        for (int i = 0; i < int(std::size(kFoldRows)); ++i)
            QTest::newRow(kFoldRows[i].Name) << i;
    }
    void windowButtonFoldsAndUnfolds() {
        QFETCH(int, row);
        const TFoldRow& r = kFoldRows[row];
        TDockFixture fixture;
        TvgDockableWidget* file = Place(fixture, r.Place);
        // Rows with Height -1 keep the height the placement gave.
        if (r.Height > 0) file->SetHeight(r.Height);
        const QRect before = file->geometry();
        // The spy is attached after placing and sizing, so only the click's events are counted.
        QSignalSpy events(file, &TvgDockableWidget::OnWindowBtnClick);
        // action
        QTest::mouseClick(Button(file, "winbtn"), Qt::LeftButton);
        // check
        QCOMPARE(events.count(), r.Events);
        // The signal's first argument is the widget whose button was clicked.
        if (r.Events) QCOMPARE(events.at(0).at(0).value<QObject*>(), file);
        if (r.After < 0)
            QCOMPARE(file->geometry(), before);
        else
            QCOMPARE(file->height(), r.After);
    }

    void collapseThenExpandGivesTheHeightBack() {
        TDockFixture fixture;
        TvgDockableWidget* file = Place(fixture, pTop);
        file->SetHeight(200);
        file->WindowClick();
        QCOMPARE(file->height(), 24);
        // Collapsing stores the height it had, 200, together with the area's width, 210, so the
        // next click can restore it.
        QCOMPARE(file->SavedSize(), QSizeF(210, 200));
        // The splitter under a top widget moves with the widget's bottom edge.
        QCOMPARE(fixture.Left->Splitters().front()->y(), 24);
        file->WindowClick();
        QCOMPARE(file->height(), 200);
        QCOMPARE(fixture.Left->Splitters().front()->y(), 200);
        // Find starts 6 px under File's 200, which is the splitter's thickness, and its height of
        // 274 makes the area 480 tall.
        QCOMPARE(fixture.Widget("ID_FIND")->geometry(), QRect(0, 206, 210, 274));
    }

    // The animation is driven to chosen instants: the splitter follows the edge at every step.
    void animatedCollapseMovesTheSplitterWithIt() {
        TDockFixture fixture;
        TvgDockableWidget* file = Place(fixture, pBottom);
        file->SetAnimated(true);
        file->SetHeight(224);
        // The bottom widget fills the area's lower 224 px: 256 + 224 = 480.
        QCOMPARE(file->y(), 256);
        file->WindowClick();
        QPropertyAnimation* anim = file->Anim();
        // setCurrentTime steps the 500 ms animation to chosen times instead of waiting for it.
        QCOMPARE(anim->state(), QAbstractAnimation::Running);
        QCOMPARE(anim->duration(), 500);
        QCOMPARE(file->height(), 224); // nothing happens before the first step
        anim->setCurrentTime(250);
        // At 250 ms, halfway through the run, the height is halfway from 224 to 24.
        QCOMPARE(file->height(), 124);
        // 356 + 124 = 480, so the widget's bottom edge stays where it was.
        QCOMPARE(file->y(), 356); // a bottom widget folds towards the bottom
        TvgSplitter* splitter = fixture.Left->Splitters().front();
        // The 6-px splitter sits directly above the widget's top.
        QCOMPARE(splitter->y() + 6, file->y());
        anim->setCurrentTime(500);
        QCOMPARE(anim->state(), QAbstractAnimation::Stopped);
        QCOMPARE(file->height(), 24);
        splitter = fixture.Left->Splitters().front();
        // At the end 456 + 24 = 480, and Find, ending at the splitter, keeps 450.
        QCOMPARE(splitter->y() + 6, 456);
        QCOMPARE(fixture.Widget("ID_FIND")->height(), 450);
        // and back from the collapsed height
        file->WindowClick();
        // Stepping to 500 ms again runs the expand to its end, back to the 224 saved at the
        // collapse.
        anim->setCurrentTime(500);
        QCOMPARE(file->height(), 224);
    }

    void detachShowsTheWindowWithTheWidgetFillingIt() {
        TDockFixture fixture;
        TvgDockableWidget* file = Place(fixture, pTop);
        TTemplateWidgetForm* window = fixture.Window("ID_FILE");
        // The window already exists before the click but stays hidden while the widget is docked.
        QVERIFY(!window->isVisible());
        QSignalSpy undocked(file, &TvgDockableWidget::OnUndock);
        // action
        QTest::mouseClick(Button(file, "dockbtn"), Qt::LeftButton);
        // check
        QCOMPARE(undocked.count(), 1);
        QVERIFY(window->isVisible());
        // Detaching moves the widget into the window's root, sets it to fill, and clears its dock
        // area. Left then lists only Find, as id and alignment.
        QCOMPARE(file->parentWidget(), window->Root());
        QCOMPARE(file->Align(), vaClient);
        QCOMPARE(file->geometry(), QRect(QPoint(0, 0), window->size()));
        QCOMPARE(file->DockArea(), nullptr);
        QCOMPARE(TDockFixture::Docked(fixture.Left), "ID_FIND:vaClient");
    }

    void closeHidesTheWindowAndShowingItAgainShowsTheWidgetFilling() {
        TDockFixture fixture;
        TvgDockableWidget* file = Place(fixture, pTop);
        TTemplateWidgetForm* window = fixture.Window("ID_FILE");
        QSignalSpy closed(file, &TvgDockableWidget::OnClose);
        QTest::mouseClick(Button(file, "closebtn"), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).value<QObject*>(), file);
        // Closing hides the window and also takes the widget out of the Left area.
        QVERIFY(!window->isVisible());
        QVERIFY(!fixture.Left->HasWidget("ID_FILE"));
        // the widget's command shows the window again
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(file->isVisible());
        QCOMPARE(file->geometry(), QRect(QPoint(0, 0), window->size()));
        // The frame keeps the same 4-px left inset and 24-px top as in the docked layout.
        QCOMPARE(file->ContentFrame()->geometry(), QRect(4, 24, 232, 256));
        window->resize(300, 400);
        // The filling widget follows a later resize of its window.
        QCOMPARE(file->geometry(), QRect(0, 0, 300, 400));
    }

    void turningDockingOffUndocks() {
        TDockFixture fixture;
        TvgDockableWidget* file = Place(fixture, pTop);
        // Turning docking off for a docked widget shows its window and removes the widget from the
        // area.
        file->SetCanBeDocked(false);
        QVERIFY(fixture.Window("ID_FILE")->isVisible());
        QVERIFY(!fixture.Left->HasWidget("ID_FILE"));
        // a floating widget turned off stays where it is
        TvgDockableWidget* edit = fixture.Widget("ID_EDIT");
        edit->SetCanBeDocked(false);
        // ID_EDIT was never docked or shown, so turning docking off leaves its window hidden.
        QVERIFY(!fixture.Window("ID_EDIT")->isVisible());
    }
};

QTEST_MAIN(DockableWidgetTest)
#include "DockableWidgetTest.moc"
