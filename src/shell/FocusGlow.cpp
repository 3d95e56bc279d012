#include "FocusGlow.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QWidget>

namespace octaro {

TFocusGlow::TFocusGlow(std::function<bool(QWidget*)> belongs, QObject* parent)
    : QObject(parent), FBelongs(std::move(belongs)) {
    connect(qApp, &QApplication::focusChanged, this, &TFocusGlow::FocusChanged);
}

void TFocusGlow::SetEnabled(bool on) {
    FEnabled = on;
    GlowOff();
    if (on) GlowOn(QApplication::focusWidget());
}

void TFocusGlow::FocusChanged(QWidget*, QWidget* now) {
    GlowOff();
    if (FEnabled) GlowOn(now);
}

void TFocusGlow::GlowOn(QWidget* control) {
    // a control with an effect of its own keeps it: a widget holds one effect at a time
    if (!control || control->graphicsEffect() || !FBelongs(control) ||
        control->property("DisableFocusEffect").toBool())
        return;
    auto* glow = new QGraphicsDropShadowEffect;
    glow->setOffset(0, 0);
    glow->setBlurRadius(10);
    glow->setColor(control->palette().color(QPalette::Highlight));
    control->setGraphicsEffect(glow); // the control owns it from here
    FGlowing = control;
    FEffect = glow;
}

void TFocusGlow::GlowOff() {
    if (FGlowing && FEffect && FGlowing->graphicsEffect() == FEffect)
        FGlowing->setGraphicsEffect(nullptr);
    FGlowing = nullptr;
}

} // namespace octaro
