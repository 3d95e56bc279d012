#include "ActionButton.h"

#include <QAction>
#include <QActionEvent>

namespace octaro {

TActionButton::TActionButton(QAction* action, QWidget* parent) : QToolButton(parent) {
    setDefaultAction(action);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    FollowAction();
}

// The tool button takes the action's icon text (its caption without "...") and its tooltip
// every time the action changes: the caption and the hint come back after it.
void TActionButton::actionEvent(QActionEvent* event) {
    QToolButton::actionEvent(event);
    if (event->type() == QEvent::ActionChanged && event->action() == defaultAction())
        FollowAction();
}

void TActionButton::FollowAction() {
    QString caption = defaultAction()->text();
    setText(caption.replace('&', "&&")); // a caption's "&" is a character, not a mnemonic
    setToolTip(QString());
    setStatusTip(defaultAction()->statusTip());
}

} // namespace octaro
