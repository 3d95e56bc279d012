// Dock areas: docking by drop into each zone with the size rule, removal and the fill rule,
// splitters, undocking everything, and drags that pass from one area to another.
#include "DockDrag.h"
#include "DockFixture.h"
#include "vgDropTarget.h"

#include <QMimeData>

using namespace octaro;
using namespace octaro::test;

namespace {

// One widget to dock before a test's action: its fixture id and the alignment it is given before
// AddObject.
struct TDocked {
    const char* Id;
    TvgAlign Align;
};

// Points in the 120 x 120 target.
const QPointF kTop(60, 10), kMiddle(60, 60), kBottom(60, 110);
// Target coordinates for horizontal areas, where the left and right columns of the 120 x 120
// target pick the side zones.
const QPointF kLeftColumn(10, 60), kRightColumn(110, 60);

// One drop case. Geometry follows the size rule; for example, in "empty-bottom" Edition's 198 is
// halved to 99 and placed at 480 - 99 = 381.
struct TDropRow {
    const char* Name;
    TAreaDirection Direction;
    // Docked in order before the drop, so earlier entries are the ones already in the docker.
    std::vector<TDocked> Before;
    const char* Dropped;
    // Point is in the drop target's coordinates, and Zone is the alignment the drop must give the
    // widget.
    QPointF Point;
    TvgAlign Zone;
    QRect Geometry; // of the dropped widget in the docker, after the layout
};

// The area is 210 x 480. Windows: File 240 x 280, Edition 208 x 198, Find 240 x 367.
// clang-format off
const TDropRow kDropRows[] = {
    {"empty-middle-fills",
     adVertical, {}, "ID_FILE", kMiddle, vaClient, {0, 0, 210, 480}},
    {"empty-top-takes-half-its-own-height",
     adVertical, {}, "ID_FILE", kTop, vaTop, {0, 0, 210, 140}},
    {"empty-bottom",
     adVertical, {}, "ID_EDIT", kBottom, vaBottom, {0, 381, 210, 99}},
    // half the filling widget's 480
    {"middle-with-a-filling-widget-docks-at-the-bottom",
     adVertical, {{"ID_FIND", vaClient}}, "ID_FILE", kMiddle, vaBottom, {0, 240, 210, 240}},
    {"top-above-a-filling-widget",
     adVertical, {{"ID_FIND", vaClient}}, "ID_FILE", kTop, vaTop, {0, 0, 210, 240}},
    // half the dropped widget's own 198, the largest child; below the first top widget and
    // its splitter
    {"second-top-goes-below-the-first",
     adVertical, {{"ID_FILE", vaTop}}, "ID_EDIT", kTop, vaTop, {0, 146, 210, 99}},
    // a docked widget moved to another zone of its own area: half the filling one's 334
    {"own-widget-moves-to-the-bottom",
     adVertical, {{"ID_FILE", vaTop}, {"ID_FIND", vaClient}}, "ID_FILE", kBottom, vaBottom,
     {0, 313, 210, 167}},
    {"horizontal-left-takes-half-its-own-width",
     adHorizontal, {}, "ID_FILE", kLeftColumn, vaLeft, {0, 0, 120, 480}},
    {"horizontal-right",
     adHorizontal, {}, "ID_FILE", kRightColumn, vaRight, {90, 0, 120, 480}},
    {"horizontal-middle-with-a-filling-widget-docks-left",
     adHorizontal, {{"ID_FIND", vaClient}}, "ID_FILE", kMiddle, vaLeft, {0, 0, 120, 480}},
};
// clang-format on

struct TRemoveRow {
    // The row name shown by QTest, and a widget id that DockAll docks in the order given.
    const char* Name;
    std::vector<TDocked> Before;
    const char* Closed;
    // The expected TDockFixture::Docked string after the close. It is empty when nothing is left
    // docked.
    const char* After;
};

// Each row is docked through AddObject, then one widget's close button is clicked.
const TRemoveRow kRemoveRows[] = {
    // a top widget with its splitter and a filling one: 3 children
    {"closing-the-filling-one-makes-the-top-one-fill",
     {{"ID_FILE", vaTop}, {"ID_FIND", vaClient}},
     "ID_FIND",
     "ID_FILE:vaClient"},
    {"closing-the-top-one-leaves-the-filling-one",
     {{"ID_FILE", vaTop}, {"ID_FIND", vaClient}},
     "ID_FILE",
     "ID_FIND:vaClient"},
    // top and bottom with their splitters: 4 children
    {"top-and-bottom-keep-their-alignment",
     {{"ID_FILE", vaTop}, {"ID_EDIT", vaBottom}},
     "ID_EDIT",
     "ID_FILE:vaTop"},
    {"five-children-keep-their-alignment",
     {{"ID_FILE", vaTop}, {"ID_EDIT", vaBottom}, {"ID_FIND", vaClient}},
     "ID_FIND",
     "ID_FILE:vaTop ID_EDIT:vaBottom"},
    {"the-last-one-leaves-the-area-empty", {{"ID_FILE", vaTop}}, "ID_FILE", ""},
};

// Count is the expected number of splitters. In every row it equals the number of top, bottom,
// left and right widgets, so a filling widget adds none.
struct TSplitterRow {
    const char* Name;
    TAreaDirection Direction;
    std::vector<TDocked> Docked;
    int Count;
    // Defaults to the fixture's 210 x 480 area. The horizontal row uses 480 x 210 so that the
    // widths sit side by side.
    QSize Area = {210, 480};
};

const TSplitterRow kSplitterRows[] = {
    {"one-top", adVertical, {{"ID_FILE", vaTop}}, 1},
    {"filling-one-has-none", adVertical, {{"ID_FIND", vaClient}}, 0},
    {"top-client-bottom",
     adVertical,
     {{"ID_FILE", vaTop}, {"ID_FIND", vaClient}, {"ID_EDIT", vaBottom}},
     2},
    {"two-tops", adVertical, {{"ID_FILE", vaTop}, {"ID_EDIT", vaTop}}, 2},
    {"two-bottoms", adVertical, {{"ID_FILE", vaBottom}, {"ID_EDIT", vaBottom}}, 2},
    // wide enough for both halves of the widgets' own widths
    {"horizontal-left-and-right",
     adHorizontal,
     {{"ID_FILE", vaLeft}, {"ID_EDIT", vaRight}, {"ID_FIND", vaClient}},
     2,
     {480, 210}},
};

// Docks through fixture.Add in vector order, which fixes both the docker order and which widget of
// a zone came first.
void DockAll(TDockFixture& fixture, TvgDockArea* area, const std::vector<TDocked>& docked) {
    for (const TDocked& item : docked)
        fixture.Add(area, item.Id, item.Align);
}

// Registers one int column that indexes a table, so the rows can hold vectors and points that
// QTest could not stream. Each row is named after its Name field.
template <class Row>
void AddRows(const Row& rows) {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(rows)); ++i)
        QTest::newRow(rows[i].Name) << i;
}

