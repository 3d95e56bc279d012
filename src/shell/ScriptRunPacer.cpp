/*
 * Paces a script run on the UI thread: the run asks for a number of steps at a time, and between
 * stretches the pacer raises the wait layer after a delay, pumps events and checks for Escape.
 */
#include "ScriptRunPacer.h"

#include "Runtime.h"
#include "Translate.h"

#include <QCoreApplication>

namespace octaro {

int64_t TScriptRunPacer::Start() {
    FSinceStart.start();
    return StepsPerStretch;
}

int64_t TScriptRunPacer::MoreSteps() {
    // Without a watch the run never shows the wait, never pumps events and cannot be stopped by
    // Escape.
    if (!FWatch) return StepsPerStretch;
    if (!FGuard) {
        // A run shorter than WaitDelayMs never shows the wait layer.
        if (FSinceStart.elapsed() < WaitDelayMs) return StepsPerStretch;
        FGuard = std::make_unique<TLongOperationGuard>();
        FWatch->ShowWait(Tr("running script..."));
        FSincePump.start();
    }
    if (FSincePump.elapsed() >= PumpPeriodMs) {
        QCoreApplication::processEvents();
        FSincePump.start();
    }
    // Escape becomes a script fault thrown out of the run loop.
    if (FWatch->WaitCancelled()) script::ThrowFault(Tr("script stopped").toUtf8().constData());
    return StepsPerStretch;
}

void TScriptRunPacer::Pause() {
    if (FGuard && FWatch) FWatch->HideWait();
    FGuard.reset();
    // Restarting the clock means that after a script dialog the wait comes back only once the
    // delay has passed again.
    FSinceStart.start();
}

} // namespace octaro
