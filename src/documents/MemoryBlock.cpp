#include "MemoryBlock.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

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
