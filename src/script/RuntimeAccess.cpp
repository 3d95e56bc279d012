// What a host reads and writes of a linked script's items.
#include "RuntimeTables.h"
#include "library/TypeAccess.h"

namespace octaro::script {

// An item the script re-targeted may have lost its target: the host reads 0 and writes nothing.
int32_t TRuntime::IntegerItem(size_t index) const {
    const TData& d = DataTable.at(index);
    if (!Reaches(d, size_t(StorageSize(TypeOf(d.StructType))))) return 0;
    const uint8_t* at = d.Address;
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
    if (!Reaches(d, size_t(StorageSize(TypeOf(d.StructType))))) return;
    // little-endian: the low bytes are the value truncated to the item's width
    std::memcpy(d.Address, &value, size_t(StorageSize(TypeOf(d.StructType))));
}

void TRuntime::SetStringItem(size_t index, const std::string& value) {
    const TData& d = DataTable.at(index);
    if (TypeOf(d.StructType) == tcSTRING && Reaches(d, sizeof(std::string)))
        *reinterpret_cast<std::string*>(d.Address) = value;
}

std::optional<std::string> TRuntime::FilePath(TFileUse use, const std::string& name) const {
    if (!Host) return name;
    if (!Host->FileAllowed(use, name)) return std::nullopt;
    return Host->FilePath(name);
}

} // namespace octaro::script
