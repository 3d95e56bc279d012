/*
 * Builds the compile-time data pool. Each declaration appends an item to SharedItem, reserves its
 * bytes in the numeric data or a slot in StringData, extends the protection mask, stores the
 * initial value and indexes the item by name and, for the three constant names, by value.
 * TObjectLayer forwards its declarations to the owning TScriptLayer and counts its own numeric
 * size. Every index keeps the first item that claimed a name or value. The numeric data and the
 * mask also travel as byte strings, and the numeric data is inflated under a size cap.
 */
#include "ScriptLayer.h"

#include "ScriptText.h"
#include "ZlibStream.h"

#include <bit>
#include <cstring>

namespace octaro::script {

namespace {

// a compiled script never comes near this; it only stops a crafted stream from exhausting memory
constexpr size_t MaxNumericData = size_t(256) << 20;

// A float truncates toward zero, so 2.9 gives 2 and -2.9 gives -2; the string alternative reads as
// 0.
int32_t AsInteger(const TInitialValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return *i;
    if (const auto* f = std::get_if<float>(&value)) return int32_t(*f);
    return 0;
}

// An integer converts to the nearest float; the string alternative reads as 0.
float AsFloat(const TInitialValue& value) {
    if (const auto* f = std::get_if<float>(&value)) return *f;
    if (const auto* i = std::get_if<int32_t>(&value)) return float(*i);
    return 0.0f;
}

// -0.0 and 0.0 compare equal but differ in bits, so both fold to key 0; every other value is keyed
// by its exact bit pattern.
uint32_t FloatKey(float value) {
    return value == 0.0f ? 0u : std::bit_cast<uint32_t>(value);
}

// The type sits above the 32 value bits, so the same value under two types gets two keys: -1 of
// type t is (t << 32) | 0xFFFFFFFF.
uint64_t IntKey(int32_t value, uint8_t type) {
    return (uint64_t(type) << 32) | uint32_t(value);
}

} // namespace

// Names are upper-case, so a main instance MAIN gives "MAIN." and an instance TIMER under parent
// instance MAIN gives "MAIN.TIMER.".
std::string TObjectLayer::ScopePrefix() const {
    if (MainObject) return InstanceName + ".";
    return ParentInstanceName + "." + InstanceName + ".";
}

int TObjectLayer::DeclareData(const std::string& name, uint16_t structType,
                              const TTextPosition& position, const TInitialValue& value) {
    DataSize += StorageSize(TypeOf(structType));
    return FOwner.DeclareData(name, structType, position, value);
}

TObjectLayer& TScriptLayer::AddLayer() {
    ObjectLayers.push_back(std::make_unique<TObjectLayer>(*this));
    return *ObjectLayers.back();
}

// The offset is taken before the storage grows, so it points at this item's own bytes. The mask is
// extended before the bytes are added, so a new run starts at this offset. The value is stored
// only once its storage exists. try_emplace keeps the first index of a duplicate name.
// IndexConstant reads the item back from SharedItem, so it must follow the push_back.
int TScriptLayer::DeclareData(const std::string& name, uint16_t structType,
                              const TTextPosition& position, const TInitialValue& value) {
    const uint8_t type = TypeOf(structType);
    TObjectLayerItem item;
    item.ItemKind = type == tcSTRING ? ikStringData : ikNumData;
    item.StringField0 = UpperCase(name);
    item.IntegerField0 = structType;
    item.IntegerField1 =
        type == tcSTRING ? int32_t(StringData.size()) : int32_t(FNumericData.size());
    item.Position = position;
    ExtendMask(structType);
    if (type == tcSTRING)
        StringData.emplace_back();
    else
        FNumericData.resize(FNumericData.size() + size_t(StorageSize(type)));
    StoreValue(item, value);

    const int index = int(SharedItem.size());
    FFirstByName.try_emplace(item.StringField0, index);
    SharedItem.push_back(std::move(item));
    IndexConstant(index);
    if (OnDeclared) OnDeclared(index);
    return index;
}

// An entry is added only where the protection flag changes. After two plain 4-byte items, a CONST
// pushes {8, 1}, and a second CONST adds nothing.
void TScriptLayer::ExtendMask(uint16_t structType) {
    const uint8_t flag = IsProtected(structType) ? 1 : 0;
    if (FMask.empty() || FMask.back().Protected != flag)
        FMask.push_back({int32_t(FNumericData.size()), flag});
}

// the first constant of each value is the one later literals reuse
void TScriptLayer::IndexConstant(int index) {
    // Integer constants are keyed by type and value. A float constant's 32 stored bits are read
    // back as a float, and a NaN is skipped because it never equals itself. String constants are
    // keyed by their text.
    const TObjectLayerItem& item = SharedItem[size_t(index)];
    if (item.StringField0 == IntConstName && item.ItemKind == ikNumData) {
        const uint8_t type = TypeOf(uint16_t(item.IntegerField0));
        FIntConsts.try_emplace(IntKey(*ReadInteger(index), type), index);
    } else if (item.StringField0 == FloatConstName && item.ItemKind == ikNumData) {
        const float value = std::bit_cast<float>(uint32_t(*ReadInteger(index)));
        if (value == value) FFloatConsts.try_emplace(FloatKey(value), index);
    } else if (item.StringField0 == StringConstName && item.ItemKind == ikStringData) {
        FStringConsts.try_emplace(StringData[size_t(item.IntegerField1)], index);
    }
}

void TScriptLayer::StoreValue(const TObjectLayerItem& item, const TInitialValue& value) {
    // A string item given no text stores an empty string. A float is copied as its 4 bytes in host
    // order, and an integer type keeps only its low `size` bytes, little-endian: 300 in a one-byte
    // type stores 0x2C.
    const uint8_t type = TypeOf(uint16_t(item.IntegerField0));
    if (type == tcSTRING) {
        const auto* text = std::get_if<std::string>(&value);
        StringData[size_t(item.IntegerField1)] = text ? *text : std::string();
        return;
    }
    uint8_t* at = FNumericData.data() + item.IntegerField1;
    const int32_t size = StorageSize(type);
    if (type == tcFLOAT32) {
        const uint32_t bits = std::bit_cast<uint32_t>(AsFloat(value));
        std::memcpy(at, &bits, 4);
        return;
    }
    const uint32_t bits = uint32_t(AsInteger(value));
    for (int32_t i = 0; i < size; ++i)
        at[i] = uint8_t(bits >> (8 * i)); // little-endian
}

int TScriptLayer::FindData(std::string_view name) const {
    // The name is upper-cased first, so "count" finds COUNT.
    const auto it = FFirstByName.find(UpperCase(name));
    return it == FFirstByName.end() ? -1 : it->second;
}

bool TScriptLayer::WriteData(std::string_view name, const TInitialValue& value) {
    const int index = FindData(name);
    // No item of that name: nothing is written and the caller gets false.
    if (index < 0) return false;
    WriteData(index, value);
    return true;
}

void TScriptLayer::WriteData(int index, const TInitialValue& value) {
    StoreValue(SharedItem[size_t(index)], value);
}

void* TScriptLayer::DataAddress(std::string_view name) {
    const int index = FindData(name);
    if (index < 0) return nullptr;
    const TObjectLayerItem& item = SharedItem[size_t(index)];
    if (item.ItemKind == ikStringData) return &StringData[size_t(item.IntegerField1)];
    return FNumericData.data() + item.IntegerField1;
}

// Bytes are read little-endian. SINT8 and SINT16 extend the sign, UINT16 fills with zeros, and the
// 32-bit types, float included, return the raw pattern. Bytes FF FF read as -1 in SINT16 and as
// 65535 in UINT16. Any other type reads one unsigned byte.
std::optional<int32_t> TScriptLayer::ReadInteger(int index) const {
    if (index < 0 || index >= int(SharedItem.size())) return std::nullopt;
    const TObjectLayerItem& item = SharedItem[size_t(index)];
    const uint8_t type = TypeOf(uint16_t(item.IntegerField0));
    if (item.ItemKind != ikNumData) return std::nullopt;
    const uint8_t* at = FNumericData.data() + item.IntegerField1;
    switch (type) {
    case tcSINT8:
        return int32_t(int8_t(at[0]));
    case tcSINT16:
        return int32_t(int16_t(uint16_t(at[0] | at[1] << 8)));
    case tcUINT16:
        return int32_t(at[0] | at[1] << 8);
    case tcUINT32:
    case tcSINT32:
    case tcFLOAT32: {
        uint32_t bits = 0;
        std::memcpy(&bits, at, 4);
        return int32_t(bits);
    }
    default:
        return int32_t(at[0]);
    }
}

int TScriptLayer::FindIntConst(int32_t value, uint8_t type) const {
    const auto it = FIntConsts.find(IntKey(value, type));
    return it == FIntConsts.end() ? -1 : it->second;
}

int TScriptLayer::FindFloatConst(float value) const {
    if (value != value) return -1; // no number equals NaN
    // -0.0 finds the 0.0 constant through the folded key.
    const auto it = FFloatConsts.find(FloatKey(value));
    return it == FFloatConsts.end() ? -1 : it->second;
}

int TScriptLayer::FindStringConst(const std::string& text) const {
    const auto it = FStringConsts.find(text);
    return it == FStringConsts.end() ? -1 : it->second;
}

// The counter restarts, so the next NextObjectIndex returns 1. OnDeclared stays set.
void TScriptLayer::Clear() {
    for (auto& layer : ObjectLayers)
        layer->ObjectItem.clear();
    ObjectLayers.clear();
    SharedItem.clear();
    StringData.clear();
    FNumericData.clear();
    FMask.clear();
    FObjectCounter = 0;
    FFirstByName.clear();
    FIntConsts.clear();
    FFloatConsts.clear();
    FStringConsts.clear();
}

std::string TScriptLayer::WR_NumericData() const {
    return Deflate({reinterpret_cast<const char*>(FNumericData.data()), FNumericData.size()}, 9);
}

bool TScriptLayer::SetWR_NumericData(std::string_view deflated) {
    // On a damaged stream, or one inflating past MaxNumericData, the data is left as it was and
    // the caller gets false.
    const auto bytes = Inflate(deflated, MaxNumericData);
    if (!bytes) return false;
    FNumericData.assign(bytes->begin(), bytes->end());
    return true;
}

std::string TScriptLayer::WR_Mask() const {
    // Entry {8, 1} becomes 08 00 00 00 01 00 00 00; bytes 5-7 keep the zeros the string was filled
    // with.
    std::string raw(FMask.size() * 8, '\0');
    for (size_t i = 0; i < FMask.size(); ++i) {
        const uint32_t start = uint32_t(FMask[i].Start);
        for (int b = 0; b < 4; ++b)
            raw[i * 8 + size_t(b)] = char(start >> (8 * b));
        raw[i * 8 + 4] = char(FMask[i].Protected);
    }
    return raw;
}

bool TScriptLayer::SetWR_Mask(std::string_view raw) {
    // Only whole 8-byte entries are accepted, and bytes 5-7 are ignored. The mask is replaced only
    // on success, and an empty string gives an empty mask.
    if (raw.size() % 8 != 0) return false;
    std::vector<TMaskEntry> mask(raw.size() / 8);
    for (size_t i = 0; i < mask.size(); ++i) {
        uint32_t start = 0;
        for (int b = 0; b < 4; ++b)
            start |= uint32_t(uint8_t(raw[i * 8 + size_t(b)])) << (8 * b);
        mask[i] = {int32_t(start), uint8_t(raw[i * 8 + 4])};
    }
    FMask = std::move(mask);
    return true;
}

} // namespace octaro::script
