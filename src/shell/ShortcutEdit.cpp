/*
 * Turns key presses in a line edit into shortcut text. IsCombination decides which presses count.
 * event claims those presses at the ShortcutOverride stage so that no window shortcut fires, and
 * keyPressEvent then writes their notation in place of the text.
 */
#include "ShortcutEdit.h"

#include "ShortCutText.h"

#include <QKeyEvent>

namespace octaro {

bool TShortcutEdit::IsCombination(const QKeyEvent& key) {
    const int code = key.key();
    if (code == Qt::Key_Shift || code == Qt::Key_Control || code == Qt::Key_Alt ||
        code == Qt::Key_Meta || code == Qt::Key_AltGr || code == Qt::Key_unknown)
        return false;
    // Function keys count even without a modifier, so F3 alone is captured, while a letter with
    // only Shift is typed as text.
    if (code >= Qt::Key_F1 && code <= Qt::Key_F35) return true;
    return key.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
}

bool TShortcutEdit::event(QEvent* event) {
    // the combination is caught here, not run as the command that holds it now
    if (event->type() == QEvent::ShortcutOverride &&
        IsCombination(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void TShortcutEdit::keyPressEvent(QKeyEvent* event) {
    if (!IsCombination(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Meta and keypad flags are dropped because ShortCutToText writes prefixes only for Shift,
    // Ctrl and Alt.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    setText(ShortCutToText(QKeySequence(QKeyCombination(modifiers, Qt::Key(event->key())))));
    event->accept();
}

} // namespace octaro