// Each splitter lies against its widget on the side towards the centre, across the docker.
void CheckSplitterPlaces(const TvgDockArea& area) {
    // A splitter that has no Control fails QVERIFY, which returns from this helper at once.
    for (TvgSplitter* splitter : area.Splitters()) {
        const TvgControl* widget = splitter->Control();
        QVERIFY(widget);
        // One pixel more than the title bar height: 24, which is the height the splitter drag test
        // reaches at its lower limit.
        QCOMPARE(splitter->MinSize(), TvgDockableWidget::TitleBarHeight + 1);
        QCOMPARE(splitter->Align(), widget->Align());
        const QRect s = splitter->geometry();
        const QRect w = widget->geometry();
        // Every splitter is 6 pixels thick and spans the full width or height of its widget.
        switch (widget->Align()) {
        case vaTop:
            QCOMPARE(s, QRect(w.x(), w.y() + w.height(), w.width(), 6));
            break;
        case vaBottom:
            QCOMPARE(s, QRect(w.x(), w.y() - 6, w.width(), 6));
            break;
        case vaLeft:
            QCOMPARE(s, QRect(w.x() + w.width(), w.y(), 6, w.height()));
            break;
        case vaRight:
            QCOMPARE(s, QRect(w.x() - 6, w.y(), 6, w.height()));
            break;
        // A filling or unaligned widget must own no splitter.
        default:
            QFAIL("a splitter for a widget that is not on a side");
        }
    }
}

