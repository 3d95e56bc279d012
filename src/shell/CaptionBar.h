// The caption bar of the frameless main window: the title, the menu buttons on the left and
// the snap, minimise, maximise/restore and close buttons on the right; dragging it moves the
// window, a double click maximises or restores it.
#pragma once

#include <QPoint>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace octaro {

class TCaptionBar : public QWidget {
    Q_OBJECT

public:
    explicit TCaptionBar(QWidget* parent = nullptr);

    // Widgets placed left of the title, in the order they are added.
    void AddLeftWidget(QWidget* widget);
    QString Title() const;

    void ToggleMaximized();
    // Only a normal or maximised window minimises.
    void Minimize();
    void Snap();

signals:
    // Sent before the window minimises, so floating tool windows can go with it.
    void Minimizing();
    // Sent when the window leaves the minimised state, so they can come back.
    void Restored();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QToolButton* AddButton(const char* name, const QString& text);
    void WatchWindow();
    void UpdateGlyphs();
    void UpdateFromWindow();

    QHBoxLayout* FLeft = nullptr;
    QLabel* FTitle = nullptr;
    QToolButton* FMaximize = nullptr;
    QWidget* FWatched = nullptr;
    // the press point while a drag may start, and whether the window follows it by hand
    QPoint FPressOffset;
    bool FPressed = false;
    bool FMovingByHand = false;
};

} // namespace octaro
