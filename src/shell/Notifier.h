// The notifier: a click-through callout over the editor area that fades in with a short text
// and fades out again.
#pragma once

#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QSequentialAnimationGroup;

namespace octaro {

class TNotifier : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kRestingOpacity = 0.05;
    static constexpr qreal kPeakOpacity = 0.9;
    static constexpr int kDurationMs = 5200;

    explicit TNotifier(QWidget* parent = nullptr);

    // Shows the text and plays the fade from its start, also when a fade is under way.
    void Notify(const QString& text);
    QString Text() const;
    qreal Opacity() const;
    // the fade, to follow or drive its state
    QSequentialAnimationGroup* Animation() const { return FAnimation; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* FLabel;
    QGraphicsOpacityEffect* FEffect;
    QSequentialAnimationGroup* FAnimation;
};

} // namespace octaro
