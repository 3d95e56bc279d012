/*
 * Only loads of at least 32 MiB (33554432 bytes) get the wait layer and paced load progress;
 * smaller loads go unwatched.
 */
#include "LoadWatch.h"

#include "MainUnit.h"
#include "StateMemoryStream.h"
#include "Translate.h"

namespace octaro {

namespace {

constexpr int64_t kWatchedSize = int64_t(32) << 20;

} // namespace

TLoadWatch::TLoadWatch(TMainForm& main, TStateMemoryStream& stream, int64_t size)
    : FMain(main), FStream(stream) {
    if (size < kWatchedSize) return;
    FGuard.emplace();
    FMain.ShowWait(Tr("loading..."));
    FStream.OnLoadProgress = [this](int64_t done, int64_t total) {
        return FPacer.Step(FMain, done, total);
    };
}

TLoadWatch::~TLoadWatch() {
    // An engaged FGuard marks that the constructor hooked the stream; otherwise nothing needs
    // undoing.
    if (!FGuard) return;
    FStream.OnLoadProgress = nullptr;
    FMain.HideWait();
}

} // namespace octaro