// Delivers a drag event the way a window would, without the platform's drag loop.
bool Deliver(TvgDockArea* area, QEvent* event) {
    // The cast makes the call go through QObject's public virtual event(). The area's own override
    // still runs, and no event loop or drag loop is involved.
    static_cast<QObject*>(area)->event(event);
    // The result depends only on whether the area's handler accepted or ignored the event.
    return event->isAccepted();
}

} // namespace

class DockAreaTest : public QObject {
    Q_OBJECT

private slots:
    void dropDocksIntoTheZone_data() { AddRows(kDropRows); }
    void dropDocksIntoTheZone() {
        QFETCH(int, row);
        const TDropRow& r = kDropRows[row];
        TDockFixture fixture;
        fixture.Left->SetAreaDirection(r.Direction);
        DockAll(fixture, fixture.Left, r.Before);
        TvgDockableWidget* widget = fixture.Widget(r.Dropped);
        // The spy is created after the docking of Before, so only the drop's own emission is
        // counted.
        QSignalSpy docked(fixture.Left, &TvgDockArea::OnDockWidget);
        // action
        QVERIFY(fixture.Left->Drop(widget->TitleBar(), r.Point));
        // check
        QCOMPARE(widget->parentWidget(), fixture.Left->Docker());
        // For a middle drop with a filling widget already docked, the zone becomes a side zone and
        // not vaClient.
        QCOMPARE(widget->Align(), r.Zone);
        QCOMPARE(widget->geometry(), r.Geometry);
        QCOMPARE(widget->DockArea(), fixture.Left);
        QCOMPARE(docked.count(), 1);
        // Argument 1 of the signal is the docked widget; argument 0 is the area.
        QCOMPARE(docked.at(0).at(1).value<TvgDockableWidget*>(), widget);
        // The fixture's OnDockWidget handler hides the window the widget came from.
        QVERIFY(!fixture.Window(r.Dropped)->isVisible());
        // The drop leaves no widget marked as being dragged.
        QCOMPARE(fixture.Left->Dragged(), nullptr);
        CheckSplitterPlaces(*fixture.Left);
    }

    void dropRefusesWhatIsNoDockableWidget() {
        TDockFixture fixture;
        QLabel stranger;
        // A plain QLabel is refused by both DragOver and Drop, and nothing gets docked.
        QVERIFY(!fixture.Left->DragOver(&stranger, kTop));
        QVERIFY(!fixture.Left->Drop(&stranger, kTop));
        QCOMPARE(fixture.Left->DockedWidgets().size(), 0);
        TvgDockableWidget* fixed = fixture.Widget("ID_FILE");
        // A dockable widget that is flagged as not dockable is refused as well, and it stays
        // inside its window's root.
        fixed->SetCanBeDocked(false);
        QVERIFY(!fixture.Left->Drop(fixed, kTop));
        QCOMPARE(fixed->parentWidget(), fixture.Window("ID_FILE")->Root());
    }

    void addObjectDocksWithTheWidgetsAlignment() {
        TDockFixture fixture;
        QSignalSpy docked(fixture.Left, &TvgDockArea::OnDockWidget);
        fixture.Add(fixture.Left, "ID_FILE", vaTop);
        fixture.Add(fixture.Left, "ID_FIND", vaClient);
        fixture.Add(fixture.Left, "ID_EDIT", vaBottom);
        // A null item is skipped: it adds no widget and emits no OnDockWidget, so the count stays
        // at 3.
        fixture.Left->AddObject(nullptr); // a skipped item adds nothing
        QCOMPARE(TDockFixture::Docked(fixture.Left),
                 "ID_FILE:vaTop ID_FIND:vaClient ID_EDIT:vaBottom");
        QCOMPARE(docked.count(), 3);
        // File 280/2; Edition: half the filling Find's 334
        QCOMPARE(fixture.Widget("ID_FILE")->geometry(), QRect(0, 0, 210, 140));
        // Edition takes half of Find's 334, which is 167, placed at 480 - 167 = 313.
        QCOMPARE(fixture.Widget("ID_EDIT")->geometry(), QRect(0, 313, 210, 167));
        // Find shrinks to what is left between the two splitters: 313 - 6 - 146 = 161.
        QCOMPARE(fixture.Widget("ID_FIND")->geometry(), QRect(0, 146, 210, 161));
    }

