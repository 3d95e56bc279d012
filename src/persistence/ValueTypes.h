// The tags and scalar values of the binary component-stream notation.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <variant>

namespace octaro {

enum class TValueType : uint8_t {
    Null = 0, // end of a list
    List = 1, // start of a collection item
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,
    String = 6,
    Ident = 7,
    False = 8,
    True = 9,
    Set = 11,
    LString = 12,
    Collection = 14,
    WString = 18,
    Int64 = 19,
    UTF8String = 20,
};

// An enumerator's name.
struct TIdent {
    QByteArray Name;
    bool operator==(const TIdent&) const = default;
};

// The names of the members of a set, in the enumeration's order.
struct TSet {
    QList<QByteArray> Names;
    bool operator==(const TSet&) const = default;
};

// One property value as the notation holds it; collections are structure, not values. A string
// list is a list of strings: the list tag, the strings, the end of the list.
using TValue = std::variant<bool, int64_t, double, QString, TIdent, TSet, QStringList>;

// Nesting of sub-objects and collection items allowed in one stream, both ways.
inline constexpr int MaxNesting = 32;

// "integer", "string", ... for messages.
const char* ValueTypeName(TValueType type);
const char* ValueKindName(const TValue& value);

} // namespace octaro
