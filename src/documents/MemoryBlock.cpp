#include "MemoryBlock.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace octaro {

namespace {

constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kMapThreshold = kHugePage; // smaller blocks stay on the heap

size_t RoundUp(size_t n, size_t unit) {
    return (n + unit - 1) / unit * unit;
}

// A fresh mapping of `capacity` bytes (a multiple of kHugePage) starting on a huge-page boundary.
uint8_t* MapAligned(size_t capacity) {
    size_t span = capacity + kHugePage;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    auto start = reinterpret_cast<uintptr_t>(raw);
    uintptr_t aligned = RoundUp(start, kHugePage);
    if (aligned > start) munmap(raw, aligned - start);
    size_t tail = start + span - (aligned + capacity);
    if (tail > 0) munmap(reinterpret_cast<void*>(aligned + capacity), tail);
    auto* data = reinterpret_cast<uint8_t*>(aligned);
    madvise(data, capacity, MADV_HUGEPAGE);
    return data;
}

} // namespace

void TMemoryBlock::Renew(size_t size) {
    TMemoryBlock fresh;
    if (size >= kMapThreshold) {
        fresh.FCapacity = RoundUp(size + size / 8, kHugePage);
        fresh.FData = MapAligned(fresh.FCapacity);
        if (!fresh.FData) throw std::bad_alloc();
        fresh.FMapped = true;
    } else {
        fresh.FCapacity = size ? size : 1;
        fresh.FData = static_cast<uint8_t*>(std::calloc(fresh.FCapacity, 1));
        if (!fresh.FData) throw std::bad_alloc();
    }
    fresh.FSize = size;
    std::swap(FData, fresh.FData);
    std::swap(FSize, fresh.FSize);
    std::swap(FCapacity, fresh.FCapacity);
    std::swap(FMapped, fresh.FMapped);
}

// A page neither present nor swapped out was never touched: the kernel gives it zeros.
bool TMemoryBlock::Untouched(size_t pos, size_t count) const {
    if (!FMapped || count == 0 || pos + count > FSize) return false;
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(FData) + pos) / page;
    const uintptr_t last = (reinterpret_cast<uintptr_t>(FData) + pos + count - 1) / page;
    // opened once: a save asks for every few megabytes of a large document
    static const int fd = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::vector<uint64_t> entries(last - first + 1);
    const ssize_t want = ssize_t(entries.size() * sizeof(uint64_t));
    if (pread(fd, entries.data(), size_t(want), off_t(first * 8)) != want) return false;
    constexpr uint64_t kPresentOrSwapped = uint64_t(3) << 62;
    for (uint64_t entry : entries)
        if (entry & kPresentOrSwapped) return false;
    return true;
}

TMemoryBlock::~TMemoryBlock() {
    if (FMapped)
        munmap(FData, FCapacity);
    else
        std::free(FData);
}

void TMemoryBlock::Resize(size_t size) {
    // grow with an eighth to spare; give memory back only when most of it is unused
    if (size > FCapacity) {
        Reallocate(size + size / 8);
    } else if (FCapacity > kMapThreshold && size < FCapacity / 4) {
        // giving memory back is optional: a shrink never fails for want of a new block
        try {
            Reallocate(size + size / 8);
        } catch (const std::bad_alloc&) {
        }
    }
    FSize = size;
}

void TMemoryBlock::Reallocate(size_t capacity) {
    if (capacity < kMapThreshold) {
        if (capacity == 0) capacity = 1;
        void* heap = FMapped ? std::malloc(capacity) : std::realloc(FData, capacity);
        if (!heap) throw std::bad_alloc();
        if (FMapped) {
            std::memcpy(heap, FData, FSize < capacity ? FSize : capacity);
            munmap(FData, FCapacity);
        }
        FData = static_cast<uint8_t*>(heap);
        FCapacity = capacity;
        FMapped = false;
        return;
    }
    capacity = RoundUp(capacity, kHugePage);
    uint8_t* fresh = MapAligned(capacity);
    if (!fresh) throw std::bad_alloc();
    if (FMapped) {
        // move the pages, not the bytes: the old mapping lands at the start of the new one
        size_t keep = FCapacity < capacity ? FCapacity : capacity;
        if (FCapacity > capacity) munmap(FData + capacity, FCapacity - capacity);
        void* moved = mremap(FData, keep, keep, MREMAP_MAYMOVE | MREMAP_FIXED, fresh);
        if (moved == MAP_FAILED) {
            if (FCapacity > capacity) FCapacity = capacity;
            munmap(fresh, capacity);
            throw std::bad_alloc();
        }
    } else if (FData) {
        std::memcpy(fresh, FData, FSize);
        std::free(FData);
    }
    FData = fresh;
    FCapacity = capacity;
    FMapped = true;
}

} // namespace octaro
