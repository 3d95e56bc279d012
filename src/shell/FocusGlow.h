// The glow around the focused control of our windows. A control whose "DisableFocusEffect"
// property is true never glows; the glow follows the focus only while it is switched on.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QGraphicsEffect;

namespace octaro {

class TFocusGlow : public QObject {
    Q_OBJECT

public:
    // `belongs` tells whether a control is one of ours.
    explicit TFocusGlow(std::function<bool(QWidget*)> belongs, QObject* parent = nullptr);

    // Applies the glow to the focused control (on) or takes it away (off).
    void SetEnabled(bool on);
    // The control glowing now, null for none.
    QWidget* Glowing() const { return FGlowing; }

private:
    void FocusChanged(QWidget* old, QWidget* now);
    void GlowOn(QWidget* control);
    void GlowOff();

    std::function<bool(QWidget*)> FBelongs;
    bool FEnabled = false;
    QPointer<QWidget> FGlowing;
    QPointer<QGraphicsEffect> FEffect;
};

} // namespace octaro
