/*
 * Gives stream tags and held values the words that error messages use; the integer widths share
 * one word, as do the string forms and the two boolean tags.
 */
#include "ValueTypes.h"

#include <iterator>

namespace octaro {

const char* ValueTypeName(TValueType type) {
    switch (type) {
    case TValueType::Null:
        return "end of list";
    case TValueType::List:
        return "list";
    case TValueType::Int8:
    case TValueType::Int16:
    case TValueType::Int32:
    case TValueType::Int64:
        return "integer";
    case TValueType::Extended:
        return "float";
    case TValueType::String:
    case TValueType::LString:
    case TValueType::WString:
    case TValueType::UTF8String:
        return "string";
    case TValueType::Ident:
        return "identifier";
    case TValueType::False:
    case TValueType::True:
        return "boolean";
    case TValueType::Set:
        return "set";
    case TValueType::Collection:
        return "collection";
    }
    // Reached for a tag byte outside the enumerators.
    return "unknown value type";
}

const char* ValueKindName(const TValue& value) {
    static constexpr const char* names[] = {"boolean",    "integer", "float",      "string",
                                            "identifier", "set",     "string list"};
    // The names follow the variant's alternatives in order, from bool to QStringList, so adding an
    // alternative without a name fails to compile.
    static_assert(std::size(names) == std::variant_size_v<TValue>);
    return names[value.index()];
}

} // namespace octaro
