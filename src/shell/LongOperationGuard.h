// While a long operation runs on the UI thread and pumps events to stay alive, nothing else may
// start: input from the user is dropped, except Escape, which is how a wait is cancelled.
// Painting, timers and the program's own events go on.
#pragma once

#include <QObject>

namespace octaro {

class TLongOperationGuard : public QObject {
    Q_OBJECT

public:
    // Guards from construction to destruction.
    TLongOperationGuard();
    ~TLongOperationGuard() override;
    TLongOperationGuard(const TLongOperationGuard&) = delete;
    TLongOperationGuard& operator=(const TLongOperationGuard&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace octaro
