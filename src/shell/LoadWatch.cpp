#include "LoadWatch.h"

#include "MainUnit.h"
#include "StateMemoryStream.h"
#include "Translate.h"

#include <QCoreApplication>

namespace octaro {

namespace {

constexpr int64_t kWatchedSize = int64_t(32) << 20;
constexpr int kProgressPeriodMs = 100;

} // namespace

TLoadWatch::TLoadWatch(TMainForm& main, TStateMemoryStream& stream, int64_t size)
    : FMain(main), FStream(stream) {
    if (size < kWatchedSize) return;
    FGuard.emplace();
    FMain.ShowWait(Tr("loading..."));
    FStream.OnLoadProgress = [this](int64_t done, int64_t total) {
        if (!FTick.isValid() || FTick.elapsed() >= kProgressPeriodMs) {
            FMain.WaitProgress(done, total);
            QCoreApplication::processEvents();
            FTick.start();
        }
        return !FMain.WaitCancelled();
    };
}

TLoadWatch::~TLoadWatch() {
    if (!FGuard) return;
    FStream.OnLoadProgress = nullptr;
    FMain.HideWait();
}

} // namespace octaro
