// Type and structure codes of script data, text positions, and the items of the data pool.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace octaro::script {

// Type codes: the low nibble of the structure-and-type word.
inline constexpr uint8_t tcUINT8 = 0;
inline constexpr uint8_t tcSINT8 = 1;
inline constexpr uint8_t tcUINT16 = 2;
inline constexpr uint8_t tcSINT16 = 3;
inline constexpr uint8_t tcUINT32 = 4;
inline constexpr uint8_t tcSINT32 = 5;
inline constexpr uint8_t tcFLOAT32 = 6;
inline constexpr uint8_t tcCHAR = 7;
inline constexpr uint8_t tcSTRING = 8;
// an OBJECT declaration keeps its place in the same nibble
inline constexpr uint8_t tcINTERNAL = 10;
inline constexpr uint8_t tcEXTERNAL = 11;

// Structure codes: the high nibble of the structure-and-type word.
inline constexpr uint16_t stNone = 0;
inline constexpr uint16_t stCONST = 0x1000;
inline constexpr uint16_t stVAR = 0x2000;
inline constexpr uint16_t stINIT = 0x3000;
inline constexpr uint16_t stPOINTER = 0x4000;
inline constexpr uint16_t stLABEL = 0x5000;
inline constexpr uint16_t stSUB = 0x6000;
inline constexpr uint16_t stOBJECT = 0x7000;
inline constexpr uint16_t stPLUGOBJ = 0x8000;

inline constexpr uint16_t ArrayElementBit = 0x0010;
// every reference item the parser makes (labels, objects, subs, plug-in handles)
inline constexpr uint16_t ConstSint32 = stCONST | tcSINT32;

constexpr uint8_t TypeOf(uint16_t structType) {
    return structType & 0x000F;
}
constexpr uint16_t StructureOf(uint16_t structType) {
    return structType & 0xF000;
}
constexpr bool IsArrayElement(uint16_t structType) {
    return (structType & ArrayElementBit) != 0;
}

// The keywords of the structures and of the types, by their codes, for the views that show
// items; an empty one for a code without a keyword.
inline constexpr std::array<std::string_view, 9> StructureNames{
    "", "CONST", "VAR", "INIT", "POINTER", "LABEL", "SUB", "OBJECT", "PLUGOBJ"};
inline constexpr std::array<std::string_view, 12> TypeNames{
    "UINT8",   "SINT8", "UINT16", "SINT16", "UINT32",   "SINT32",
    "FLOAT32", "CHAR",  "STRING", "",       "INTERNAL", "EXTERNAL"};

// Bytes of numeric data an item of this type takes; STRING lives in the string list.
constexpr int32_t StorageSize(uint8_t type) {
    switch (type) {
    case tcUINT8:
    case tcSINT8:
    case tcCHAR:
        return 1;
    case tcUINT16:
    case tcSINT16:
        return 2;
    case tcUINT32:
    case tcSINT32:
    case tcFLOAT32:
        return 4;
    default:
        return 0;
    }
}

// The run-time inspector may patch everything but constants and pointers.
constexpr bool IsProtected(uint16_t structType) {
    const uint16_t s = StructureOf(structType);
    return s == stCONST || s == stPOINTER;
}

// A file name shared by every position that comes from one file: positions are copied into every
// token, item and log line, and a path copied each time would cost an allocation.
class TFileName {
public:
    TFileName() = default;
    explicit TFileName(std::string name)
        : FName(name.empty() ? nullptr : std::make_shared<const std::string>(std::move(name))) {}

    const std::string& str() const { return FName ? *FName : Empty(); }
    bool empty() const { return !FName; }
    bool operator==(const TFileName& other) const {
        return FName == other.FName || str() == other.str();
    }
    bool operator==(std::string_view other) const { return str() == other; }

private:
    static const std::string& Empty() {
        static const std::string none;
        return none;
    }
    std::shared_ptr<const std::string> FName;
};

struct TTextPosition {
    int32_t CharPos = 0; // 1-based character index in the text
    int32_t Column = 0;
    int32_t Line = 0;
    int32_t Reserved = 0; // the lexer leaves it 0
    TFileName FileName;   // the external object file, empty for the script itself

    bool operator==(const TTextPosition&) const = default;
};

enum TItemKind : uint8_t {
    ikNone,
    ikNumData,
    ikStringData,
    ikFunction,
    ikFunctArg,
    ikObject,
    ikPlugObj,
    ikSub,
    ikSubParam,
};

// One item of the data pool or of a layer; what each field holds depends on the kind:
//   ikNumData, ikStringData  StringField0 full name, IntegerField0 structure-and-type word,
//                            IntegerField1 offset in the numeric data or index in StringData
//   ikFunction               StringField0 keyword, IntegerField0 function number,
//                            IntegerField1 sub-block length
//   ikFunctArg               IntegerField0 function number, IntegerField1 argument number,
//                            IntegerField2 data index, IntegerField3 index data index
//   ikPlugObj                StringField0 handle's full name, StringField1 library file name,
//                            IntegerField0 data index of the handle
//   ikSubParam               StringField0 parameter's full name, IntegerField0 structure-and-type
//                            word, IntegerField1 data index
//   ikObject, ikSub          StringField0 the declared name
struct TObjectLayerItem {
    TItemKind ItemKind = ikNone;
    int32_t IntegerField0 = 0;
    int32_t IntegerField1 = 0;
    int32_t IntegerField2 = 0;
    int32_t IntegerField3 = 0;
    std::string StringField0;
    std::string StringField1;
    TTextPosition Position;
};

// An initial value as the declarations give it: none (zero bytes, empty string), an integer
// (stored in the item's width), a single-precision value, or a text.
using TInitialValue = std::variant<std::monostate, int32_t, float, std::string>;

} // namespace octaro::script
