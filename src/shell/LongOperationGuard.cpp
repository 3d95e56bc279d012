/*
 * Keeps user input away from the whole program while a long operation pumps events on the UI
 * thread. From construction to destruction the guard filters every event that passes through the
 * application object. It eats mouse, wheel, touch, tablet, drag, input-method, context-menu and
 * shortcut events, and lets key events through only for Escape. Events the switch does not name,
 * such as painting and timers, reach their receivers as before.
 */
#include "LongOperationGuard.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace octaro {

TLongOperationGuard::TLongOperationGuard() {
    QCoreApplication::instance()->installEventFilter(this);
}

TLongOperationGuard::~TLongOperationGuard() {
    // Removal pairs the install in the constructor, so input flows again as soon as the guard goes
    // out of scope.
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TLongOperationGuard::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // every key is claimed before a shortcut can take it; Escape then arrives as a key
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Returning true drops the event, so every key except Escape is eaten, on press and on
        // release alike.
        return static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape;
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace octaro
