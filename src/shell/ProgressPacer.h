// A long step on the UI thread reports its progress through the wait layer: shown at most once
// per period, the window painting meanwhile, and the user's Escape read on every report.
#pragma once

#include "FindCommands.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdint>

namespace octaro {

class TProgressPacer {
public:
    explicit TProgressPacer(qint64 periodMs) : FPeriodMs(periodMs) {}

    // False once the user asked the wait to stop.
    bool Step(TFindHost& host, int64_t done, int64_t total) {
        if (!FTick.isValid() || FTick.elapsed() >= FPeriodMs) {
            host.WaitProgress(done, total);
            QCoreApplication::processEvents();
            FTick.start();
        }
        return !host.WaitCancelled();
    }

private:
    qint64 FPeriodMs;
    QElapsedTimer FTick;
};

} // namespace octaro
