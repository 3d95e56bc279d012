// One contiguous, growable block of bytes for memory documents.
//
// Large blocks live in their own anonymous mapping, aligned for transparent huge pages (first
// touch of fresh 4 KiB pages is very slow), grow with spare capacity and move by remapping pages
// instead of copying them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace octaro {

class TMemoryBlock {
public:
    TMemoryBlock() = default;
    TMemoryBlock(const TMemoryBlock&) = delete;
    TMemoryBlock& operator=(const TMemoryBlock&) = delete;
    ~TMemoryBlock();

    uint8_t* Data() { return FData; }
    const uint8_t* Data() const { return FData; }
    size_t Size() const { return FSize; }
    size_t Capacity() const { return FCapacity; }

    // Sets the size; the bytes kept keep their values, new bytes are undefined. Raises
    // std::bad_alloc when memory runs out, leaving the block as it was.
    void Resize(size_t size);
    // A new block of `size` zero bytes in place of the old one; memory the block never writes is
    // never taken. Raises std::bad_alloc, leaving the block as it was.
    void Renew(size_t size);
    // True when no byte of the range was ever written or read since the block got it: memory
    // never touched, known to be zero without looking at it. False when unsure.
    bool Untouched(size_t pos, size_t count) const;

private:
    void Reallocate(size_t capacity);

    uint8_t* FData = nullptr;
    size_t FSize = 0;
    size_t FCapacity = 0;
    bool FMapped = false;
};

} // namespace octaro
