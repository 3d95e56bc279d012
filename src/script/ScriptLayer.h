// The compile-time data pool: one layer per object instance and sub, the named data items of the
// whole script, their packed numeric bytes, their strings and the protection mask.
#pragma once

#include "Q2_types.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace octaro::script {

// Names of the constants the implementation compiler adds for literal arguments.
inline constexpr std::string_view IntConstName = "ICST";
inline constexpr std::string_view FloatConstName = "FCST";
inline constexpr std::string_view StringConstName = "SCST";

struct TMaskEntry {
    int32_t Start = 0;     // offset in the numeric data
    uint8_t Protected = 0; // 1 for CONST and POINTER runs

    bool operator==(const TMaskEntry&) const = default;
};

class TScriptLayer;

// One object instance or sub.
class TObjectLayer {
public:
    explicit TObjectLayer(TScriptLayer& owner) : FOwner(owner) {}
    TObjectLayer(const TObjectLayer&) = delete;
    TObjectLayer& operator=(const TObjectLayer&) = delete;

    TScriptLayer& ScriptLayer() const { return FOwner; }

    // all four stored upper-case
    std::string ObjName;
    std::string InstanceName;
    std::string ParentName;
    std::string ParentInstanceName;
    int32_t ObjectIndex = 0;
    int32_t SubIndex = 0; // 0 for an object instance, 1, 2, ... for its subs
    int32_t ArgumentCount = 0;
    std::deque<TObjectLayerItem> ObjectItem;

    bool MainObject = false;
    // character positions of its delimiters, 0 until found
    int32_t BeginPos = 0;
    int32_t DeclarationPos = 0;
    int32_t ImplementationPos = 0;
    int32_t EndPos = 0;
    int32_t FunctionCount = 0;
    // token indexes of its statements: after IMPLEMENTATION up to before the object end
    int32_t FirstImplToken = 0;
    int32_t LastImplToken = -1;
    int32_t DataSize = 0; // bytes of numeric data declared through this layer

    // What every name declared in this layer starts with.
    std::string ScopePrefix() const;
    // Declares into the pool and counts the storage in this layer's data size.
    int DeclareData(const std::string& name, uint16_t structType, const TTextPosition& position,
                    const TInitialValue& value = {});

private:
    TScriptLayer& FOwner;
};

class TScriptLayer {
public:
    std::vector<std::unique_ptr<TObjectLayer>> ObjectLayers;
    std::deque<TObjectLayerItem> SharedItem; // position = data index
    std::vector<std::string> StringData;
    // Fired after each declaration with the new data index.
    std::function<void(int)> OnDeclared;

    const std::vector<uint8_t>& NumericData() const { return FNumericData; }
    const std::vector<TMaskEntry>& Mask() const { return FMask; }
    int32_t ObjectCounter() const { return FObjectCounter; }
    int32_t NextObjectIndex() { return ++FObjectCounter; }

    TObjectLayer& AddLayer();

    // Adds an item named `name` upper-cased and stores its initial value; returns its data index.
    int DeclareData(const std::string& name, uint16_t structType, const TTextPosition& position,
                    const TInitialValue& value = {});
    // First item with that name, any case, or -1.
    int FindData(std::string_view name) const;
    bool DataExists(std::string_view name) const { return FindData(name) >= 0; }
    // Overwrites the stored initial value of the first item with that name.
    bool WriteData(std::string_view name, const TInitialValue& value);
    void WriteData(int index, const TInitialValue& value);
    // The item's bytes in the numeric data or its string; valid until the next declaration.
    void* DataAddress(std::string_view name);
    // A numeric item's stored value, read at its type's width with its sign.
    std::optional<int32_t> ReadInteger(int index) const;

    int FindIntConst(int32_t value, uint8_t type) const;
    int FindFloatConst(float value) const;
    int FindStringConst(const std::string& text) const;

    void Clear();

    // The numeric data as a zlib stream (deflate level 9) and back.
    std::string WR_NumericData() const;
    bool SetWR_NumericData(std::string_view deflated);
    // The mask as 8 bytes per entry: the start offset, the flag, three zero bytes.
    std::string WR_Mask() const;
    bool SetWR_Mask(std::string_view raw);

private:
    void ExtendMask(uint16_t structType);
    void IndexConstant(int index);
    void StoreValue(const TObjectLayerItem& item, const TInitialValue& value);

    std::vector<uint8_t> FNumericData;
    std::vector<TMaskEntry> FMask;
    int32_t FObjectCounter = 0;
    std::unordered_map<std::string, int> FFirstByName;
    std::unordered_map<uint64_t, int> FIntConsts;   // type and value
    std::unordered_map<uint32_t, int> FFloatConsts; // bits, with -0 folded into 0
    std::unordered_map<std::string, int> FStringConsts;
};

} // namespace octaro::script
