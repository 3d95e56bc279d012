// The script address space: the data memory and the blocks beside it, each at a 32-bit address of
// its own.
#include "RuntimeTables.h"
#include "library/TypeAccess.h"

#include <algorithm>

namespace octaro::script {

namespace {

// Blocks start on this boundary and keep at least this gap to the one before, so a script that
// runs one byte past a block meets no other block's bytes.
constexpr uint64_t BlockAlignment = 16;

} // namespace

// Takes the later of the last placed block's end and the data memory's end, and adds at least 16
// bytes. It then rounds down to a multiple of 16. For example, 0x1005 gives (0x1005+31)/16*16 =
// 0x1020, and 0x1000 gives 0x1010. It only checks and does not reserve anything. Callers run it
// before allocating, so running out of 32-bit address space throws while nothing has changed yet.
uint32_t TRuntime::NextAddress(size_t size) const {
    const uint64_t after = std::max<uint64_t>(FNextAddress, uint64_t(MemoryBase) + Memory.size());
    const uint64_t address = (after + 2 * BlockAlignment - 1) / BlockAlignment * BlockAlignment;
    if (address + size > UINT32_MAX) ThrowFault("Out of memory");
    return uint32_t(address);
}

// FNextAddress only grows, so each block is appended above every earlier one. FBlocks therefore
// stays sorted by Address, which the binary search in BlockAt needs.
uint32_t TRuntime::Place(THandedBlock block) {
    block.Address = NextAddress(block.Size);
    FNextAddress = uint64_t(block.Address) + block.Size;
    FBlocks.push_back(std::move(block));
    return FBlocks.back().Address;
}

// A negative size gives an empty block. At least one byte is allocated, so even an empty block has
// its own non-null start that FreeBlock can find.
uint32_t TRuntime::AddBlock(int32_t size, uint8_t*& bytes) {
    const size_t n = size_t(std::max(size, 0));
    NextAddress(n);
    // calloc leaves the pages of a large block untouched until they are used
    THandedBlock block{0, n};
    block.Bytes.reset(static_cast<uint8_t*>(std::calloc(std::max<size_t>(n, 1), 1)));
    if (!block.Bytes) ThrowFault("Out of memory");
    block.At = bytes = block.Bytes.get();
    return Place(std::move(block));
}

// Finds the last block starting at or below the address. An address equal to the block's end still
// matches, so a pointer just past a block stays valid. A block that is not Live is not returned.
std::vector<TRuntime::THandedBlock>::iterator TRuntime::BlockAt(uint32_t address) {
    const auto after =
        std::upper_bound(FBlocks.begin(), FBlocks.end(), address,
                         [](uint32_t a, const THandedBlock& block) { return a < block.Address; });
    if (after == FBlocks.begin()) return FBlocks.end();
    const auto block = std::prev(after);
    return address - block->Address <= block->Size && block->Live() ? block : FBlocks.end();
}

// Only blocks that own their bytes, and only by their exact start pointer. String blocks and
// interior pointers throw.
std::vector<TRuntime::THandedBlock>::iterator TRuntime::OwnedBlockStarting(const uint8_t* at) {
    const auto block = std::find_if(FBlocks.begin(), FBlocks.end(),
                                    [at](const THandedBlock& b) { return b.Bytes && b.At == at; });
    if (!at || block == FBlocks.end()) ThrowFault("Invalid pointer operation");
    return block;
}

uint8_t* TRuntime::Bytes(uint32_t address, int32_t count) {
    if (count <= 0) return nullptr;
    // Uses 64-bit arithmetic, so address offset plus count cannot wrap around before the bounds
    // check.
    const uint64_t n = uint64_t(count);
    if (address >= MemoryBase && address - MemoryBase + n <= Memory.size())
        return Memory.data() + (address - MemoryBase);
    const auto block = BlockAt(address);
    if (block != FBlocks.end() && address - block->Address + n <= block->Size)
        return block->At + (address - block->Address);
    ThrowFault("Access outside the script memory");
}

void TRuntime::DetachItems(const uint8_t* lo, const uint8_t* hi) {
    // compared as numbers: the memory may be gone already
    const uintptr_t from = uintptr_t(lo), to = uintptr_t(hi);
    // Detaches only items whose whole range lies inside [lo, hi].
    for (TData& d : DataTable)
        if (d.Lo && uintptr_t(d.Lo) >= from && uintptr_t(d.Hi) <= to) d.Detach();
}

void TRuntime::FreeBlock(const uint8_t* at) {
    const auto block = OwnedBlockStarting(at);
    // Items are detached before the erase, which frees the bytes through Bytes.
    DetachItems(block->At, block->At + block->Size);
    FBlocks.erase(block);
}

void TRuntime::ResizeBlock(TData& d, int32_t size) {
    auto block = OwnedBlockStarting(d.Address);
    const size_t n = size_t(std::max(size, 0)), kept = std::min(n, block->Size);
    // Checks for a new address before realloc, so a failure throws while the block is still
    // intact.
    NextAddress(n);
    auto* at = static_cast<uint8_t*>(std::realloc(block->At, std::max<size_t>(n, 1)));
    if (!at) ThrowFault("Out of memory"); // the old block stays as it was
    // realloc has already freed or reused the old bytes, so the old owner must let go of them
    // without freeing.
    block->Bytes.release();
    // Zeroes only the grown tail. For example, going from 10 to 20 bytes zeroes bytes 10 to 19.
    std::fill(at + kept, at + n, uint8_t(0));
    const uint8_t* oldAt = block->At;
    const size_t oldSize = block->Size;
    FBlocks.erase(block);
    // The block gets a fresh script address even when realloc kept the pointer. Items aimed at the
    // old range are detached and only d is retargeted.
    DetachItems(oldAt, oldAt + oldSize);
    THandedBlock moved{0, n, at};
    moved.Bytes.reset(at);
    Place(std::move(moved));
    d.Retarget(at, at, at + n);
}

// Address 0 detaches the item. An address at the memory's or a block's end is accepted.
void TRuntime::AimAt(TData& d, uint32_t address) {
    if (address == 0) return d.Detach();
    // no block holds string objects
    if (TypeOf(d.StructType) != tcSTRING) {
        if (address >= MemoryBase && address - MemoryBase <= Memory.size()) {
            uint8_t* lo = Memory.data();
            return d.Retarget(lo + (address - MemoryBase), lo, lo + Memory.size());
        }
        const auto block = BlockAt(address);
        if (block != FBlocks.end())
            return d.Retarget(block->At + (address - block->Address), block->At,
                              block->At + block->Size, block->Owner);
    }
    ThrowFault("Access outside the script memory");
}

uint32_t TRuntime::ScriptAddress(const TData& d, const uint8_t* at) const {
    // Reverses AimAt. It gives 0 when the pointer is outside the item's range or the item's owner
    // no longer holds it. Only items whose range starts at the memory or at a live block can be
    // mapped.
    if (!d.Lo || at < d.Lo || at > d.Hi || !d.OwnerHolds()) return 0;
    if (!Memory.empty() && d.Lo == Memory.data()) return MemoryBase + uint32_t(at - d.Lo);
    for (const THandedBlock& block : FBlocks)
        if (block.At == d.Lo && block.Live()) return block.Address + uint32_t(at - d.Lo);
    return 0;
}

// Each string object has at most one block, keyed by its address. The block is kept while the data
// pointer and size are unchanged. Otherwise it is replaced at a new address, and the earlier
// script address stops resolving.
uint32_t TRuntime::AddressOfString(std::string& s) {
    if (s.empty()) return 0;
    auto* at = reinterpret_cast<uint8_t*>(s.data());
    const auto known = std::find_if(FBlocks.begin(), FBlocks.end(),
                                    [&s](const THandedBlock& b) { return b.Owner == &s; });
    if (known != FBlocks.end()) {
        if (known->At == at && known->Size == s.size()) return known->Address;
        FBlocks.erase(known);
    }
    return Place(THandedBlock{0, s.size(), at, &s});
}

void TRuntime::ForgetString(const std::string& s) {
    // Removes the string's block and detaches every item whose owner is this string.
    std::erase_if(FBlocks, [&s](const THandedBlock& b) { return b.Owner == &s; });
    for (TData& d : DataTable)
        if (d.Owner == &s) d.Detach();
}

} // namespace octaro::script
