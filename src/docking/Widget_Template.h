// The window every tool lives in while it is not docked: a stay-on-top tool window whose root
// holds one dockable widget, named Widget, with the tool's form inside.
#pragma once

#include <QPointer>
#include <QWidget>

namespace octaro {

class TvgControl;
class TvgDockableWidget;

class TTemplateWidgetForm : public QWidget {
    Q_OBJECT

public:
    // `content` is the tool's form; the widget takes it. A fixed window keeps `clientSize`.
    TTemplateWidgetForm(const QString& uniqueId, const QString& caption, QWidget* content,
                        const QSize& clientSize, bool sizeable, QWidget* owner = nullptr);
    ~TTemplateWidgetForm() override;

    TvgDockableWidget* const Widget;
    TvgControl* Root() const { return FRoot; }
    QWidget* Content() const;

    // The widget's OnClose: back into the window, filling it; the window hides.
    virtual void WidgetClose(QObject* Sender);
    // The widget's OnUndock: back into the window, which shows.
    virtual void WidgetUndock(QObject* Sender);
    void SetStayOnTop(bool onTop);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void TakeWidgetBack();

    TvgControl* FRoot;
    QPointer<TvgDockableWidget> FWidget; // the widget may live in a dock area when we go
    QSize FClientSize;
    bool FSizeable = false;
};

} // namespace octaro
