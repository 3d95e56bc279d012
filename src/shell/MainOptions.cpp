// The option switches with their effects, the options widget and the visual style of the main
// window.
#include "FocusGlow.h"
#include "MainUnit.h"
#include "VisualStyles.h"
#include "Widget_Options.h"
#include "Widget_Template.h"
#include "vgDockableWidget.h"
#include "vgHexEditor.h"

#include <QAction>
#include <QApplication>

namespace octaro {

void TMainForm::SetOctaroOption(TOctaroOption option, bool on) {
    TOctaroOptions options = FOctaroOptions;
    options.setFlag(option, on);
    SetOctaroOptions(options);
}

// Until the first change the windows keep their design states, whatever the set says; from
// then on every change applies all effects.
void TMainForm::SetOctaroOptions(TOctaroOptions options) {
    if (options == FOctaroOptions) return;
    FOctaroOptions = options;
    ApplyOptionEffects();
}

void TMainForm::ApplyOptionEffects() {
    SetWidgetAnimState(FOctaroOptions.testFlag(oWidgetAnim));
    SetControlsFocusEffectState(FOctaroOptions.testFlag(oFocus));
    SetWidgetOnTopState(FOctaroOptions.testFlag(oWidgetOnTop));
    SetAnimatedCarets(FOctaroOptions.testFlag(oAnimateCaret));
    Editor1->UpdateMetrics();
    Editor1->Realign();
    Editor1->Repaint();
}

void TMainForm::SetWidgetAnimState(bool on) {
    for (TTemplateWidgetForm* window : FWidgets)
        window->Widget->SetAnimated(on);
}

void TMainForm::SetControlsFocusEffectState(bool on) {
    for (QWidget* window : OurWindows())
        for (QWidget* control : window->findChildren<QWidget*>())
            control->setProperty("DisableFocusEffect", !on);
    FFocusGlow->SetEnabled(on);
}

void TMainForm::SetWidgetOnTopState(bool on) {
    for (TTemplateWidgetForm* window : FWidgets)
        window->SetStayOnTop(on);
}

// Text carets blink as the platform has them, or stand still.
void TMainForm::SetAnimatedCarets(bool on) {
    if (FPlatformFlashTime < 0) FPlatformFlashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(on ? FPlatformFlashTime : 0);
    for (QWidget* window : OurWindows())
        for (QWidget* control : window->findChildren<QWidget*>())
            control->update();
}

QList<QWidget*> TMainForm::OurWindows() const {
    QList<QWidget*> windows{const_cast<TMainForm*>(this)};
    for (TTemplateWidgetForm* window : FWidgets)
        windows << window;
    if (FOptionsWindow) windows << FOptionsWindow;
    return windows;
}

void TMainForm::CreateOptionsWidget() {
    FFocusGlow = new TFocusGlow(
        [this](QWidget* control) { return OurWindows().contains(control->window()); }, this);
    FOptionsForm = new TOptionsWidgetForm(*this);
    FOptionsWindow =
        new TTemplateWidgetForm("ID_OPTS", "Octaro options", FOptionsForm, {594, 478}, false, this);
    FOptionsWindow->Widget->SetCanBeDocked(false);
    FOptionsWindow->setWindowModality(Qt::ApplicationModal);
    connect(Action(ActWidgetOptions), &QAction::triggered, this,
            &TMainForm::ActWidgetOptionsExecute);
}

void TMainForm::ActWidgetOptionsExecute() {
    FOptionsForm->FormShow();
    FOptionsWindow->move(geometry().center() - FOptionsWindow->rect().center());
    FOptionsWindow->show();
    FOptionsWindow->raise();
    FOptionsWindow->activateWindow();
}

QString TMainForm::AskOpenFileName(const QString& caption) {
    return FDialogs->OpenFileName(this, caption);
}

QString TMainForm::VisualStyleName() const {
    return VisualStyleNames[size_t(FVisualStyle)];
}

bool TMainForm::SetVisualStyleName(const QString& name) {
    const int index = VisualStyleIndex(name);
    if (index < 0) return false;
    ApplyVisualStyle(index);
    return true;
}

} // namespace octaro
