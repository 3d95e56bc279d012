// The engine log: its categories, its lines, and the fixed texts of every compile error.
#pragma once

#include "Q2_types.h"
#include "TextArena.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

namespace octaro::script {

class TScriptHost;

// Each category's value is its bit position in TLogLevel, so the five categories fit in one byte.
enum TLogCat : uint8_t { lcTokens, lcNewData, lcErrors, lcNewArg, lcNewFunction };

class TLogLevel {
public:
    constexpr TLogLevel() = default;
    // Listing a category twice sets the same bit only once.
    constexpr TLogLevel(std::initializer_list<TLogCat> cats) {
        for (TLogCat c : cats)
            FBits |= uint8_t(1u << c);
    }
    constexpr bool Contains(TLogCat c) const { return (FBits & (1u << c)) != 0; }
    constexpr void Include(TLogCat c) { FBits |= uint8_t(1u << c); }
    constexpr void Exclude(TLogCat c) { FBits &= uint8_t(~(1u << c)); }
    // Two levels are equal when they hold the same categories, whatever order built them.
    constexpr bool operator==(const TLogLevel&) const = default;

private:
    uint8_t FBits = 0;
};

// Token and new-data lines are off by default; errors, new arguments and new functions are logged.
inline constexpr TLogLevel DefaultLogLevel{lcErrors, lcNewArg, lcNewFunction};

// X(id, text). Two errors share the number 08, as they always did.
#define Q2_ERRORS(X)                                                                               \
    X(DECL_01, "ERROR_DECL_01: invalid data name, a data with the same name has already been "     \
               "declared")                                                                         \
    X(DECL_02, "ERROR_DECL_02: invalid data name, a data name must contain a least one "           \
               "alphabetic character")                                                             \
    X(DECL_03, "ERROR_DECL_03: invalid data name, the data name is missing")                       \
    X(DECL_04, "ERROR_DECL_04: invalid data structure, a data name must be defined by a "          \
               "structure and a type")                                                             \
    X(DECL_05, "ERROR_DECL_05: invalid data structure, pointer arrays are not supported")          \
    X(DECL_06, "ERROR_DECL_06: invalid array size, items count differs from the declaration")      \
    X(DECL_07, "ERROR_DECL_07: invalid constant value")                                            \
    X(DECL_08_Assign, "ERROR_DECL_08: missing assignation symbol in declaration")                  \
    X(DECL_08_ObjectInSub, "ERROR_DECL_08: illegal declaration of an object in a sub")             \
    X(DECL_09, "ERROR_DECL_09: illegal declaration of a sub in a sub")                             \
    X(DECL_10, "ERROR_DECL_10: illegal declaration of an object in the same object")               \
    X(DECL_11, "ERROR_DECL_11: the file which implements the object source code was not "          \
               "located")                                                                          \
    X(DECL_12, "ERROR_DECL_12: illegal declaration of an object, instances are nested too "        \
               "deeply")                                                                           \
    X(DECL_13, "ERROR_DECL_13: invalid declaration, too many data items or object instances")      \
    X(DECL_14, "ERROR_DECL_14: invalid array size, too many elements")                             \
    X(DECL_XX, "ERROR_DECL_XX: unknow error encountered while parsing the declaration section")    \
    X(OBJ_00, "ERROR_OBJ_00: invalid object delimiters, start delimiter or end delimiter is "      \
              "missing")                                                                           \
    X(OBJ_01, "ERROR_OBJ_01: invalid object delimiters, object end delimiter is missing")          \
    X(OBJ_06, "ERROR_OBJ_06: invalid object delimiters, an object must contain a declaration "     \
              "and an implementation section")                                                     \
    X(IMPL_00, "ERROR_IMPL_00: invalid begin/end keywords")                                        \
    X(IMPL_01, "ERROR_IMPL_01: invalid data type for the argument array position, SINT32 "         \
               "expected")                                                                         \
    X(IMPL_02, "ERROR_IMPL_02: invalid argument, argument is not declared")                        \
    X(IMPL_03, "ERROR_IMPL_03: invalid argument, the last argument must not be a CONST")           \
    X(IMPL_04, "ERROR_IMPL_04: invalid argument, the label is not declared")                       \
    X(IMPL_05, "ERROR_IMPL_05: label position is already defined")                                 \
    X(IMPL_06, "ERROR_IMPL_06: invalid argument, SUB reference must be of type SINT32")            \
    X(IMPL_07, "ERROR_IMPL_07: invalid argument, OBJECT reference must be of type SINT32")         \
    X(IMPL_08, "ERROR_IMPL_08: invalid argument, PLUGOBJ method reference must be of type "        \
               "SINT32")                                                                           \
    X(IMPL_09, "ERROR_IMPL_09: invalid argument, PLUGOBJ handle must be of type SINT32")           \
    X(COMP_00, "ERROR_COMP_00: plugin file not found")                                             \
    X(COMP_01, "ERROR_COMP_01: plugin object can not be instanciated")                             \
    X(COMP_02, "ERROR_COMP_02: plugin object does not contain this method")                        \
    X(COMP_03, "ERROR_COMP_03: invalid function argument count")                                   \
    X(COMP_04, "ERROR_COMP_04: invalid function argument types")                                   \
    X(COMP_05, "ERROR_COMP_05: unexpected result while converting a layer data")                   \
    X(COMP_06, "ERROR_COMP_06: BREAK keyword must be placed in a sub-test block")                  \
    X(COMP_XX_Link, "ERROR_COMP_XX: unknow error encountered while compiling the informations")    \
    X(COMP_XX_Flow, "ERROR_COMP_XX: unknow error encountered while setting flow functions "        \
                    "values")

// The enumerators come from the same Q2_ERRORS list as ErrorTexts, in the same order, so an
// error's number is its text's index, and an entry added to the list stays aligned in both.
enum class TQ2Error : uint8_t {
#define Q2_ERROR_ENUM(id, text) id,
    Q2_ERRORS(Q2_ERROR_ENUM)
#undef Q2_ERROR_ENUM
};

const char* ErrorText(TQ2Error error);

// One line of the log: where it points and three texts, shown as "message" and, joined by two
// blanks, "other informations". The texts lie side by side in the log's arena.
class TLogLine {
public:
    // Copies the three texts into one block reserved from `arena`; the line keeps only a pointer
    // to that block and the cut points.
    TLogLine(const TTextPosition& position, TTextArena& arena, std::string_view message,
             std::string_view detail, std::string_view extra);