    void removalKeepsOrDropsAlignments_data() { AddRows(kRemoveRows); }
    void removalKeepsOrDropsAlignments() {
        QFETCH(int, row);
        const TRemoveRow& r = kRemoveRows[row];
        TDockFixture fixture;
        DockAll(fixture, fixture.Left, r.Before);
        TvgDockableWidget* closed = fixture.Widget(r.Closed);
        // action
        closed->CloseClick();
        // check
        QCOMPARE(TDockFixture::Docked(fixture.Left), QString(r.After));
        QCOMPARE(closed->DockArea(), nullptr);
        QCOMPARE(closed->parentWidget(), fixture.Window(r.Closed)->Root());
        QVERIFY(!fixture.Window(r.Closed)->isVisible());
        // HasWidget goes by id, so the closed widget is no longer found.
        QVERIFY(!fixture.Left->HasWidget(r.Closed));
        // what is left is laid out again: a widget left alone fills the docker
        const QList<TvgDockableWidget*> left = fixture.Left->DockedWidgets();
        // Only a single filling survivor is checked against the docker. The last row leaves no
        // widget at all.
        if (left.size() == 1 && left[0]->Align() == vaClient)
            QCOMPARE(left[0]->geometry(), fixture.Left->Docker()->rect());
        CheckSplitterPlaces(*fixture.Left);
    }

    void splittersSitBetweenWidgetAndCentre_data() { AddRows(kSplitterRows); }
    void splittersSitBetweenWidgetAndCentre() {
        QFETCH(int, row);
        const TSplitterRow& r = kSplitterRows[row];
        TDockFixture fixture;
        fixture.Left->SetAreaDirection(r.Direction);
        // The area is resized and realigned before docking, so the halves of the widgets' sizes
        // are taken against the row's area.
        fixture.Left->resize(r.Area);
        fixture.Left->Realign();
        DockAll(fixture, fixture.Left, r.Docked);
        QCOMPARE(int(fixture.Left->Splitters().size()), r.Count);
        CheckSplitterPlaces(*fixture.Left);
        // nothing overlaps: every aligned child has its own band
        QList<QRect> bands;
        // Each TvgControl child of the docker must not intersect any child seen before it.
        for (QObject* child : fixture.Left->Docker()->children())
            if (auto* control = qobject_cast<TvgControl*>(child)) {
                for (const QRect& band : bands)
                    QVERIFY2(!band.intersects(control->geometry()),
                             qPrintable(TDockFixture::Docked(fixture.Left)));
                bands << control->geometry();
            }
    }

