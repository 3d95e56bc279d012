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

// Changes a single flag through SetOctaroOptions, so a flag that does not change triggers no
// effects.
void TMainForm::SetOctaroOption(TOctaroOption option, bool on) {
    TOctaroOptions options = FOctaroOptions;
    options.setFlag(option, on);
    SetOctaroOptions(options);
}

// Until the first change the windows keep their design states, whatever the set says; from
// then on every change applies all effects.
void TMainForm::SetOctaroOptions(TOctaroOptions options) {
    // An equal set returns early, so setting the same options twice applies nothing.
    if (options == FOctaroOptions) return;
    FOctaroOptions = options;
    ApplyOptionEffects();
}

void TMainForm::ApplyOptionEffects() {
    // From now on, ToolBuilt brings windows built later into line with the options.
    FOptionEffectsApplied = true;
    SetWidgetAnimState(FOctaroOptions.testFlag(oWidgetAnim));
    SetControlsFocusEffectState(FOctaroOptions.testFlag(oFocus));
    SetWidgetOnTopState(FOctaroOptions.testFlag(oWidgetOnTop));
    SetAnimatedCarets(FOctaroOptions.testFlag(oAnimateCaret));
    // Metrics are updated before the realign and the repaint, so the new layout uses them.
    Editor1->UpdateMetrics();
    Editor1->Realign();
    Editor1->Repaint();
}

void TMainForm::SetWidgetAnimState(bool on) {
    for (TTemplateWidgetForm* window : FTools.Built())
        window->Widget->SetAnimated(on);
}

namespace {

// Sets the property on every descendant but not on the window itself; a true value turns the focus
// effect off.
void SetFocusEffect(QWidget& window, bool on) {
    for (QWidget* control : window.findChildren<QWidget*>())
        control->setProperty("DisableFocusEffect", !on);
}

} // namespace

void TMainForm::SetControlsFocusEffectState(bool on) {
    for (QWidget* window : OurWindows())
        SetFocusEffect(*window, on);
    // FFocusGlow is created in CreateOptionsWidget, so this must not run before that.
    FFocusGlow->SetEnabled(on);
}

void TMainForm::SetWidgetOnTopState(bool on) {
    for (TTemplateWidgetForm* window : FTools.Built())
        window->SetStayOnTop(on);
}

// What the windows built at the start have kept since the first change of the options.
void TMainForm::ToolBuilt(TTemplateWidgetForm& window) {
    // Nothing happens until ApplyOptionEffects has run once.
    if (!FOptionEffectsApplied) return;
    // The options window keeps its own animation and stay-on-top settings; only its focus effect
    // follows the options.
    if (&window != FOptionsWindow) {
        window.Widget->SetAnimated(FOctaroOptions.testFlag(oWidgetAnim));
        window.SetStayOnTop(FOctaroOptions.testFlag(oWidgetOnTop));
    }
    SetFocusEffect(window, FOctaroOptions.testFlag(oFocus));
}

// Text carets blink as the platform has them, or stand still.
void TMainForm::SetAnimatedCarets(bool on) {
    // A negative value means the platform's blink time has not been read yet. It is saved on the
    // first call, before a 0 could overwrite it, and later calls restore it from the saved value.
    if (FPlatformFlashTime < 0) FPlatformFlashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(on ? FPlatformFlashTime : 0);
    for (QWidget* window : OurWindows())
        for (QWidget* control : window->findChildren<QWidget*>())
            control->update();
}

QList<QWidget*> TMainForm::OurWindows() const {
    // The main window comes first, then every tool window built so far, then the options window if
    // it exists. Tools not yet built are not included.
    QList<QWidget*> windows{const_cast<TMainForm*>(this)};
    for (TTemplateWidgetForm* window : FTools.Built())
        windows << window;
    if (FOptionsWindow) windows << FOptionsWindow;
    return windows;
}

void TMainForm::CreateOptionsWidget() {
    FFocusGlow = new TFocusGlow(
        [this](QWidget* control) { return OurWindows().contains(control->window()); }, this);
    connect(Action(ActWidgetOptions), &QAction::triggered, this,
            &TMainForm::ActWidgetOptionsExecute);
}

void TMainForm::BuildOptionsWindow() {
    // The window is built once, on first need; later calls reuse it.
    if (FOptionsWindow) return;
    FOptionsForm = new TOptionsWidgetForm(*this);
    FOptionsWindow =
        new TTemplateWidgetForm("ID_OPTS", "Octaro options", FOptionsForm, {594, 478}, false, this);
    FOptionsWindow->Widget->SetCanBeDocked(false);
    // While the options window is shown, the other windows of the application take no input.
    FOptionsWindow->setWindowModality(Qt::ApplicationModal);
    // Applies the current option effects, as for any window built late.
    ToolBuilt(*FOptionsWindow);
}

TTemplateWidgetForm* TMainForm::OptionsWindow() {
    BuildOptionsWindow();
    return FOptionsWindow;
}

TOptionsWidgetForm* TMainForm::OptionsForm() {
    BuildOptionsWindow();
    return FOptionsForm;
}

void TMainForm::SetHistoryLimit(int limit) {
    FDocuments->SetHistoryLimit(limit);
    // The sliders are refreshed only if the form already exists, and they show the common values
    // read back from the documents.
    if (FOptionsForm) FOptionsForm->SetHistorySliders(CommonHistoryLimit(), CommonGroupThresh());
}

void TMainForm::SetGroupThresh(int thresh) {
    FDocuments->SetGroupThresh(thresh);
    if (FOptionsForm) FOptionsForm->SetHistorySliders(CommonHistoryLimit(), CommonGroupThresh());
}

void TMainForm::ActWidgetOptionsExecute() {
    BuildOptionsWindow();
    FOptionsForm->FormShow();
    // Centres the window on the main window each time it opens, by moving it by the difference of
    // the two centres.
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
    // An unknown name returns false and leaves the style unchanged.
    if (index < 0) return false;
    ApplyVisualStyle(index);
    return true;
}

} // namespace octaro