    TTextPosition Position;
    // For message "ab", detail "cd" and an empty extra, the block is "abcd" with cuts at 2 and 4,
    // so Message gives ab, Detail gives cd and Extra is empty.
    std::string_view Message() const { return Texts().substr(0, FDetailAt); }
    std::string_view Detail() const { return Texts().substr(FDetailAt, FExtraAt - FDetailAt); }
    std::string_view Extra() const { return Texts().substr(FExtraAt); }

private:
    std::string_view Texts() const { return {FTexts, FSize}; }

    // Points into the log's arena, so a line can only be read while that arena has not been
    // cleared.
    const char* FTexts;
    // The combined length of the three texts, which must fit in 32 bits.
    uint32_t FSize;
    uint32_t FDetailAt;
    uint32_t FExtraAt;
};

// Collects the log lines of the categories in LogLevel. Errors always count, logged or not,
// so a compile fails even when the error category is off.
class TEngineLog {
public:
    // Decides which categories Write keeps; Error looks only at the error category.
    TLogLevel LogLevel = DefaultLogLevel;
    // Hears of every line added, an error line with its index; none when null.
    TScriptHost* Host = nullptr;

    bool Logs(TLogCat cat) const { return LogLevel.Contains(cat); }
    // Drops the line without a trace, and does not tell the host, when `cat` is not in LogLevel.
    void Write(TLogCat cat, const TTextPosition& position, std::string_view message,
               std::string_view detail, std::string_view extra = {});
    // Counts the error first, then keeps a line only if errors are logged; the host also receives
    // that line's index.
    void Error(TQ2Error error, const TTextPosition& position, std::string_view detail = {},
               std::string_view extra = {});

    // A deque keeps references to earlier lines valid as more are appended, so the line handed to
    // the host stays valid while later lines are added.
    const std::deque<TLogLine>& Lines() const { return FLines; }
    // Counts every Error call since the last Reset, including those whose line was not kept.
    int ErrorCount() const { return FErrorCount; }
    // Empties the lines; the error count stays until Reset.
    void Clear() {
        // Lines are removed before the arena that holds their texts, so no line outlives its text.
        FLines.clear();
        FTexts.Clear();
    }
    // Does what Clear does and also sets the error count back to zero.
    void Reset();

private:
    std::deque<TLogLine> FLines;
    TTextArena FTexts;
    int FErrorCount = 0;
};

} // namespace octaro::script