    void draggingASplitterResizesItsWidget() {
        TDockFixture fixture;
        TvgDockableWidget* file = fixture.Add(fixture.Left, "ID_FILE", vaTop); // 140 high
        fixture.Add(fixture.Left, "ID_FIND", vaClient);
        TvgSplitter* splitter = fixture.Left->Splitters().front();
        // The grip is fixed in global coordinates at press time, so every offset is measured from
        // the press even though the splitter moves.
        const QPoint grip = splitter->mapToGlobal(QPoint(3, 3));
        auto dragTo = [&](int offset) {
            QTest::mouseMove(splitter, splitter->mapFromGlobal(grip + QPoint(0, offset)));
        };
        QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(3, 3));
        dragTo(30);
        // 140 + 30, and the splitter follows directly below the widget.
        QCOMPARE(file->height(), 170);
        QCOMPARE(splitter->y(), 170);
        dragTo(-500); // never below the title bar and one line
        // The drag is clamped to the splitter's MinSize of 24.
        QCOMPARE(file->height(), 24);
        dragTo(1000); // the filling widget keeps a title bar and a line of its 334
        // The limit here is 480 - 24 - 6 = 450, which leaves Find 24 high at 456.
        QCOMPARE(file->height(), 450);
        QCOMPARE(fixture.Widget("ID_FIND")->geometry(), QRect(0, 456, 210, 24));
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, splitter->mapFromGlobal(grip));
    }

    void hasWidgetIsExactAndCurrent() {
        TDockFixture fixture;
        fixture.Add(fixture.Left, "ID_FILE", vaTop);
        QVERIFY(fixture.Left->HasWidget("ID_FILE"));
        QVERIFY(!fixture.Left->HasWidget("id_file"));
        QVERIFY(!fixture.Left->HasWidget("ID_FIND"));
        QVERIFY(!fixture.Right->HasWidget("ID_FILE"));
        fixture.Widget("ID_FILE")->CloseClick();
        QVERIFY(!fixture.Left->HasWidget("ID_FILE"));
    }

    void undockAllHandsWidgetsToTheirCloseHandlersLastFirst() {
        TDockFixture fixture;
        DockAll(fixture, fixture.Left,
                {{"ID_FILE", vaTop}, {"ID_FIND", vaClient}, {"ID_EDIT", vaBottom}});
        QStringList order;
        // The lambda captures id by value, because the loop variable ends with the loop. It
        // captures order by reference so that it can collect the calls.
        for (const char* id : {"ID_FILE", "ID_FIND", "ID_EDIT"})
            QObject::connect(fixture.Widget(id), &TvgDockableWidget::OnClose, &fixture.Main,
                             [&, id](QObject* sender) {
                                 // Each OnClose names the area as sender.
                                 QCOMPARE(sender, fixture.Left);
                                 order << id;
                             });
        // action
        fixture.Left->UndockAll();
        // check
        QCOMPARE(order, QStringList({"ID_EDIT", "ID_FIND", "ID_FILE"}));
        // No widgets and no splitters remain after UndockAll.
        QCOMPARE(fixture.Left->DockedWidgets().size(), 0);
        QCOMPARE(fixture.Left->Splitters().size(), size_t(0));
        for (const char* id : {"ID_FILE", "ID_FIND", "ID_EDIT"}) {
            QCOMPARE(fixture.Widget(id)->parentWidget(), fixture.Window(id)->Root());
            QVERIFY(!fixture.Window(id)->isVisible());
            // The widget still points at Left; the next test shows that a later close must not
            // touch Left.
            QCOMPARE(fixture.Widget(id)->DockArea(), fixture.Left); // until close or detach
        }
    }

    // The area an UndockAll left behind is not the widget's any more: closing the widget from
    // its window must not upset what was docked there since.
    void closingAfterUndockAllLeavesTheAreaAlone() {
        TDockFixture fixture;
        fixture.Add(fixture.Left, "ID_EDIT", vaBottom);
        fixture.Left->UndockAll();
        DockAll(fixture, fixture.Left, {{"ID_FILE", vaTop}, {"ID_FIND", vaClient}});
        TvgDockableWidget* edit = fixture.Widget("ID_EDIT");
        // The window is shown so that the widget is floating when it is clicked.
        fixture.Window("ID_EDIT")->show();
        QSignalSpy clicks(edit, &TvgDockableWidget::OnWindowBtnClick);
        edit->WindowClick(); // floating: no folding, but the event
        QCOMPARE(clicks.count(), 1);
        // Although the widget's DockArea still names Left, closing it must leave File, Find and
        // their single splitter in place.
        edit->CloseClick();
        QCOMPARE(TDockFixture::Docked(fixture.Left), "ID_FILE:vaTop ID_FIND:vaClient");
        QCOMPARE(fixture.Left->Splitters().size(), size_t(1));
        QVERIFY(!fixture.Window("ID_EDIT")->isVisible());
        QCOMPARE(edit->DockArea(), nullptr);
    }

    void dragOverAnotherAreaClearsTheAlignmentAtOnce() {
        TDockFixture fixture;
        TvgDockableWidget* file = fixture.Add(fixture.Left, "ID_FILE", vaTop);
        fixture.Add(fixture.Left, "ID_FIND", vaClient);
        // action: over the right area's target, no drop yet
        QVERIFY(fixture.Right->DragOver(file->TitleBar(), kBottom));
        // check
        QCOMPARE(file->Align(), vaNone);
        // Hovering only clears the alignment: the widget stays in Left's docker until the drop.
        QCOMPARE(file->parentWidget(), fixture.Left->Docker());
        QCOMPARE(fixture.Right->Zone(), vaBottom);
        QCOMPARE(fixture.Right->Target()->Text(), QString("anchor to the bottom"));
        // the drop moves it over and leaves nothing of it behind
        QVERIFY(fixture.Right->Drop(file->TitleBar(), kTop));
        QCOMPARE(TDockFixture::Docked(fixture.Right), "ID_FILE:vaTop");
        QCOMPARE(TDockFixture::Docked(fixture.Left), "ID_FIND:vaClient");
        QCOMPARE(fixture.Left->Splitters().size(), size_t(0));
        // Find is left alone in Left with no splitter, so it fills Left's whole docker.
        QCOMPARE(fixture.Widget("ID_FIND")->geometry(), fixture.Left->Docker()->rect());
        CheckSplitterPlaces(*fixture.Right);
    }

    void aDragEndingNowherePutsTheAlignmentBack() {
        TDockFixture fixture;
        TvgDockableWidget* file = fixture.Add(fixture.Left, "ID_FILE", vaTop);
        fixture.Add(fixture.Left, "ID_FIND", vaClient);
        TDockDragSession session(*file);
        fixture.Right->DragOver(file->TitleBar(), kTop);
        // The alignment is cleared as soon as the widget is dragged over another area.
        QCOMPARE(file->Align(), vaNone);
        // action
        session.End(Qt::IgnoreAction);
        // check
        QCOMPARE(TDockFixture::Docked(fixture.Left), "ID_FILE:vaTop ID_FIND:vaClient");
        // The restored alignment is laid out again with its 280 / 2 = 140 height.
        QCOMPARE(file->geometry(), QRect(0, 0, 210, 140));
    }

    void dragOverItsOwnAreaOutsideTheCellsKeepsItsAlignment() {
        TDockFixture fixture;
        TvgDockableWidget* file = fixture.Add(fixture.Left, "ID_FILE", vaBottom);
        // the last sliver of the target is in no cell
        QVERIFY(fixture.Left->DragOver(file, QPointF(60, 119.9995)));
        QCOMPARE(fixture.Left->Zone(), vaBottom);
        QCOMPARE(file->Align(), vaBottom);
    }

    void targetComesForwardWhileDraggedOver() {
        TDockFixture fixture;
        TvgDockArea* area = fixture.Left;
        fixture.Add(area, "ID_FIND", vaClient);
        TvgDropTarget* target = area->Target();
        // Centred in 210 x 480: (210 - 120) / 2 = 45 and (480 - 120) / 2 = 180.
        QCOMPARE(target->geometry(), QRect(45, 180, 120, 120)); // centred
        // As the first child, the target is stacked below the docker and its siblings.
        QCOMPARE(area->children().indexOf(target), 0);          // behind the docker
        area->DragOver(fixture.Widget("ID_FILE"), kTop);
        // While dragged over, the target becomes the last child, which puts it in front.
        QCOMPARE(area->children().last(), target);
        QCOMPARE(target->RotationAngle(), -180.0);
        QCOMPARE(target->Text(), QString("anchor to the top"));
        area->HideTarget();
        QCOMPARE(area->children().indexOf(target), 0);
        QCOMPARE(target->RotationAngle(), 0.0);
        QCOMPARE(target->Text(), QString());
        // a resized area centres it again
        area->SetHeight(300);
        // The target is centred again for the new height: (300 - 120) / 2 = 90, and x stays at 45.
        QCOMPARE(target->pos(), QPoint(45, 90));
    }

    void platformDragEventsDriveTheSteps() {
        TDockFixture fixture;
        TvgDockArea* area = fixture.Left;
        TvgDockableWidget* file = fixture.Widget("ID_FILE");
        // The target's position plus kTop gives (45, 180) + (60, 10) = (105, 190) in area
        // coordinates.
        const QPointF overTop = area->Target()->pos() + kTop;
        TDockDragData data(*file);
        // The drag enter alone already clears the alignment and shows the zone text.
        QDragEnterEvent enter(overTop.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, {});
        QVERIFY(Deliver(area, &enter));
        QCOMPARE(file->Align(), vaNone);
        QCOMPARE(area->Target()->Text(), QString("anchor to the top"));
        QDragMoveEvent move(overTop.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, {});
        QVERIFY(Deliver(area, &move));
        QDropEvent drop(overTop, Qt::MoveAction, &data, Qt::LeftButton, {});
        QVERIFY(Deliver(area, &drop));
        QCOMPARE(TDockFixture::Docked(area), "ID_FILE:vaTop");
        // After the drop the target goes back behind the docker.
        QCOMPARE(area->children().indexOf(area->Target()), 0);
        // any other drag is refused at the door
        QMimeData text;
        text.setText("ID_FIND");
        // Text mime data carrying a widget id is still not this area's drag data, so the enter is
        // ignored.
        QDragEnterEvent foreign(overTop.toPoint(), Qt::CopyAction, &text, Qt::LeftButton, {});
        QVERIFY(!Deliver(area, &foreign));
    }
};

QTEST_MAIN(DockAreaTest)
#include "DockAreaTest.moc"
