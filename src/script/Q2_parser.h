// The Quillet lexer: turns a script text into one flat list of tokens from a fixed table.
#pragma once

#include "Q2_types.h"
#include "TextArena.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace octaro::script {

// The 40 tokens in table order: the words first (their role name is their text), then the signs.
// X(id, text, role name, is a sign)
#define Q2_TOKENS(X)                                                                               \
    X(DECLARATION, "DECLARATION", "DECLARATION", false)                                            \
    X(IMPLEMENTATION, "IMPLEMENTATION", "IMPLEMENTATION", false)                                   \
    X(VAR, "VAR", "VAR", false)                                                                    \
    X(INIT, "INIT", "INIT", false)                                                                 \
    X(CONST, "CONST", "CONST", false)                                                              \
    X(POINTER, "POINTER", "POINTER", false)                                                        \
    X(OBJECT, "OBJECT", "OBJECT", false)                                                           \
    X(SUB, "SUB", "SUB", false)                                                                    \
    X(PLUGOBJ, "PLUGOBJ", "PLUGOBJ", false)                                                        \
    X(UINT8, "UINT8", "UINT8", false)                                                              \
    X(SINT8, "SINT8", "SINT8", false)                                                              \
    X(UINT16, "UINT16", "UINT16", false)                                                           \
    X(SINT16, "SINT16", "SINT16", false)                                                           \
    X(UINT32, "UINT32", "UINT32", false)                                                           \
    X(SINT32, "SINT32", "SINT32", false)                                                           \
    X(FLOAT32, "FLOAT32", "FLOAT32", false)                                                        \
    X(CHAR, "CHAR", "CHAR", false)                                                                 \
    X(STRING, "STRING", "STRING", false)                                                           \
    X(LABEL, "LABEL", "LABEL", false)                                                              \
    X(INTERNAL, "INTERNAL", "INTERNAL", false)                                                     \
    X(EXTERNAL, "EXTERNAL", "EXTERNAL", false)                                                     \
    X(BEGIN, "BEGIN", "BEGIN", false)                                                              \
    X(END, "END", "END", false)                                                                    \
    X(EXIT, "EXIT", "EXIT", false)                                                                 \
    X(BREAK, "BREAK", "BREAK", false)                                                              \
    X(CONTINUE, "CONTINUE", "CONTINUE", false)                                                     \
    X(ObjectBegin, "/", "OBJECT BEGIN", true)                                                      \
    X(ObjectEnd, "\\", "OBJECT END", true)                                                         \
    X(ListBegin, "(", "LIST BEGIN", true)                                                          \
    X(ListEnd, ")", "LIST END", true)                                                              \
    X(ListSeparator, ",", "LIST SEPARATOR", true)                                                  \
    X(LineEnd, ";", "LINE END", true)                                                              \
    X(ArrayBegin, "[", "ARRAY BEGIN", true)                                                        \
    X(ArrayEnd, "]", "ARRAY END", true)                                                            \
    X(ArraySeparator, "|", "ARRAY SEPARATOR", true)                                                \
    X(Index, "^", "INDEX", true)                                                                   \
    X(AssignValue, "=", "ASSIGN VALUE", true)                                                      \
    X(Scope, ".", "SCOPE", true)                                                                   \
    X(LabelPosition, ">", "LABEL POSITION", true)                                                  \
    X(StringDelimiter, "'", "STRING DELIMITER", true)

enum TTokenIndex : int32_t {
#define Q2_TOKEN_ENUM(id, text, name, sign) tk##id,
    Q2_TOKENS(Q2_TOKEN_ENUM)
#undef Q2_TOKEN_ENUM
        TokenCount
};

static_assert(TokenCount == 40);
static_assert(tkUINT8 == 9 && tkSTRING == 17, "type keywords give the type codes 0-8");
static_assert(tkCONTINUE == 25 && tkObjectBegin == 26, "words come before signs");
static_assert(tkScope == 37 && tkStringDelimiter == 39);

struct TToken {
    std::string Text;
    std::string Name; // the role name shown in the log
    bool IsSign = false;
};

struct TTokenDef {
    const char* Text;
    const char* Name;
    bool IsSign;
};

inline constexpr std::array<TTokenDef, TokenCount> TokenTable{{
#define Q2_TOKEN_DEF(id, text, name, sign) {text, name, sign},
    Q2_TOKENS(Q2_TOKEN_DEF)
#undef Q2_TOKEN_DEF
}};

constexpr bool IsTypeKeyword(int32_t token) {
    return token >= tkUINT8 && token <= tkSTRING;
}
constexpr uint8_t TypeCodeOf(int32_t typeKeyword) {
    return uint8_t(typeKeyword - tkUINT8);
}

// One token as the later steps read it; Text stays valid while its list lives.
struct TTokenWords {
    int32_t TokenWord = 0; // index into the token table
    std::string_view Text; // the data text that preceded the token
    TTextPosition TextPos;
};

// The growable list the lexer appends to. A text of nothing but signs makes one token per
// character, so a token is kept in a few bytes and its data text in a shared arena.
class TParserData {
public:
    size_t size() const { return FEntries.size(); }
    bool empty() const { return FEntries.empty(); }
    TTokenWords operator[](size_t i) const;
    void Append(int32_t tokenWord, std::string_view text, const TTextPosition& position);
    void clear();

private:
    struct TEntry {
        const char* Text;
        uint32_t Length;
        int32_t CharPos;
        int32_t Column;
        int32_t Line;
        uint32_t File; // index into FFiles
        uint8_t TokenWord;
    };

    const char* Keep(std::string_view text) { return FTexts.Keep(text).data(); }
    uint32_t FileIndex(const TFileName& file);

    std::deque<TEntry> FEntries;
    TTextArena FTexts;
    std::vector<TFileName> FFiles{TFileName()};
};

class TQ2Parser {
public:
    TQ2Parser();

    std::string SkipLine = "//";
    std::string SkipBegin = "{";
    std::string SkipEnd = "}";
    // The table's entry 39 is what opens and closes strings; this only mirrors it.
    std::string StringDelimiter = "'";
    bool AutoRemoveBlanks = false;

    bool LanguageSet() const { return !FTokens.empty(); }
    const std::vector<TToken>& Tokens() const { return FTokens; }
    void SetTokenDisabled(int index, bool disabled);
    bool TokenDisabled(int index) const { return FDisabled[size_t(index)]; }

    void ParseText(std::string_view text, TParserData& tokens);
    // Loads the file as lines joined with CR LF; throws std::runtime_error when it cannot.
    void ParseFile(const std::string& fileName, TParserData& tokens);

    int32_t CharPos() const { return FCharPos; }
    int32_t Column() const { return FColumn; }
    int32_t Line() const { return FLine; }

private:
    class TLexRun;

    std::vector<TToken> FTokens;
    std::vector<bool> FDisabled;
    int32_t FCharPos = 1;
    int32_t FColumn = 1;
    int32_t FLine = 0;
    TFileName FFileName;
};

} // namespace octaro::script
