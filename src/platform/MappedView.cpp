/*
 * Maps file ranges read-only with mmap, rounding the offset down to a page boundary; the page base
 * is kept for munmap while Data points at the requested byte. The guard installs one SIGBUS
 * handler per process, which jumps back to the innermost guarded call of the faulting thread
 * through a thread-local jump buffer.
 */
#include "MappedView.h"

#include <csetjmp>
#include <csignal>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace octaro {

namespace {

thread_local sigjmp_buf* GuardedJump = nullptr;
struct sigaction PreviousBusAction {};

void OnBusError(int signal, siginfo_t* info, void* context) {
    if (GuardedJump) siglongjmp(*GuardedJump, 1);
    // not ours: behave as if we had never been here
    sigaction(SIGBUS, &PreviousBusAction, nullptr);
    raise(signal);
}

void InstallBusHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &PreviousBusAction);
    });
}

} // namespace

bool TMappedView::Map(const TFile& file, int64_t pos, size_t count) {
    Unmap();
    if (!file.IsValid() || file.IsBlockDevice() || !(file.Access() & GENERIC_READ) || pos < 0 ||
        count == 0)
        return false;
    const int64_t page = sysconf(_SC_PAGESIZE);
    // Example: with 4096-byte pages and pos 10000, base is 8192, FLength is 1808 + count and FData
    // points 1808 bytes past the mapping.
    const int64_t base = pos / page * page;
    FLength = size_t(pos - base) + count;
    FBase = mmap(nullptr, FLength, PROT_READ, MAP_SHARED | MAP_POPULATE, file.Descriptor(), base);
    if (FBase == MAP_FAILED) {
        FBase = nullptr;
        FLength = 0;
        return false;
    }
    FData = static_cast<const uint8_t*>(FBase) + (pos - base);
    return true;
}

void TMappedView::Unmap() {
    if (FBase) munmap(FBase, FLength);
    FBase = nullptr;
    FLength = 0;
    FData = nullptr;
}

bool RunGuardedAgainstBusErrors(const std::function<void()>& body) {
    InstallBusHandler();
    sigjmp_buf jump;
    // The enclosing guard's buffer is kept, so nested guards restore it on both exits.
    sigjmp_buf* outer = GuardedJump;
    // A nonzero savemask restores the signal mask when the handler jumps here.
    if (sigsetjmp(jump, 1) != 0) {
        GuardedJump = outer;
        return false;
    }
    GuardedJump = &jump;
    body();
    GuardedJump = outer;
    return true;
}

} // namespace octaro
