// The wait layer: shown over the window with the workspace disabled, painted before the work
// goes on, cancelled by Escape from any window, with its progress text.
#include "WaitLayer.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace octaro;

namespace {

// Counts its paint events and still paints as TWaitLayer does; tests reset the count before the
// call they watch.
class TCountingLayer : public TWaitLayer {
public:
    using TWaitLayer::TWaitLayer;
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++Paints;
        TWaitLayer::paintEvent(event);
    }
};

// A root window whose layout holds the workspace with an edit inside, the layer as the root's own
// child, and a separate top-level edit as a tool window.
struct TFixture {
    QWidget Root;
    QWidget* Workspace;
    QLineEdit* Edit;
    QLineEdit ToolWindow; // a floating tool window stays enabled
    TCountingLayer* Layer;

    TFixture() {
        Root.resize(400, 300);
        Workspace = new QWidget(&Root);
        auto* layout = new QVBoxLayout(&Root);
        layout->addWidget(Workspace);
        Edit = new QLineEdit(Workspace);
        // Made after the workspace, as its sibling under Root; SetWorkspace names the widget that
        // ShowWait disables.
        Layer = new TCountingLayer(&Root);
        Layer->SetWorkspace(Workspace);
        Root.show();
        ToolWindow.show();
        // A failed wait ends the constructor early and marks the running test as failed.
        QVERIFY(QTest::qWaitForWindowExposed(&Root));
    }
    // The text of the layer's label, found by the object name LblWait.
    QString Label() { return Layer->findChild<QLabel*>("LblWait")->text(); }
};

} // namespace

class WaitLayerFrameTest : public QObject {
    Q_OBJECT

private slots:
    void hiddenWithItsDesignText() {
        TFixture f;
        QVERIFY(!f.Layer->isVisible());
        QCOMPARE(f.Label(), QString("Processing"));
    }

    void showCoversTheWindowAndDisablesTheWorkspace() {
        TFixture f;
        f.Layer->ShowWait("Replacing");
        QVERIFY(f.Layer->isVisible());
        QCOMPARE(f.Label(), QString("Replacing"));
        // The layer fills the whole root, not only the workspace.
        QCOMPARE(f.Layer->geometry(), f.Root.rect());
        QVERIFY(!f.Edit->isEnabled());
        QVERIFY(f.ToolWindow.isEnabled());
        // on top of the workspace
        QWidget* hit = f.Root.childAt(f.Edit->mapTo(&f.Root, f.Edit->rect().center()));
        QVERIFY(hit == f.Layer || f.Layer->isAncestorOf(hit));

        f.Layer->HideWait();
        QVERIFY(!f.Layer->isVisible());
        QVERIFY(f.Edit->isEnabled());
        QCOMPARE(f.Root.childAt(f.Edit->mapTo(&f.Root, f.Edit->rect().center())), f.Edit);
    }

    void paintedBeforeShowWaitReturns() {
        TFixture f;
        // Pending events, paints among them, are handled first, so only paints caused by ShowWait
        // are counted.
        QCoreApplication::processEvents();
        f.Layer->Paints = 0;
        f.Layer->ShowWait("Replacing");
        // No event loop runs between the reset and this check, so ShowWait itself must have
        // painted.
        QVERIFY(f.Layer->Paints > 0);
    }

    void followsTheParentsSize() {
        TFixture f;
        f.Root.resize(640, 480);
        QCOMPARE(f.Layer->geometry(), f.Root.rect());
        f.Layer->ShowWait("Replacing");
        // The geometry follows the root both while hidden and while shown.
        f.Root.resize(500, 350);
        QCOMPARE(f.Layer->geometry(), f.Root.rect());
    }

    void escapeFromAnyWindowCancels() {
        TFixture f;
        QSignalSpy spy(f.Layer, &TWaitLayer::CancelRequested);
        // An Escape action on the tool window shows whether Escape still reaches the window's own
        // handling.
        QAction closeTool(&f.ToolWindow);
        closeTool.setShortcut(Qt::Key_Escape);
        f.ToolWindow.addAction(&closeTool);
        QSignalSpy escapeActions(&closeTool, &QAction::triggered);
        QTest::keyClick(&f.ToolWindow, Qt::Key_Escape);
        QVERIFY(!f.Layer->Cancelled()); // no wait, no cancel
        QCOMPARE(escapeActions.count(), 1);

        f.Layer->ShowWait("Replacing");
        QVERIFY(!f.Layer->Cancelled());
        QTest::keyClicks(&f.ToolWindow, "ab");
        // Letters typed while waiting still reach the edit.
        QCOMPARE(f.ToolWindow.text(), QString("ab")); // other keys are left alone
        QVERIFY(!f.Layer->Cancelled());
        QTest::keyClick(&f.ToolWindow, Qt::Key_Escape);
        QVERIFY(f.Layer->Cancelled());
        // One Escape gives one CancelRequested, and the tool's action is not triggered.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(escapeActions.count(), 1); // only the press before the wait

        f.Layer->ShowWait("Finding");
        // A new wait starts uncancelled.
        QVERIFY(!f.Layer->Cancelled());
        f.Layer->HideWait();
        QTest::keyClick(&f.ToolWindow, Qt::Key_Escape);
        // Once the layer is hidden, Escape cancels nothing and emits no signal.
        QVERIFY(!f.Layer->Cancelled());
        QCOMPARE(spy.count(), 1);
    }

    // Rows of done and total bytes with the expected text: the percentage rounded down and capped
    // at 100, or empty when there is nothing to do.
    void progressText_data() {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << qint64(100) << "0 %";
        QTest::newRow("quarter") << qint64(50) << qint64(200) << "25 %";
        // 2 of 3 is 66.7 %, written as 66.
        QTest::newRow("rounds-down") << qint64(2) << qint64(3) << "66 %";
        // 5 GiB of 8 GiB, beyond 32-bit range: 62.5 %, written as 62.
        QTest::newRow("beyond-4-gib") << (qint64(5) << 30) << (qint64(8) << 30) << "62 %";
        QTest::newRow("end") << qint64(7) << qint64(7) << "100 %";
        QTest::newRow("past-the-end") << qint64(9) << qint64(7) << "100 %";
        QTest::newRow("nothing-to-do") << qint64(0) << qint64(0) << "";
    }
    void progressText() {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(QString, text);
        TFixture f;
        f.Layer->ShowWait("Finding");
        f.Layer->SetProgress(done, total);
        QCOMPARE(f.Layer->ProgressText(), text);
        // A new wait clears the progress text.
        f.Layer->ShowWait("Replacing");
        QCOMPARE(f.Layer->ProgressText(), QString());
    }
};

QTEST_MAIN(WaitLayerFrameTest)
#include "WaitLayerFrameTest.moc"
