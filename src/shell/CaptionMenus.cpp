/*
 * Keeps one entry per menu button: the button, its menu and an optional fill. Open closes every
 * other entry's menu, runs this entry's fill the first time only, then pops its menu up. Each menu
 * is filtered: a left press on another entry's visible button opens that menu and swallows the
 * press.
 */
#include "CaptionMenus.h"

#include "vgMenu.h"

#include <QMouseEvent>
#include <QToolButton>
#include <utility>

namespace octaro {

void TCaptionMenus::Add(QToolButton* button, TvgMenu* menu, std::function<void()> fill) {
    FEntries.append({button, menu, std::move(fill)});
    connect(button, &QToolButton::pressed, this, [this, button] { Open(button); });
    menu->installEventFilter(this);
}

void TCaptionMenus::Open(QToolButton* button) {
    for (const TEntry& entry : FEntries)
        if (entry.Button != button) entry.Menu->close();
    for (TEntry& entry : FEntries)
        if (entry.Button == button) {
            // std::exchange empties Fill before the old function runs, so it runs at most once.
            if (entry.Fill) std::exchange(entry.Fill, nullptr)();
            entry.Menu->Popup(button);
        }
    // the open menu takes the release: the button would stay pressed
    button->setDown(false);
}

bool TCaptionMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
    auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() != Qt::LeftButton) return false;
    const QPoint global = press->globalPosition().toPoint();
    for (const TEntry& entry : FEntries)
        if (entry.Menu != watched && entry.Button->isVisible() &&
            entry.Button->rect().contains(entry.Button->mapFromGlobal(global))) {
            Open(entry.Button);
            return true;
        }
    return false;
}

} // namespace octaro
