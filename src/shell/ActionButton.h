// A button bound to one of the main window's actions that shows the action's caption as it is
// written, "..." included, and no tooltip: its hint goes to the status line like every hint.
#pragma once

#include <QToolButton>

namespace octaro {

class TActionButton : public QToolButton {
    Q_OBJECT

public:
    explicit TActionButton(QAction* action, QWidget* parent = nullptr);

protected:
    void actionEvent(QActionEvent* event) override;

private:
    void FollowAction();
};

} // namespace octaro
