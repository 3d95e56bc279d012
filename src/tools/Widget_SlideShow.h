// The "Slide show" widget: the pictures of the slide-show folder one after the other, each
// change hidden at the peak of a blur that pulses without end.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QGraphicsBlurEffect;
class QLabel;
class QSequentialAnimationGroup;

namespace octaro {

class TSlideShowerWidgetForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal Softness READ Softness WRITE SetSoftness)

public:
    struct THost {
        std::function<void(const QString&)> Notify;
        std::function<int(int)> Random; // a uniform draw in 0 .. n - 1
    };
    explicit TSlideShowerWidgetForm(THost host, QWidget* parent = nullptr);

    QLabel* ImageViewer;
    QGraphicsBlurEffect* BlurEffect;
    QSequentialAnimationGroup* FloatAnimation;
    QStringList PictureFiles;
    QString ImagePath;
    bool Switched = false;
    bool WasRunning = false;

    static constexpr qreal kPeak = 0.9; // above it the picture may change
    static constexpr qreal kTop = 0.91; // the blur's softness at its height
    static constexpr int kRunMs = 5000; // one way of the pulse

    void SetImagePath(const QString& path);
    qreal Softness() const { return FSoftness; }
    // Each step of the animation comes here.
    void SetSoftness(qreal softness);
    bool Running() const;
    void ImageViewerDblClick();
    // The dockable widget's window button, with the widget's height before it folds or unfolds.
    void WidgetWindowBtnClick(double widgetHeight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FloatAnimationProcess();
    void SetRunning(bool running);

    THost FHost;
    qreal FSoftness = 0.3;
    bool FPausedHidden = false; // running when hidden (or not shown yet): runs when shown
};

} // namespace octaro
