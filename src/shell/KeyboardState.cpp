/*
 * Reads the lock and shift keys through a reader chosen at run time. Under X11 with the XKB
 * extension present, the reader queries XKB. Otherwise it asks Qt for held modifiers only.
 * KeyboardStatusText turns a state into the three fixed-width status fields.
 */
#include "KeyboardState.h"

#include <QGuiApplication>

// after Qt: Xlib defines names (None, KeyPress, Bool) that Qt's headers use
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace octaro {

namespace {

class TQtKeyboardReader : public TKeyboardReader {
public:
    TKeyboardState Read() const override {
        TKeyboardState state;
        // Qt reports held modifiers only, so CapsLock stays false and NumLock keeps its default of
        // true.
        state.Shift = QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
        return state;
    }
};

// Locked modifiers are the lock keys' toggle states, base modifiers the keys held down.
class TXkbKeyboardReader : public TKeyboardReader {
public:
    explicit TXkbKeyboardReader(Display* display)
        : FDisplay(display), FNumLockMask(XkbKeysymToModifiers(display, XK_Num_Lock)) {}

    TKeyboardState Read() const override {
        XkbStateRec xkb{};
        // If the XKB query fails, the Qt reader's Shift-only state is used instead.
        if (XkbGetState(FDisplay, XkbUseCoreKbd, &xkb) != Success) return FQt.Read();
        TKeyboardState state;
        state.CapsLock = xkb.locked_mods & LockMask;
        state.Shift = xkb.base_mods & ShiftMask;
        // With a zero mask, NumLock reads false rather than the default true.
        state.NumLock = FNumLockMask != 0 && (xkb.locked_mods & FNumLockMask);
        return state;
    }

private:
    Display* FDisplay;
    unsigned FNumLockMask;
    TQtKeyboardReader FQt;
};

} // namespace

std::unique_ptr<TKeyboardReader> MakeKeyboardReader() {
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (Display* display = x11->display()) {
            int opcode = 0, event = 0, error = 0;
            int major = XkbMajorVersion, minor = XkbMinorVersion;
            // major and minor go in as the compiled XKB version and come back as the server's.
            if (XkbQueryExtension(display, &opcode, &event, &error, &major, &minor))
                return std::make_unique<TXkbKeyboardReader>(display);
        }
    return std::make_unique<TQtKeyboardReader>();
}

QString KeyboardStatusText(bool insert, const TKeyboardState& state) {
    // Truncating right-justification: "INS" becomes "  INS", "ARROWS" becomes "ARROW".
    const auto field = [](const char* text) { return QString(text).rightJustified(5, ' ', true); };
    // Caps Lock and Shift cancel out: with both active the field reads "MIN".
    return field(insert ? "INS" : "OVW") + ' ' +
           field(state.CapsLock != state.Shift ? "MAJ" : "MIN") + ' ' +
           field(state.NumLock ? "NUM" : "ARROWS");
}

} // namespace octaro
