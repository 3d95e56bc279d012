// A large load into memory shows its progress in the wait layer, keeps the window painting and
// stops on Escape; the rest of the input waits.
#pragma once

#include "LongOperationGuard.h"
#include "ProgressPacer.h"

#include <cstdint>
#include <optional>

namespace octaro {

class TMainForm;
class TStateMemoryStream;

class TLoadWatch {
public:
    // Watches loads of `size` bytes and more than a moment; smaller ones run unwatched.
    TLoadWatch(TMainForm& main, TStateMemoryStream& stream, int64_t size);
    ~TLoadWatch();
    TLoadWatch(const TLoadWatch&) = delete;
    TLoadWatch& operator=(const TLoadWatch&) = delete;

private:
    TMainForm& FMain;
    TStateMemoryStream& FStream;
    std::optional<TLongOperationGuard> FGuard;
    TProgressPacer FPacer{100}; // ms
};

} // namespace octaro
