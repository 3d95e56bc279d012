// A script runs on the user-interface thread. Between stretches of its steps the pacer keeps the
// window alive: after a short delay it shows the wait layer, pumps events now and then, and stops
// the run when the user presses Escape. User input other than Escape waits meanwhile.
#pragma once

#include "LongOperationGuard.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <memory>

namespace octaro {

// Where the wait shows and where Escape is seen: the main window's wait layer.
class TScriptRunWatch {
public:
    virtual ~TScriptRunWatch() = default;
    virtual void ShowWait(const QString& text) = 0;
    virtual void HideWait() = 0;
    virtual bool WaitCancelled() = 0;
};

class TScriptRunPacer {
public:
    // Steps between two looks at the clock: a fraction of a millisecond of script.
    static constexpr int64_t StepsPerStretch = 1 << 14;
    static constexpr qint64 WaitDelayMs = 400;
    static constexpr qint64 PumpPeriodMs = 50;

    void SetWatch(TScriptRunWatch* watch) { FWatch = watch; }

    // A run begins: the steps of its first stretch.
    int64_t Start();
    // The next stretch; a run fault "script stopped" when the user pressed Escape.
    int64_t MoreSteps();
    // A dialog of the script opens: the wait goes away while the user answers it.
    void Pause();
    // The run ended, however it ended.
    void Finish() { Pause(); }

private:
    TScriptRunWatch* FWatch = nullptr;
    std::unique_ptr<TLongOperationGuard> FGuard;
    QElapsedTimer FSinceStart;
    QElapsedTimer FSincePump;
};

} // namespace octaro
