// Read-only views of file ranges mapped into memory, for scanning files at memory speed.
#pragma once

#include "File.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace octaro {

class TMappedView {
public:
    TMappedView() = default;
    TMappedView(const TMappedView&) = delete;
    TMappedView& operator=(const TMappedView&) = delete;
    ~TMappedView() { Unmap(); }

    // Maps [pos, pos + count) of a readable file, its pages loaded at once; false when the
    // file cannot be mapped (a device, a handle without read access).
    bool Map(const TFile& file, int64_t pos, size_t count);
    void Unmap();
    const uint8_t* Data() const { return FData; }

private:
    void* FBase = nullptr;
    size_t FLength = 0;
    const uint8_t* FData = nullptr;
};

// Runs `body`, which reads mapped memory. When the file behind a mapping shrank meanwhile the
// read raises SIGBUS; instead of ending the process, `body` is abandoned and the result is false.
bool RunGuardedAgainstBusErrors(const std::function<void()>& body);

} // namespace octaro
