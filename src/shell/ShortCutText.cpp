#include "ShortCutText.h"

#include <array>
#include <utility>

namespace octaro {

namespace {

using TKeyName = std::pair<Qt::Key, const char*>;

// The short names the settings file uses in place of Qt's.
constexpr std::array<TKeyName, 17> KeyNames{{
    {Qt::Key_Backspace, "BkSp"},
    {Qt::Key_Tab, "Tab"},
    {Qt::Key_Escape, "Esc"},
    {Qt::Key_Return, "Enter"},
    {Qt::Key_Enter, "Enter"},
    {Qt::Key_Space, "Space"},
    {Qt::Key_PageUp, "PgUp"},
    {Qt::Key_PageDown, "PgDn"},
    {Qt::Key_End, "End"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_Left, "Left"},
    {Qt::Key_Up, "Up"},
    {Qt::Key_Right, "Right"},
    {Qt::Key_Down, "Down"},
    {Qt::Key_Insert, "Ins"},
    {Qt::Key_Delete, "Del"},
    {Qt::Key_Backtab, "Tab"},
}};

constexpr std::array<std::pair<Qt::KeyboardModifier, const char*>, 4> Prefixes{{
    {Qt::ShiftModifier, "Shift+"},
    {Qt::ControlModifier, "Ctrl+"},
    {Qt::AltModifier, "Alt+"},
    {Qt::MetaModifier, "Meta+"},
}};

QString KeyText(Qt::Key key) {
    for (const auto& [code, name] : KeyNames)
        if (code == key) return name;
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

// The key of a name without prefixes; Key_unknown for none.
Qt::Key KeyOf(const QString& name) {
    for (const auto& [code, text] : KeyNames)
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) return code;
    const QKeySequence parsed = QKeySequence::fromString(name, QKeySequence::PortableText);
    if (parsed.count() != 1 || parsed[0].keyboardModifiers() != Qt::NoModifier)
        return Qt::Key_unknown;
    return parsed[0].key();
}

} // namespace

QString ShortCutToText(const QKeySequence& shortcut) {
    if (shortcut.isEmpty()) return {};
    const QKeyCombination combination = shortcut[0];
    QString text;
    for (const auto& [modifier, prefix] : Prefixes)
        if (combination.keyboardModifiers() & modifier) text += prefix;
    return text + KeyText(combination.key());
}

QKeySequence TextToShortCut(const QString& text) {
    Qt::KeyboardModifiers modifiers;
    QString rest = text.trimmed();
    for (bool found = true; found;) {
        found = false;
        for (const auto& [modifier, prefix] : Prefixes) {
            const QLatin1String name(prefix);
            // "Ctrl++" is Ctrl and the plus key: a prefix needs a key after it
            if (rest.size() > name.size() && rest.startsWith(name, Qt::CaseInsensitive)) {
                modifiers |= modifier;
                rest = rest.mid(name.size());
                found = true;
            }
        }
    }
    const Qt::Key key = rest.isEmpty() ? Qt::Key_unknown : KeyOf(rest);
    if (key == Qt::Key_unknown) return {};
    return QKeySequence(QKeyCombination(modifiers, key));
}

} // namespace octaro
