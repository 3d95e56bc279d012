/*
 * The floating window for a tool. It is constructed hidden, with its dockable widget under the
 * root control and filling it. Whenever the widget is closed or undocked it is taken back into the
 * window. Destruction deletes the widget only when it is no longer inside this window.
 */
#include "Widget_Template.h"

#include "Translate.h"
#include "vgDockableWidget.h"

#include <QResizeEvent>

namespace octaro {

TTemplateWidgetForm::TTemplateWidgetForm(const QString& uniqueId, const QString& caption,
                                         QWidget* content, const QSize& clientSize, bool sizeable,
                                         QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), Widget(new TvgDockableWidget),
      FRoot(new TvgControl(this)), FWidget(Widget) {
    setWindowTitle(Tr(caption));
    FRoot->setObjectName("Root");
    Widget->setObjectName("Widget");
    Widget->SetUniqueID(uniqueId);
    Widget->SetText(Tr(caption));
    Widget->SetContent(content);
    connect(Widget, &TvgDockableWidget::OnClose, this, &TTemplateWidgetForm::WidgetClose);
    connect(Widget, &TvgDockableWidget::OnUndock, this, &TTemplateWidgetForm::WidgetUndock);
    resize(clientSize);
    FClientSize = clientSize;
    FSizeable = sizeable;
    if (!sizeable) setFixedSize(clientSize);
    FRoot->setGeometry(rect());
    // Widget is created without a parent; TakeWidgetBack makes the root its parent.
    TakeWidgetBack();
    TranslateTree(*this);
    hide();
}

TTemplateWidgetForm::~TTemplateWidgetForm() {
    // A widget still inside is deleted along with this window's children, so deleting it here as
    // well would free it twice.
    if (FWidget && !isAncestorOf(FWidget)) delete FWidget;
}

QWidget* TTemplateWidgetForm::Content() const {
    return FWidget ? FWidget->Content() : nullptr;
}

void TTemplateWidgetForm::TakeWidgetBack() {
    if (Widget->parentWidget() != FRoot) Widget->setParent(FRoot);
    Widget->SetPosition(QPointF(0, 0));
    Widget->SetAlign(vaClient);
    Widget->show();
    FRoot->Realign();
}

void TTemplateWidgetForm::WidgetClose(QObject*) {
    TakeWidgetBack();
    hide();
}

void TTemplateWidgetForm::WidgetUndock(QObject*) {
    TakeWidgetBack();
    show();
    raise();
}

void TTemplateWidgetForm::SetStayOnTop(bool onTop) {
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop); // hides the window
    if (shown) show();
}

// The content's smallest size asks for its controls polished under the style sheet: a window
// never shown never pays for it.
void TTemplateWidgetForm::showEvent(QShowEvent* event) {
    // The check skips content living elsewhere. A hint of 200x100 gives a minimum of 208x124,
    // capped by the client size.
    if (FSizeable && Content() && isAncestorOf(Content()))
        setMinimumSize((Content()->minimumSizeHint() + QSize(8, 24)).boundedTo(FClientSize));
    QWidget::showEvent(event);
}

void TTemplateWidgetForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The root follows the window's size and realigns the widget that fills it.
    FRoot->setGeometry(rect());
    FRoot->Realign();
}

} // namespace octaro
