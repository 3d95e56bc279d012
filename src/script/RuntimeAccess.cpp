// What a host reads and writes of a linked script: its items and the blocks of its memory.
#include "RuntimeTables.h"
#include "library/TypeAccess.h"

#include <algorithm>

namespace octaro::script {

namespace {

// Blocks start on this boundary and keep at least this gap to the one before, so a script that
// runs one byte past a block meets no other block's bytes.
constexpr uint64_t BlockAlignment = 16;

} // namespace

int32_t TRuntime::IntegerItem(size_t index) const {
    const uint8_t* at = DataTable.at(index).Address;
    switch (TypeOf(DataTable[index].StructType)) {
    case tcSINT8:
        return Load<tcSINT8>(at);
    case tcUINT16:
        return Load<tcUINT16>(at);
    case tcSINT16:
        return Load<tcSINT16>(at);
    case tcUINT32:
    case tcSINT32:
    case tcFLOAT32:
        return Load<tcSINT32>(at);
    default:
        return Load<tcUINT8>(at);
    }
}

void TRuntime::SetIntegerItem(size_t index, int32_t value) {
    const TData& d = DataTable.at(index);
    // little-endian: the low bytes are the value truncated to the item's width
    std::memcpy(d.Address, &value, size_t(StorageSize(TypeOf(d.StructType))));
}

void TRuntime::SetStringItem(size_t index, const std::string& value) {
    const TData& d = DataTable.at(index);
    if (TypeOf(d.StructType) == tcSTRING) *reinterpret_cast<std::string*>(d.Address) = value;
}

uint32_t TRuntime::AddBlock(int32_t size, uint8_t*& bytes) {
    const size_t n = size_t(std::max(size, 0));
    const uint64_t after = FBlocks.empty() ? uint64_t(MemoryBase) + Memory.size()
                                           : uint64_t(FBlocks.back().Address) + FBlocks.back().Size;
    const uint64_t address = (after + 2 * BlockAlignment - 1) / BlockAlignment * BlockAlignment;
    if (address + n > UINT32_MAX) ThrowFault("Out of memory");
    // calloc leaves the pages of a large block untouched until they are used
    THandedBlock block{uint32_t(address), n};
    block.Bytes.reset(static_cast<uint8_t*>(std::calloc(std::max<size_t>(n, 1), 1)));
    if (!block.Bytes) ThrowFault("Out of memory");
    bytes = block.Bytes.get();
    FBlocks.push_back(std::move(block));
    return uint32_t(address);
}

uint8_t* TRuntime::Bytes(uint32_t address, int32_t count) {
    if (count <= 0) return nullptr;
    const uint64_t n = uint64_t(count);
    if (address >= MemoryBase && address - MemoryBase + n <= Memory.size())
        return Memory.data() + (address - MemoryBase);
    const auto after =
        std::upper_bound(FBlocks.begin(), FBlocks.end(), address,
                         [](uint32_t a, const THandedBlock& block) { return a < block.Address; });
    if (after != FBlocks.begin()) {
        const THandedBlock& block = *std::prev(after);
        if (address - block.Address + n <= block.Size)
            return block.Bytes.get() + (address - block.Address);
    }
    ThrowFault("Access outside the script memory");
}

std::optional<std::string> TRuntime::FilePath(TFileUse use, const std::string& name) const {
    if (!Host) return name;
    if (!Host->FileAllowed(use, name)) return std::nullopt;
    return Host->FilePath(name);
}

} // namespace octaro::script
