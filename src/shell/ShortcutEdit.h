// A text box for a shortcut: a pressed key combination (with Ctrl or Alt, or a function key)
// replaces the text with its notation; other keys type and edit as usual.
#pragma once

#include <QLineEdit>

namespace octaro {

class TShortcutEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // A combination the box takes in place of typing.
    static bool IsCombination(const QKeyEvent& key);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace octaro
