// The tool list built at first use: each window once, in the list's order whatever the order of
// the builds, none for a build asking for its own window, and again after a build that threw.
#include "ToolWindows.h"

#include "Widget_Template.h"
#include "vgDockableWidget.h"

#include <QtTest>
#include <memory>
#include <stdexcept>

using namespace octaro;

namespace {

// Reads each built window's widget id, in the order Built returns the windows.
QStringList Ids(const std::vector<TTemplateWidgetForm*>& windows) {
    QStringList ids;
    for (const TTemplateWidgetForm* window : windows)
        ids << window->Widget->UniqueID();
    return ids;
}

} // namespace

class ToolWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> Owner;
    // Holds the tools for one test; init replaces it with a fresh list.
    TToolWindows Tools;
    // Counts builder calls per id, including calls that throw, because the count goes up before
    // make runs.
    QMap<QString, int> Builds; // by id

    // A tool whose build is counted and made by `make`, plain when none is given.
    void Add(const QString& id, const QString& before = {},
             std::function<TTemplateWidgetForm*()> make = nullptr) {
        // Wraps make in a counting builder; `before` names the tool this one is listed ahead of.
        Tools.Add(
            id,
            [this, id, make] {
                ++Builds[id];
                // Without make, a plain window is made with the id as both of its first two
                // arguments and Owner as the last.
                return make ? make()
                            : new TTemplateWidgetForm(id, id, new QWidget, {120, 80}, true,
                                                      Owner.get());
            },
            before);
    }

private slots:
    // QtTest runs init before each test function and cleanup after it, so every test starts with a
    // new owner, list and counts.
    void init() {
        Owner = std::make_unique<QWidget>();
        Tools = TToolWindows();
        Builds.clear();
    }
    void cleanup() { Owner.reset(); }

    void aWindowIsBuiltOnceAtItsFirstUse() {
        Add("ID_A");
        Add("ID_B");
        QStringList told;
        Tools.OnBuilt = [&told](TTemplateWidgetForm& window) { told << window.Widget->UniqueID(); };
        QVERIFY(Tools.Built().empty());
        // Adding tools builds nothing yet.
        QCOMPARE(Builds.value("ID_A"), 0);

        TTemplateWidgetForm* first = Tools.Window("ID_A");

        QVERIFY(first);
        // A second lookup returns the first window without building again.
        QCOMPARE(Tools.Window("ID_A"), first);
        QCOMPARE(Builds.value("ID_A"), 1);
        QCOMPARE(Builds.value("ID_B"), 0);
        // OnBuilt is told once, for the only window built.
        QCOMPARE(told, QStringList{"ID_A"});
        // An id that was never added gives nullptr.
        QVERIFY(!Tools.Window("ID_UNKNOWN"));
    }

    void theListKeepsItsOrderWhateverTheBuildOrder() {
        Add("ID_A");
        Add("ID_C");
        Add("ID_B", "ID_C"); // before C
        // A `before` naming no tool puts ID_D at the end of the list.
        Add("ID_D", "ID_NONE");

        for (const char* id : {"ID_D", "ID_C", "ID_A", "ID_B"})
            Tools.Window(id);

        // Built follows the list order, not the D, C, A, B build order.
        QCOMPARE(Ids(Tools.Built()), (QStringList{"ID_A", "ID_B", "ID_C", "ID_D"}));
    }

    // A tool added while another builds is found again, and the builder keeps its window.
    void theListMayGrowWhileAToolBuilds() {
        Add("ID_B");
        // The builder adds 40 tools ahead of ID_B while its own build is running.
        Add("ID_A", {}, [this] {
            for (int i = 0; i < 40; ++i)
                Add(QString("ID_X%1").arg(i), "ID_B");
            return new TTemplateWidgetForm("ID_A", "A", new QWidget, {120, 80}, true, Owner.get());
        });

        TTemplateWidgetForm* window = Tools.Window("ID_A");

        QVERIFY(window);
        QCOMPARE(Tools.Window("ID_A"), window);
        // Only ID_A was built, so neither the added tools nor ID_B appear in Built.
        QCOMPARE(Ids(Tools.Built()), QStringList{"ID_A"});
    }

    void aBuildAskingForItsOwnWindowGetsNone() {
        // The value is never dereferenced; it starts non-null, so a nullptr afterwards proves the
        // nested lookup ran and returned none.
        TTemplateWidgetForm* seen = reinterpret_cast<TTemplateWidgetForm*>(1);
        Add("ID_A", {}, [this, &seen] {
            seen = Tools.Window("ID_A");
            return new TTemplateWidgetForm("ID_A", "A", new QWidget, {120, 80}, true, Owner.get());
        });

        QVERIFY(Tools.Window("ID_A"));

        QCOMPARE(seen, nullptr);
        // The nested lookup did not start a second build.
        QCOMPARE(Builds.value("ID_A"), 1);
    }

    void aBuildThatThrewIsTriedAgain() {
        bool fail = true;
        Add("ID_A", {}, [this, &fail]() -> TTemplateWidgetForm* {
            if (fail) throw std::runtime_error("no memory");
            return new TTemplateWidgetForm("ID_A", "A", new QWidget, {120, 80}, true, Owner.get());
        });

        // The exception passes out of Window, and nothing is recorded as built.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, Tools.Window("ID_A"));
        QVERIFY(Tools.Built().empty());
        fail = false;

        QVERIFY(Tools.Window("ID_A"));
        // The failed call was counted too, so two builds show the second lookup built again.
        QCOMPARE(Builds.value("ID_A"), 2);
    }
};

QTEST_MAIN(ToolWindowsTest)
#include "ToolWindowsTest.moc"
