/*
 * Converts between key sequences and the settings-file shortcut text. ShortCutToText writes the
 * modifiers that are present in the fixed Prefixes order, then the key, trying the KeyNames table
 * before Qt's portable name. TextToShortCut splits on '+', accepts the same prefix names in any
 * order and case, and resolves the last part through the table first and Qt's parser second. Any
 * part that cannot be read yields an empty sequence.
 */
#include "ShortCutText.h"

#include <QStringList>
#include <utility>

namespace octaro {

namespace {

// the keys whose accelerator names differ from Qt's
const std::pair<Qt::Key, const char*> KeyNames[] = {
    {Qt::Key_Backspace, "BkSp"}, {Qt::Key_Tab, "Tab"},       {Qt::Key_Escape, "Esc"},
    {Qt::Key_Return, "Enter"},   {Qt::Key_Enter, "Enter"},   {Qt::Key_Space, "Space"},
    {Qt::Key_PageUp, "PgUp"},    {Qt::Key_PageDown, "PgDn"}, {Qt::Key_End, "End"},
    {Qt::Key_Home, "Home"},      {Qt::Key_Left, "Left"},     {Qt::Key_Up, "Up"},
    {Qt::Key_Right, "Right"},    {Qt::Key_Down, "Down"},     {Qt::Key_Insert, "Ins"},
    {Qt::Key_Delete, "Del"}};

// This order is the order prefixes are written in, so a Ctrl+Shift+S combination is written
// "Shift+Ctrl+S".
const std::pair<Qt::KeyboardModifier, const char*> Prefixes[] = {
    {Qt::ShiftModifier, "Shift"}, {Qt::ControlModifier, "Ctrl"}, {Qt::AltModifier, "Alt"}};

QString KeyText(Qt::Key key) {
    for (auto [k, name] : KeyNames)
        if (k == key) return name;
    // Keys outside the table fall back to Qt's portable name, so F3 gives "F3".
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

// 0 for a name that is no single key
int KeyOfName(const QString& name) {
    for (auto [k, text] : KeyNames)
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) return k;
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    // A name such as "Ctrl+S" parses to one combination that carries a modifier, and "A, B" parses
    // to two combinations; neither counts as a bare key.
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier) return 0;
    return sequence[0].key() == Qt::Key_unknown ? 0 : int(sequence[0].key());
}

} // namespace

QString ShortCutToText(const QKeySequence& shortcut) {
    if (shortcut.isEmpty()) return {};
    // Only the first combination is written, so a two-step sequence loses its second step.
    const QKeyCombination combination = shortcut[0];
    QString text;
    for (auto [modifier, name] : Prefixes)
        if (combination.keyboardModifiers() & modifier) text += QLatin1String(name) + '+';
    return text + KeyText(combination.key());
}

QKeySequence TextToShortCut(const QString& text) {
    QStringList parts = text.trimmed().split('+');
    // "Ctrl++": the key is the plus sign itself
    if (parts.size() >= 2 && parts.last().isEmpty() && parts[parts.size() - 2].isEmpty()) {
        // Example: "Ctrl++" splits into "Ctrl", "" and "". The trailing empty part is dropped and
        // the other one becomes "+", which leaves "Ctrl" and "+".
        parts.removeLast();
        parts.last() = "+";
    }
    const QString keyName = parts.takeLast().trimmed();
    Qt::KeyboardModifiers modifiers;
    for (const QString& part : parts) {
        bool known = false;
        for (auto [modifier, name] : Prefixes)
            if (part.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                modifiers |= modifier;
                known = true;
            }
        // An unknown prefix such as "Meta" rejects the whole text instead of being skipped.
        if (!known) return {};
    }
    const int key = KeyOfName(keyName);
    if (key == 0) return {};
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}

} // namespace octaro
