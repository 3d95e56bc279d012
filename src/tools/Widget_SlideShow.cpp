/*
 * Shows random pictures from one folder behind a blur whose softness a looping animation drives
 * from 0 up to kTop and back, taking kRunMs each way. Each animation step goes through the
 * Softness property into SetSoftness. SetSoftness sets the blur radius and calls
 * FloatAnimationProcess, which swaps the picture once each time the softness rises above kPeak,
 * while the blur is near its strongest. Hiding, showing, the window button and a double-click
 * pause and resume the animation. FPausedHidden and WasRunning record whether it should run again.
 */
#include "Widget_SlideShow.h"

#include "Translate.h"
#include "platform/FileDetails.h"

#include <QEvent>
#include <QGraphicsBlurEffect>
#include <QImageReader>
#include <QLabel>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVBoxLayout>

namespace octaro {

namespace {

// how far the blur spreads at a softness of 1
constexpr qreal kRadiusAtFull = 24;

} // namespace

TSlideShowerWidgetForm::TSlideShowerWidgetForm(THost host, QWidget* parent)
    : QWidget(parent), FHost(std::move(host)) {
    setObjectName("SlideShowerWidgetForm");
    ImageViewer = new QLabel;
    ImageViewer->setObjectName("ImageViewer");
    ImageViewer->setScaledContents(true); // stretched to the control, the aspect not kept
    ImageViewer->setMinimumSize(1, 1);
    // with no picture yet: a quiet plain surface
    ImageViewer->setAutoFillBackground(true);
    ImageViewer->setBackgroundRole(QPalette::Mid);
    ImageViewer->installEventFilter(this);
    BlurEffect = new QGraphicsBlurEffect(this);
    ImageViewer->setGraphicsEffect(BlurEffect);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ImageViewer);
    FloatAnimation = new QSequentialAnimationGroup(this);
    // There are two legs, up to kTop and back to 0, and setLoopCount(-1) repeats them without end;
    // kTop lies just above kPeak, so each pulse crosses the threshold once on its way up.
    for (auto [from, to] : {std::pair{0.0, kTop}, std::pair{kTop, 0.0}}) {
        auto* run = new QPropertyAnimation(this, "Softness", FloatAnimation);
        run->setStartValue(from);
        run->setEndValue(to);
        run->setDuration(kRunMs);
        run->setEasingCurve(QEasingCurve::InOutQuart);
        FloatAnimation->addAnimation(run);
    }
    FloatAnimation->setLoopCount(-1);
    // Applies the starting softness of 0.3 to the blur before any animation step arrives.
    SetSoftness(FSoftness);
    FPausedHidden = true; // the blur runs from the form's first showing
}

void TSlideShowerWidgetForm::SetImagePath(const QString& path) {
    // The same folder, compared without regard to case, is not read again.
    if (path.compare(ImagePath, Qt::CaseInsensitive) == 0) return;
    ImagePath = path;
    // every file is a candidate: a file the decoder refuses is passed over when drawn
    TFolderReader reader(path.toStdString(), TFolderReader::Files);
    std::vector<std::string> names;
    while (reader.Next(names, 1024)) {
    }
    for (const std::string& name : names)
        PictureFiles << path + '/' + QString::fromStdString(name);
}

void TSlideShowerWidgetForm::SetSoftness(qreal softness) {
    FSoftness = softness;
    // A softness of 0.5 gives a blur radius of 12.
    BlurEffect->setBlurRadius(softness * kRadiusAtFull);
    FloatAnimationProcess();
}

// Switched latches. At or below kPeak it is cleared; above kPeak the first call draws a picture
// and later calls return. Steps at 0.905 and 0.91 therefore give one swap, and a step at 0.89 arms
// the next one.
void TSlideShowerWidgetForm::FloatAnimationProcess() {
    if (FSoftness <= kPeak) {
        Switched = false;
        return;
    }
    if (Switched) return;
    Switched = true; // once per peak
    if (PictureFiles.isEmpty()) return;
    // Random is given the list size, so the index falls within the list.
    QImageReader reader(PictureFiles[FHost.Random(int(PictureFiles.size()))]);
    const QImage picture = reader.read();
    // gone or not a picture: the current one stays
    if (!picture.isNull()) ImageViewer->setPixmap(QPixmap::fromImage(picture));
}

bool TSlideShowerWidgetForm::Running() const {
    return FloatAnimation->state() == QAbstractAnimation::Running;
}

// A paused group resumes mid-pulse where it stopped; only a stopped group starts again from zero
// softness.
void TSlideShowerWidgetForm::SetRunning(bool running) {
    if (running == Running()) return;
    if (!running)
        FloatAnimation->pause();
    else if (FloatAnimation->state() == QAbstractAnimation::Paused)
        FloatAnimation->resume();
    else
        FloatAnimation->start();
}

void TSlideShowerWidgetForm::ImageViewerDblClick() {
    SetRunning(!Running());
    FHost.Notify(Running() ? Tr("slide show is active") : Tr("slide show is not active"));
}

// A height of 40 or more means the widget is about to fold, so a running animation is paused and
// remembered. Under 40 it unfolds and runs again only if WasRunning is set; for example, 200 while
// running pauses, then 20 resumes.
void TSlideShowerWidgetForm::WidgetWindowBtnClick(double widgetHeight) {
    if (widgetHeight >= 40 && Running()) {
        WasRunning = true;
        SetRunning(false);
    }
    if (widgetHeight < 40) SetRunning(WasRunning);
}

// Unseen, the blur would still decode a picture at every peak.
void TSlideShowerWidgetForm::hideEvent(QHideEvent* event) {
    if (Running()) {
        FPausedHidden = true;
        SetRunning(false);
    }
    QWidget::hideEvent(event);
}

// Resumes only when hideEvent paused the animation or on the first showing, which the constructor
// flags.
void TSlideShowerWidgetForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FPausedHidden) {
        FPausedHidden = false;
        SetRunning(true);
    }
}

bool TSlideShowerWidgetForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ImageViewer && event->type() == QEvent::MouseButtonDblClick) {
        ImageViewerDblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace octaro
