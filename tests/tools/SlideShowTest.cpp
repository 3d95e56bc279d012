// The slide show over pictures written by the test: one change per blur peak, a file the
// decoder refuses or that went away passed over, the empty folder, and the pause and resume
// by double click and by folding the widget.
#include "Widget_SlideShow.h"

#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QSequentialAnimationGroup>
#include <QTemporaryDir>
#include <QtTest>

using namespace octaro;

class SlideShowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TSlideShowerWidgetForm> Form;
    std::unique_ptr<QTemporaryDir> Dir;
    QStringList Notes;
    QList<int> Draws; // the indexes the random draw hands out, in turn

    void WritePicture(const QString& name, QColor colour) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(Dir->filePath(name), "PNG"));
    }
    // the colour of the picture shown, invalid for none
    QColor Shown() const {
        const QPixmap pixmap = Form->ImageViewer->pixmap();
        return pixmap.isNull() ? QColor() : pixmap.toImage().pixelColor(0, 0);
    }
    int IndexOf(const QString& name) const {
        return int(Form->PictureFiles.indexOf(Dir->filePath(name)));
    }
    void Peak(qreal top = 0.95) {
        Form->SetSoftness(0.5);
        Form->SetSoftness(top);
    }

private slots:
    void init() {
        Dir = std::make_unique<QTemporaryDir>();
        Notes.clear();
        Draws.clear();
        Form = std::make_unique<TSlideShowerWidgetForm>(
            TSlideShowerWidgetForm::THost{[this](const QString& text) { Notes << text; },
                                          [this](int count) {
                                              const int i = Draws.isEmpty() ? 0 : Draws.takeFirst();
                                              return i < count ? i : 0;
                                          }});
        Form->resize(240, 236);
        Form->show();
    }
    void cleanup() {
        Form.reset();
        Dir.reset();
    }

    void cyclesThePicturesOncePerPeak() {
        WritePicture("red.png", Qt::red);
        WritePicture("blue.png", Qt::blue);
        QFile text(Dir->filePath("notes.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        Form->SetImagePath(Dir->path());
        QCOMPARE(Form->PictureFiles.size(), 3);
        Form->FloatAnimation->stop(); // the steps come from the test
        const int red = IndexOf("red.png"), blue = IndexOf("blue.png");
        const int notes = IndexOf("notes.txt");
        Draws = {red, blue, notes, red};
        // rows: softness reached, the colour shown after it
        const std::pair<qreal, QColor> steps[] = {
            {0.5, QColor()},  // below the peak: nothing yet
            {0.9, QColor()},  // hovering at 0.9 is no peak
            {0.95, Qt::red},  // the first peak draws red
            {0.91, Qt::red},  // still the same peak
            {0.9, Qt::red},   // back down: the next peak may change
            {0.92, Qt::blue}, // second peak draws blue
            {0.3, Qt::blue},  //
            {0.93, Qt::blue}, // the text file: the picture stays
            {0.2, Qt::blue},  //
            {0.95, Qt::red},  // red again
        };
        for (auto [softness, colour] : steps) {
            Form->SetSoftness(softness);
            QCOMPARE(Shown(), colour);
        }
        QVERIFY(Draws.isEmpty());
    }

    void aPictureGoneSinceTheListingIsPassedOver() {
        WritePicture("green.png", Qt::green);
        WritePicture("gone.png", Qt::black);
        Form->SetImagePath(Dir->path());
        Form->FloatAnimation->stop();
        Draws = {IndexOf("green.png"), IndexOf("gone.png")};
        QFile::remove(Dir->filePath("gone.png"));
        Peak();
        Peak();
        QCOMPARE(Shown(), QColor(Qt::green));
        QVERIFY(Draws.isEmpty()); // the second peak drew the gone one
    }

    void emptyOrMissingFolderShowsThePlaceholder_data() {
        QTest::addColumn<bool>("missing");
        QTest::newRow("empty") << false;
        QTest::newRow("missing") << true;
    }
    void emptyOrMissingFolderShowsThePlaceholder() {
        QFETCH(bool, missing);
        Form->SetImagePath(missing ? Dir->filePath("nowhere") : Dir->path());
        QVERIFY(Form->PictureFiles.isEmpty());
        Form->FloatAnimation->stop();
        Peak();
        Peak();
        QCOMPARE(Shown(), QColor());
        QVERIFY(Form->ImageViewer->autoFillBackground());
    }

    void theBlurPulsesFromCreation() {
        QVERIFY(Form->Running());
        const qreal start = Form->Softness();
        QTRY_VERIFY(Form->Softness() != start);
        QCOMPARE(Form->BlurEffect->blurRadius() > 0, Form->Softness() > 0);
    }

    // Unseen, the blur would still decode a picture at every peak: it runs only while shown,
    // and a show the user stopped stays stopped across hiding.
    void theBlurRunsOnlyWhileShown() {
        TSlideShowerWidgetForm unseen({[](const QString&) {}, [](int) { return 0; }});
        QVERIFY(!unseen.Running());
        Form->hide();
        QVERIFY(!Form->Running());
        Form->show();
        QVERIFY(Form->Running());
        Form->ImageViewerDblClick(); // stopped by the user
        Form->hide();
        Form->show();
        QVERIFY(!Form->Running());
    }

    void doubleClickStopsAndRestarts() {
        QTest::mouseDClick(Form->ImageViewer, Qt::LeftButton);
        QVERIFY(!Form->Running());
        QTest::mouseDClick(Form->ImageViewer, Qt::LeftButton);
        QVERIFY(Form->Running());
        QCOMPARE(Notes, (QStringList{"slide show is not active", "slide show is active"}));
    }

    // The height is the widget's before it folds (at least 40) or unfolds (less).
    void windowButtonPausesAndResumes() {
        Form->WidgetWindowBtnClick(200); // folding a running show pauses it
        QVERIFY(!Form->Running());
        QVERIFY(Form->WasRunning);
        Form->WidgetWindowBtnClick(24); // unfolding resumes it
        QVERIFY(Form->Running());
        // stopped by the user, then folded and unfolded: the flag still says it ran
        Form->ImageViewerDblClick();
        Form->WidgetWindowBtnClick(200);
        QVERIFY(!Form->Running());
        Form->WidgetWindowBtnClick(24);
        QVERIFY(Form->Running());
    }
};

QTEST_MAIN(SlideShowTest)
#include "SlideShowTest.moc"
