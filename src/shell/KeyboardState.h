// The lock and shift keys the status line shows, read from the window system where it tells
// them; behind an interface so that any state can be fed in.
#pragma once

#include <QString>
#include <memory>

namespace octaro {

struct TKeyboardState {
    bool CapsLock = false; // toggled on
    bool Shift = false;    // held down
    bool NumLock = true;   // toggled on
};

class TKeyboardReader {
public:
    virtual ~TKeyboardReader() = default;
    virtual TKeyboardState Read() const = 0;
};

// The X server's XKB state under X11; elsewhere Qt's Shift with Caps Lock off and Num Lock on,
// as Qt tells no lock states.
std::unique_ptr<TKeyboardReader> MakeKeyboardReader();

// The keyboard status: "INS" or "OVW", "MAJ" when exactly one of Caps Lock and Shift holds
// else "MIN", "NUM" or "ARROWS"; each right-aligned in five characters and cut at five.
QString KeyboardStatusText(bool insert, const TKeyboardState& state);

} // namespace octaro
