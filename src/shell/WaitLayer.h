// The "Processing" layer: a shaded overlay over the whole window while a command works, with
// a progress text and cancellation by Escape for long operations.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

namespace octaro {

class TWaitLayer : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kOpacity = 0.6;

    // Covers `parent` and follows its size.
    explicit TWaitLayer(QWidget* parent);

    // The widget disabled while the layer shows.
    void SetWorkspace(QWidget* workspace) { FWorkspace = workspace; }

    // Both process pending events once, so the change is painted before the work goes on.
    void ShowWait(const QString& text);
    void HideWait();

    bool Waiting() const { return FWaiting; }
    QString Text() const;
    // "<percent> %" under the text; empty until the first call of a wait.
    void SetProgress(qint64 done, qint64 total);
    QString ProgressText() const;
    // Escape pressed anywhere in the application since ShowWait.
    bool Cancelled() const { return FCancelled; }

signals:
    void CancelRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* FLabel;
    QLabel* FProgress;
    QPointer<QWidget> FWorkspace;
    QPixmap FTile;
    bool FWaiting = false;
    bool FCancelled = false;
};

} // namespace octaro
