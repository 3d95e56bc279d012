// Shortcuts as the settings file holds them: the prefixes "Shift+", "Ctrl+" and "Alt+" in this
// order, then the key ("S", "F3", "PgDn", "Del"...; other keys by their Qt name).
#pragma once

#include <QKeySequence>
#include <QString>

namespace octaro {

// The first combination of the sequence; "" for none.
QString ShortCutToText(const QKeySequence& shortcut);
// No shortcut for text that cannot be parsed. Prefixes are taken in any order and case.
QKeySequence TextToShortCut(const QString& text);

} // namespace octaro
