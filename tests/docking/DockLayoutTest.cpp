// A dock area as a component stream: layouts that come back as they were saved, items naming
// no widget or one widget twice, and damaged or cut streams. The bytes of the designed areas are
// checked on the main window's own.
#include "BinaryWriter.h"
#include "DockFixture.h"
#include "FilerErrors.h"

#include <random>

using namespace octaro;
using namespace octaro::test;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so spaced groups such as "0E 00"
// can be written.
QByteArray H(const char* hex) {
    return QByteArray::fromHex(hex);
}

// A saved item as a test spells it.
struct TItem {
    const char* Id;
    const char* Align;
    // Height and Top are written as floats and become the widget's height and position through the
    // fixture's WantWidget.
    double Height;
    double Top;
};

// A stream written by hand through the notation's writer: the area's width, direction and items.
QByteArray AreaStream(const char* name, double width, const std::vector<TItem>& items) {
    QByteArray stream;
    TBinaryWriter writer(stream);
    writer.WriteSignature();
    writer.WriteShortString("TvgDockArea");
    writer.WriteShortString(name);
    writer.WriteShortString("Width");
    writer.WriteFloat(width);
    writer.WriteShortString("AreaDirection");
    // Every hand-written stream uses the vertical direction.
    writer.WriteIdent("adVertical");
    writer.WriteShortString("Widgets");
    writer.WriteCollectionBegin();
    for (const TItem& item : items) {
        writer.WriteListBegin();
        writer.WriteShortString("Height");
        writer.WriteFloat(item.Height);
        writer.WriteShortString("Top");
        writer.WriteFloat(item.Top);
        writer.WriteShortString("Align");
        writer.WriteIdent(item.Align);
        writer.WriteShortString("UniqueID");
        // The id is what the loader hands to OnWantWidget; an id without a widget gives nullptr.
        writer.WriteString(item.Id);
        writer.WriteListEnd();
    }
    // The three end markers close the collection and then the area object, the way a saved area
    // ends.
    writer.WriteListEnd();
    writer.WriteListEnd();
    writer.WriteListEnd();
    return stream;
}

// Where everything docked sits, to compare two arrangements.
QList<QRect> Places(const TvgDockArea* area) {
    QList<QRect> places;
    // Every TvgControl child of the docker, in child order, so that both the order and the sizes
    // are compared.
    for (QObject* child : area->Docker()->children())
        if (auto* control = qobject_cast<TvgControl*>(child)) places << control->geometry();
    return places;
}

// An arrangement with a collapsed widget and a widened area on the left.
void CustomArrangement(TDockFixture& fixture) {
    fixture.Add(fixture.Left, "ID_FILE", vaTop);
    fixture.Add(fixture.Left, "ID_FIND", vaClient);
    // Clicking the window button of a docked widget folds it to 24 high, as checked after saving.
    fixture.Add(fixture.Left, "ID_EDIT", vaBottom)->WindowClick(); // collapsed
    // 250 differs from the fixture's 210, so the width has to come back from the stream.
    fixture.Left->SetWidth(250);
    fixture.Add(fixture.Right, "ID_DOC", vaClient);
    fixture.Add(fixture.Right, "ID_BOOK", vaTop);
}

// What a user sees of an area.
struct TAreaState {
    QString Docked;
    QList<QRect> Places;
    QRect Geometry;
    bool operator==(const TAreaState&) const = default;
};

TAreaState State(const TvgDockArea* area) {
    return {TDockFixture::Docked(area), Places(area), area->geometry()};
}

// The area still works: a widget docks, and a save reads back.
void CheckUsable(TDockFixture& fixture, TvgDockArea* area) {
    // Clears whatever the last load docked before the round trip.
    area->UndockAll();
    fixture.Add(area, "ID_BOOK", vaTop);
    QVERIFY(area->HasWidget("ID_BOOK"));
    QByteArray saved;
    // SaveLayout appends, and saved starts empty here.
    area->SaveLayout(saved);
    area->UndockAll();
    area->LoadLayout(saved);
    QCOMPARE(TDockFixture::Docked(area), "ID_BOOK:vaTop");
}

} // namespace

class DockLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void emptyAreaSavesAnEmptyCollectionAndLoadsEmpty() {
        TDockFixture fixture;
        // 150 differs from the fixture's 210, so a restored 150 proves the width was read.
        fixture.Right->SetWidth(150);
        QByteArray saved;
        fixture.Right->SaveLayout(saved);
        QVERIFY(saved.endsWith(H("07") + "Widgets" + H("0E 00") + H("00 00")));
        // A widget is docked and undocked, so an empty load that docks nothing is distinguishable
        // from one that keeps leftovers.
        fixture.Add(fixture.Right, "ID_DOC", vaClient);
        fixture.Right->UndockAll();
        fixture.Right->LoadLayout(saved);
        QCOMPARE(fixture.Right->DockedWidgets().size(), 0);
        QCOMPARE(fixture.Right->width(), 150);
    }

    void saveAppends() {
        TDockFixture fixture;
        // Bytes already in the array stay in place, and the signature follows them directly.
        QByteArray stream("len!");
        fixture.Left->SaveLayout(stream);
        QVERIFY(stream.startsWith("len!TPF0"));
    }

    void arrangementComesBackAfterARestart() {
        QByteArray left, right;
        TAreaState leftBefore, rightBefore;
        {
            // The first fixture is destroyed at the end of this scope, before the second is built,
            // as a restart would do.
            TDockFixture before;
            CustomArrangement(before);
            QCOMPARE(before.Widget("ID_EDIT")->height(), 24);
            before.Left->SaveLayout(left);
            before.Right->SaveLayout(right);
            leftBefore = State(before.Left);
            rightBefore = State(before.Right);
        }
        TDockFixture after;
        after.Left->LoadLayout(left);
        after.Right->LoadLayout(right);
        QCOMPARE(State(after.Left).Docked, leftBefore.Docked);
        QCOMPARE(State(after.Left).Places, leftBefore.Places);
        QCOMPARE(after.Left->width(), 250);
        QCOMPARE(State(after.Right).Docked, rightBefore.Docked);
        QCOMPARE(State(after.Right).Places, rightBefore.Places);
        QCOMPARE(after.Widget("ID_EDIT")->height(), 24); // collapsed still
        for (const char* id : {"ID_FILE", "ID_FIND", "ID_EDIT", "ID_DOC", "ID_BOOK"})
            QVERIFY2(!after.Window(id)->isVisible(), id);
        // Loading reports false once the load has finished.
        QCOMPARE(after.Left->Loading(), false);
    }

    void arrangementComesBackAfterUndockAll() {
        TDockFixture fixture;
        CustomArrangement(fixture);
        QByteArray left;
        fixture.Left->SaveLayout(left);
        const TAreaState before = State(fixture.Left);
        fixture.Left->UndockAll();
        // The width changes to 100, so equal states prove that the load restored both the width
        // and the places.
        fixture.Left->SetWidth(100);
        fixture.Left->LoadLayout(left);
        QVERIFY(State(fixture.Left) == before);
    }

    void itemsNamingNoWidgetAreSkippedAndATwiceNamedOneDocksAtItsLastPlace() {
        TDockFixture fixture;
        const QByteArray stream = AreaStream("LeftDockArea", 210,
                                             {{"ID_FILE", "vaTop", 100, 0},
                                              {"ID_NOPE", "vaTop", 100, 0},
                                              {"ID_FIND", "vaClient", 0, 0},
                                              {"ID_FILE", "vaBottom", 80, 400}});
        fixture.Left->LoadLayout(stream);
        // ID_NOPE has no widget and is skipped. ID_FILE is wanted twice, and its last item wins:
        // vaBottom, 80 high at 400, where 400 + 80 = 480.
        QCOMPARE(TDockFixture::Docked(fixture.Left), "ID_FILE:vaBottom ID_FIND:vaClient");
        QCOMPARE(fixture.Widget("ID_FILE")->geometry(), QRect(0, 400, 210, 80));
        // Only File lies on a side, so it has the only splitter.
        QCOMPARE(fixture.Left->Splitters().size(), size_t(1));
    }

    void withoutOnWantWidgetOnlyThePropertiesAreRead() {
        TDockFixture fixture;
        fixture.Left->OnWantWidget = nullptr;
        fixture.Left->LoadLayout(AreaStream("LeftDockArea", 230, {{"ID_FILE", "vaTop", 100, 0}}));
        // With no OnWantWidget the area's own properties are still applied, but no item docks.
        QCOMPARE(fixture.Left->width(), 230);
        QCOMPARE(fixture.Left->DockedWidgets().size(), 0);
    }

    void streamOfAnotherClassIsRefused() {
        TDockFixture fixture;
        QByteArray stream = AreaStream("LeftDockArea", 230, {});
        // The name has the same length, so only the class name differs from a valid stream.
        stream.replace("TvgDockArea", "TvgDockAreb");
        QVERIFY_THROWS_EXCEPTION(EReadError, fixture.Left->LoadLayout(stream));
        // The width stays 210 and not the stream's 230, so the class is refused before any
        // property is applied.
        QCOMPARE(fixture.Left->width(), 210);
    }

    void malformedPointTextIsRefused() {
        TDockFixture fixture;
        QByteArray saved;
        fixture.Left->Position()->SetPoint("(3,5)");
        fixture.Left->SaveLayout(saved);
        // The text has the same length; the position stays at (3, 5).
        saved.replace("(3,5)", "(3,%)");
        QVERIFY_THROWS_EXCEPTION(EReadError, fixture.Left->LoadLayout(saved));
        QCOMPARE(fixture.Left->pos(), QPoint(3, 5));
    }

    // Cut anywhere: the read fails before the area changes.
    void everyTruncationRaisesAndLeavesTheAreaIntact() {
        TDockFixture fixture;
        CustomArrangement(fixture);
        QByteArray saved;
        fixture.Left->SaveLayout(saved);
        const TAreaState before = State(fixture.Left);
        // Every prefix is tried, from empty to one byte short of the whole stream.
        for (qsizetype length = 0; length < saved.size(); ++length) {
            QVERIFY_THROWS_EXCEPTION(EReadError, fixture.Left->LoadLayout(saved.left(length)));
            QVERIFY2(State(fixture.Left) == before, qPrintable(QString::number(length)));
        }
        CheckUsable(fixture, fixture.Left);
    }

    // Bytes changed at random: a load either raises EReadError with the area as it was, or
    // reads; never anything else, and the area stays usable.
    void randomDamageReadsOrRaises() {
        TDockFixture fixture;
        CustomArrangement(fixture);
        QByteArray saved;
        fixture.Left->SaveLayout(saved);
        // The fixed seed gives the same damage on every run. A failing round prints its bytes.
        std::mt19937 rng(5);
        int raised = 0;
        constexpr int Rounds = 300;
        for (int round = 0; round < Rounds; ++round) {
            QByteArray damaged = saved;
            // Between one and three bytes, at random indexes, get random values.
            for (int i = 1 + int(rng() % 3); i > 0; --i)
                damaged[qsizetype(rng() % uint32_t(damaged.size()))] = char(rng());
            fixture.Left->UndockAll();
            // Each round starts from the same small arrangement, so that before can be compared
            // after a raise.
            fixture.Add(fixture.Left, "ID_FILE", vaTop);
            const TAreaState before = State(fixture.Left);
            try {
                fixture.Left->LoadLayout(damaged);
            } catch (const EReadError&) {
                ++raised;
                QVERIFY2(State(fixture.Left) == before, qPrintable(damaged.toHex(' ')));
            }
            // Loading must be false again after a raise as well as after a read.
            QCOMPARE(fixture.Left->Loading(), false);
        }
        // Each round damages the stream again; more than 75 of the 300 rounds must raise.
        QVERIFY(raised > Rounds / 4);
        CheckUsable(fixture, fixture.Left);
    }
};

QTEST_MAIN(DockLayoutTest)
#include "DockLayoutTest.moc"
