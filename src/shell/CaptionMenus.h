// The caption bar's menu buttons: a plain left press on one opens its menu and closes the
// others, also while another menu is open and takes every press (X11 does not pass a press
// that closes a popup on to the widget under it).
#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QToolButton;

namespace octaro {

class TvgMenu;

class TCaptionMenus : public QObject {
    Q_OBJECT

public:
    explicit TCaptionMenus(QObject* parent = nullptr) : QObject(parent) {}

    // `fill` gives the menu its items when it first opens: a menu never opened costs nothing.
    void Add(QToolButton* button, TvgMenu* menu, std::function<void()> fill);
    // Opens the menu of `button` and closes the others.
    void Open(QToolButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TEntry {
        QToolButton* Button;
        TvgMenu* Menu;
        std::function<void()> Fill; // emptied once run
    };
    QList<TEntry> FEntries;
};

} // namespace octaro
