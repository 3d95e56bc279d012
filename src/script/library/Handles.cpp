/*
 * Implements positioned reads and writes for script files and memory streams, along with the
 * handle tables that own them. Each channel keeps its own Position, which only advances by the
 * bytes actually moved. A memory stream grows on write, and its size is capped at INT32_MAX. The
 * handle tables hand out 1-based handles, fill the lowest empty slot first, and drop empty slots
 * from the end on removal.
 */
#include "Handles.h"

#include "Runtime.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace octaro::script {

int64_t TScriptFile::Read(void* bytes, size_t count) {
    const int64_t n = File.ReadAt(Position, bytes, count);
    // A failed or empty transfer (n <= 0) leaves the position unchanged and reports 0 bytes moved.
    if (n > 0) Position += n;
    return std::max<int64_t>(n, 0);
}

int64_t TScriptFile::Write(const void* bytes, size_t count) {
    const int64_t n = File.WriteAt(Position, bytes, count);
    if (n > 0) Position += n;
    return std::max<int64_t>(n, 0);
}

int64_t TMemoryStream::Read(void* bytes, size_t count) {
    // The count is clamped to the bytes left: with size 10, position 8 and count 4, n is 2. A
    // position at or past the end gives 0.
    const int64_t n = std::clamp<int64_t>(Size() - Position, 0, int64_t(count));
    if (n > 0) std::memcpy(bytes, Bytes.data() + Position, size_t(n));
    Position += n;
    return n;
}

namespace {

// Streams keep 32-bit sizes and positions, as scripts see them.
void Resize(std::string& bytes, int64_t size) {
    if (size > INT32_MAX) ThrowFault("Out of memory");
    try {
        bytes.resize(size_t(size));
    } catch (const std::bad_alloc&) {
        ThrowFault("Out of memory");
    }
}

} // namespace

int64_t TMemoryStream::Write(const void* bytes, size_t count) {
    if (count == 0) return 0;
    // a write past the end grows the stream; the gap reads as zeros
    if (Position + int64_t(count) > Size()) Resize(Bytes, Position + int64_t(count));
    std::memcpy(Bytes.data() + Position, bytes, count);
    Position += int64_t(count);
    return int64_t(count);
}

void TMemoryStream::SetSize(int64_t size) {
    Resize(Bytes, std::max<int64_t>(size, 0));
    // Shrinking the stream below the position pulls the position back to the new end.
    Position = std::min(Position, Size());
}

template <class T>
int32_t THandleTable<T>::Add(std::unique_ptr<T> item) {
    // A free slot inside the vector can only exist when fewer items are live than slots exist.
    if (FLive < FItems.size()) {
        const auto free = std::find(FItems.begin(), FItems.end(), nullptr);
        *free = std::move(item);
        ++FLive;
        return int32_t(free - FItems.begin()) + 1;
    }
    if (FItems.size() >= size_t(MaxHandle)) ThrowFault("Too many open handles");
    FItems.push_back(std::move(item));
    ++FLive;
    return int32_t(FItems.size());
}

template <class T>
T& THandleTable<T>::Live(int32_t handle) const {
    if (T* item = Find(handle)) return *item;
    ThrowFault(FDeadText);
}

template <class T>
bool THandleTable<T>::Remove(int32_t handle) {
    if (!Find(handle)) return false;
    FItems[size_t(handle) - 1].reset();
    --FLive;
    // Dropping the trailing empty slots keeps FLive equal to the size whenever no holes remain.
    while (!FItems.empty() && !FItems.back())
        FItems.pop_back();
    return true;
}

template class THandleTable<TScriptFile>;
template class THandleTable<TMemoryStream>;
template class THandleTable<TStringList>;

void TScriptHandles::Clear() {
    Files.Clear();
    Streams.Clear();
    Lists.Clear();
}

} // namespace octaro::script
