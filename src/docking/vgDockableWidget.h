// A tool's framed panel: a title bar with the caption and the close, detach and minimize
// buttons over the tool's content. It lives in its own window or docked in a dock area.
#pragma once

#include "vgControl.h"

#include <QPointer>
#include <QSizeF>

class QPropertyAnimation;

class QScrollArea;

namespace octaro {

class TvgDockArea;
class TvgDockTitleBar;

class TvgDockableWidget : public TvgControl {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QString UniqueID READ UniqueID WRITE SetUniqueID)
    Q_PROPERTY(bool Animated READ Animated WRITE SetAnimated)
    Q_PROPERTY(bool CanBeDocked READ CanBeDocked WRITE SetCanBeDocked)
    Q_CLASSINFO("default:Animated", "true")
    Q_CLASSINFO("default:CanBeDocked", "true")

public:
    static constexpr int TitleBarHeight = 23;
    // A collapsed widget shows its title bar and one more line.
    static constexpr int CollapsedHeight = TitleBarHeight + 1;
    static constexpr int AnimationDuration = 500; // milliseconds
    // Where the content sits inside the frame.
    static constexpr QMargins ContentPadding{4, 24, 4, 0};

    explicit TvgDockableWidget(QWidget* parent = nullptr);
    ~TvgDockableWidget() override;

    QString Text() const { return FText; }
    void SetText(const QString& text);
    QString UniqueID() const { return FUniqueID; }
    void SetUniqueID(const QString& id) { FUniqueID = id; }
    bool Animated() const { return FAnimated; }
    void SetAnimated(bool animated) { FAnimated = animated; }
    bool CanBeDocked() const { return FCanBeDocked; }
    // Turning it off undocks a docked widget, as the detach button does.
    void SetCanBeDocked(bool can);

    // The tool's form, placed inside the frame under the title bar; the widget owns it.
    void SetContent(QWidget* content);
    QWidget* Content() const { return FContent; }
    // Where the content shows: it scrolls there when the widget is smaller than the form.
    QWidget* ContentFrame() const;
    TvgDockTitleBar* TitleBar() const { return FTitleBar; }

    // The area the widget was last docked into; it stays set after the area's UndockAll until
    // the close or detach button clears it.
    TvgDockArea* DockArea() const;
    // Sitting in DockArea's docker now.
    bool IsDocked() const;
    // The size before the last collapse (50 x 50 until the first one).
    QSizeF SavedSize() const { return FSavedSize; }
    // The height animation of collapsing and expanding.
    QPropertyAnimation* Anim() const { return FAnim; }

    // The title bar's buttons.
    void CloseClick();
    void DockClick();
    void WindowClick();

    void Realign() override;

signals:
    // Sender is the widget, or the dock area emptying itself with UndockAll.
    void OnClose(QObject* Sender);
    void OnUndock(QObject* Sender);
    void OnWindowBtnClick(QObject* Sender);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TvgDockArea;
    void SetDockArea(TvgDockArea* area);
    void LeaveDockArea();
    void ResizeAnimated(double height);
    void AnimationStep();

    QString FText;
    QString FUniqueID;
    bool FAnimated = true;
    bool FCanBeDocked = true;
    QPointer<TvgDockArea> FDockArea;
    QSizeF FSavedSize;
    TvgDockTitleBar* FTitleBar;
    QPointer<QWidget> FContent;
    QScrollArea* FScroller = nullptr;
    QPropertyAnimation* FAnim;
};

} // namespace octaro
