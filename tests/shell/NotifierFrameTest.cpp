// The notifier: its text, its fade's states and its life from Notify to the end of the fade.
#include "Notifier.h"

#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QTest>

using namespace octaro;

namespace {

// Builds a 400 by 300 editor area with a button over its top-left 200 by 100 and a notifier
// created after it, so the notifier sits above the button; the area is shown so child visibility
// can become true.
struct TFixture {
    QWidget EditorArea;
    QPushButton* Below;
    TNotifier* Notifier;

    TFixture() {
        EditorArea.resize(400, 300);
        Below = new QPushButton("below", &EditorArea);
        Below->setGeometry(0, 0, 200, 100);
        Notifier = new TNotifier(&EditorArea);
        EditorArea.show();
    }
    QSequentialAnimationGroup* Fade() { return Notifier->Animation(); }
    // Setting the fade's current time directly lets each test step through the fade without
    // waiting on real timers.
    void JumpTo(int msecs) { Fade()->setCurrentTime(msecs); }
};

} // namespace

class NotifierFrameTest : public QObject {
    Q_OBJECT

private slots:
    void hiddenUntilNotified() {
        TFixture f;
        QVERIFY(!f.Notifier->isVisible());
        QCOMPARE(f.Notifier->Opacity(), TNotifier::kRestingOpacity);
    }

    void notifyShowsTheTextAndStartsTheFade() {
        TFixture f;
        f.Notifier->Notify("Saved");
        QVERIFY(f.Notifier->isVisible());
        QCOMPARE(f.Notifier->Text(), QString("Saved"));
        QCOMPARE(f.Fade()->state(), QAbstractAnimation::Running);
        QCOMPARE(f.Notifier->Opacity(), TNotifier::kRestingOpacity);
        // The notifier must be at least as wide as its size hint, so the text is not clipped.
        QVERIFY(f.Notifier->width() >= f.Notifier->sizeHint().width());
    }

    void fadesInToThePeakAndBack() {
        TFixture f;
        f.Notifier->Notify("Saved");
        QCOMPARE(f.Fade()->totalDuration(), TNotifier::kDurationMs);
        // A quarter of the way in, the opacity must still be rising, strictly between resting and
        // peak.
        f.JumpTo(TNotifier::kDurationMs / 4);
        const qreal rising = f.Notifier->Opacity();
        QVERIFY(rising > TNotifier::kRestingOpacity && rising < TNotifier::kPeakOpacity);
        f.JumpTo(TNotifier::kDurationMs / 2);
        QCOMPARE(f.Notifier->Opacity(), TNotifier::kPeakOpacity);
        f.JumpTo(TNotifier::kDurationMs * 3 / 4);
        // Matching the quarter mark at three quarters shows the fade back is symmetric with the
        // fade in.
        QCOMPARE(f.Notifier->Opacity(), rising); // the way back mirrors the way in
        QVERIFY(f.Notifier->isVisible());
    }

    void hiddenWhenTheFadeEnds() {
        TFixture f;
        f.Notifier->Notify("Saved");
        // Jumping to the full duration finishes the fade, which must stop it, hide the notifier
        // and return it to resting opacity.
        f.JumpTo(TNotifier::kDurationMs);
        QCOMPARE(f.Fade()->state(), QAbstractAnimation::Stopped);
        QVERIFY(!f.Notifier->isVisible());
        QCOMPARE(f.Notifier->Opacity(), TNotifier::kRestingOpacity);
    }

    void aSecondNotifyRestartsTheFade() {
        TFixture f;
        f.Notifier->Notify("first");
        // At three fifths the fade is already on its way back, so a reset to resting opacity is
        // visible.
        f.JumpTo(TNotifier::kDurationMs * 3 / 5);
        f.Notifier->Notify("second");
        QCOMPARE(f.Notifier->Text(), QString("second"));
        QCOMPARE(f.Fade()->currentTime(), 0);
        QCOMPARE(f.Fade()->state(), QAbstractAnimation::Running);
        QCOMPARE(f.Notifier->Opacity(), TNotifier::kRestingOpacity);
        QVERIFY(f.Notifier->isVisible());
        // and again after one has ended
        f.JumpTo(TNotifier::kDurationMs);
        f.Notifier->Notify("third");
        QVERIFY(f.Notifier->isVisible());
        QCOMPARE(f.Fade()->state(), QAbstractAnimation::Running);
    }

    void clicksGoThroughToTheWidgetBelow() {
        TFixture f;
        f.Notifier->Notify("Saved");
        const QPoint inside = f.Notifier->geometry().center();
        // The notifier's centre lies over the button, so the hit test below is meaningful.
        QVERIFY(f.Below->geometry().contains(inside));
        // childAt finding the button rather than the notifier stacked above it shows the notifier
        // lets hits pass through.
        QCOMPARE(f.EditorArea.childAt(inside), f.Below);
    }
};

QTEST_MAIN(NotifierFrameTest)
#include "NotifierFrameTest.moc"
