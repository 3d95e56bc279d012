// The keyword table of the statements: argument counts, destination and block flags.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace octaro::script {

// A statement with this many arguments does not link; the compiler keeps no more than this.
inline constexpr size_t MaxCallArguments = 20;

// Table order is the lookup order. X(keyword, argument count, last is destination, opens block)
#define Q2_KEYWORDS(X)                                                                             \
    X(GETMEM, 2, true, false)                                                                      \
    X(FREEMEM, 2, true, false)                                                                     \
    X(REALLOCMEM, 2, true, false)                                                                  \
    X(FILLMEM, 3, true, false)                                                                     \
    X(COPYMEM, 3, true, false)                                                                     \
    X(CRC32, 3, true, false)                                                                       \
    X(MD5, 3, true, false)                                                                         \
    X(ADD, 3, true, false)                                                                         \
    X(SUB, 3, true, false)                                                                         \
    X(DIV, 3, true, false)                                                                         \
    X(MUL, 3, true, false)                                                                         \
    X(MOD, 3, true, false)                                                                         \
    X(MOV, 2, true, false)                                                                         \
    X(CAST, 2, true, false)                                                                        \
    X(INC, 1, true, false)                                                                         \
    X(INCEX, 2, true, false)                                                                       \
    X(DEC, 1, true, false)                                                                         \
    X(NEG, 1, true, false)                                                                         \
    X(ISEQU, 2, false, true)                                                                       \
    X(ISNOTEQU, 2, false, true)                                                                    \
    X(ISLESS, 2, false, true)                                                                      \
    X(ISLESSEQU, 2, false, true)                                                                   \
    X(ISOVER, 2, false, true)                                                                      \
    X(ISOVEREQU, 2, false, true)                                                                   \
    X(ISINRANGE, 3, false, true)                                                                   \
    X(ISNOTINRANGE, 3, false, true)                                                                \
    X(WHILEEQU, 2, false, true)                                                                    \
    X(WHILENOTEQU, 2, false, true)                                                                 \
    X(WHILELESS, 2, false, true)                                                                   \
    X(WHILELESSEQU, 2, false, true)                                                                \
    X(WHILEOVER, 2, false, true)                                                                   \
    X(WHILEOVEREQU, 2, false, true)                                                                \
    X(WHILEINRANGE, 3, false, true)                                                                \
    X(WHILENOTINRANGE, 3, false, true)                                                             \
    X(IF, 1, false, true)                                                                          \
    X(IFNOT, 1, false, true)                                                                       \
    X(ONVARCHANGE, 1, false, true)                                                                 \
    X(ONSAMEVAR, 1, false, true)                                                                   \
    X(IFAND, 2, false, true)                                                                       \
    X(IFANDNOT, 2, false, true)                                                                    \
    X(IFOR, 2, false, true)                                                                        \
    X(IFPULLPROB, 2, false, true)                                                                  \
    X(FOR, 2, false, true)                                                                         \
    X(AND, 3, true, false)                                                                         \
    X(OR, 3, true, false)                                                                          \
    X(XOR, 3, true, false)                                                                         \
    X(NOT, 2, true, false)                                                                         \
    X(SHL, 3, true, false)                                                                         \
    X(SHR, 3, true, false)                                                                         \
    X(ROUND, 2, true, false)                                                                       \
    X(TRUNC, 2, true, false)                                                                       \
    X(FLOOR, 2, true, false)                                                                       \
    X(CEIL, 2, true, false)                                                                        \
    X(INT, 2, true, false)                                                                         \
    X(FRAC, 2, true, false)                                                                        \
    X(CLIPMINMAX, 3, true, false)                                                                  \
    X(ABS, 2, true, false)                                                                         \
    X(BREAK, 0, false, false)                                                                      \
    X(CONTINUE, 0, false, false)                                                                   \
    X(EXIT, 0, false, false)                                                                       \
    X(GOTO, 1, false, false)                                                                       \
    X(CALLSUB, 1, false, false)                                                                    \
    X(CALLOBJ, 1, false, false)                                                                    \
    X(CALLDLLPROC, 255, true, false)                                                               \
    X(CALLPLGPROC, 2, false, false)                                                                \
    X(CALLHOSTPROC, 1, false, false)                                                               \
    X(CALLOBJSUB, 2, false, false)                                                                 \
    X(ASSIGNPT, 2, true, false)                                                                    \
    X(MOVPT, 2, true, false)                                                                       \
    X(GETVARADDR, 2, true, false)                                                                  \
    X(SETPTADDR, 2, true, false)                                                                   \
    X(GETVARSZ, 2, true, false)                                                                    \
    X(SIN, 2, true, false)                                                                         \
    X(COS, 2, true, false)                                                                         \
    X(TAN, 2, true, false)                                                                         \
    X(SQRT, 2, true, false)                                                                        \
    X(SINH, 2, true, false)                                                                        \
    X(COSH, 2, true, false)                                                                        \
    X(TANH, 2, true, false)                                                                        \
    X(LOG2, 2, true, false)                                                                        \
    X(LOG10, 2, true, false)                                                                       \
    X(LOGN, 3, true, false)                                                                        \
    X(POWER, 3, true, false)                                                                       \
    X(RND, 3, true, false)                                                                         \
    X(RNDALT, 3, true, false)                                                                      \
    X(BYTEREV, 2, true, false)                                                                     \
    X(STRADDR, 2, true, false)                                                                     \
    X(LOWCASE, 2, true, false)                                                                     \
    X(UPCASE, 2, true, false)                                                                      \
    X(CHARPOS, 3, true, false)                                                                     \
    X(STRADD, 3, true, false)                                                                      \
    X(STRLEFT, 3, true, false)                                                                     \
    X(STRLEN, 2, true, false)                                                                      \
    X(STRRIGHT, 3, true, false)                                                                    \
    X(SAMETEXT, 3, true, false)                                                                    \
    X(SAMESTR, 3, true, false)                                                                     \
    X(SHOWSTR, 1, false, false)                                                                    \
    X(MODALSHOWSTR, 3, true, false)                                                                \
    X(OPENDIALOG, 2, true, false)                                                                  \
    X(SAVEDIALOG, 2, true, false)                                                                  \
    X(INPUTQUERY, 3, true, false)                                                                  \
    X(SELECTDIR, 2, true, false)                                                                   \
    X(VARTOSTR, 2, true, false)                                                                    \
    X(VARTOHEX, 2, true, false)                                                                    \
    X(STRTOVAR, 2, true, false)                                                                    \
    X(FILEOPEN, 2, true, false)                                                                    \
    X(FILECREATE, 2, true, false)                                                                  \
    X(FILEDELETE, 2, true, false)                                                                  \
    X(FILEEXISTS, 2, true, false)                                                                  \
    X(FILECLOSE, 1, false, false)                                                                  \
    X(FILEREAD, 2, true, false)                                                                    \
    X(FILEWRITE, 2, false, false)                                                                  \
    X(FILESEEK, 3, false, false)                                                                   \
    X(FILESIZEGET, 2, true, false)                                                                 \
    X(FILEREADBUFF, 3, false, false)                                                               \
    X(FILEWRITEBUFF, 3, false, false)                                                              \
    X(STREAMCREATE, 1, true, false)                                                                \
    X(STREAMCLOSE, 1, false, false)                                                                \
    X(STREAMREAD, 2, true, false)                                                                  \
    X(STREAMWRITE, 2, false, false)                                                                \
    X(STREAMSEEK, 3, false, false)                                                                 \
    X(STREAMSIZEGET, 2, true, false)                                                               \
    X(STREAMSIZESET, 2, false, false)                                                              \
    X(STREAMREADBUFF, 3, false, false)                                                             \
    X(STREAMWRITEBUFF, 3, false, false)                                                            \
    X(STREAMLOADFROMFILE, 2, false, false)                                                         \
    X(STREAMSAVETOFILE, 2, false, false)                                                           \
    X(STREAMADDRESSGET, 2, true, false)                                                            \
    X(STRINGLISTCREATE, 1, true, false)                                                            \
    X(STRINGLISTCLOSE, 1, true, false)                                                             \
    X(STRINGLISTADD, 2, false, false)                                                              \
    X(STRINGLISTCLEAR, 1, true, false)                                                             \
    X(STRINGLISTSORT, 1, true, false)                                                              \
    X(STRINGLISTITEMGET, 3, true, false)                                                           \
    X(STRINGLISTITEMSET, 3, false, false)                                                          \
    X(STRINGLISTFIND, 3, true, false)                                                              \
    X(STRINGLISTDELETE, 2, false, false)                                                           \
    X(STRINGLISTITEMCOUNT, 2, true, false)                                                         \
    X(STRINGLISTSTREAMSAVE, 2, true, false)                                                        \
    X(STRINGLISTSTREAMLOAD, 2, true, false)                                                        \
    X(GETOBJNAME, 3, true, false)                                                                  \
    X(GETOBJINSTANCENAME, 3, true, false)                                                          \
    X(GETPARENTINSTANCENAME, 3, true, false)                                                       \
    X(GETPARENTNAME, 3, true, false)                                                               \
    X(DEBUGBREAK, 3, false, false)                                                                 \
    X(DUMMYENDBLOCK, 0, false, false)

// Each table row becomes an enumerator kw<NAME> in row order, starting at 0, so a keyword's value
// is its row's index in FuncRefs. KeywordCount comes last, so it equals the number of rows and can
// size FuncRefs. The enum is unscoped, so FuncRefs[kwFOR] indexes without a cast. Its underlying
// type is uint8_t, so the table cannot grow past 255 rows before KeywordCount stops fitting and
// the enum fails to compile.
enum TKeyword : uint8_t {
// Keeps only the first column of a row and pastes kw in front of it, so X(ADD, 3, true, false)
// becomes kwADD. The count and both flags are ignored here and read by the FuncRefs expansion
// instead. The #undef right after the expansion keeps this helper name from reaching files that
// include the header.
#define Q2_KEYWORD_ENUM(name, args, dest, block) kw##name,
    // Expands the whole list once. FuncRefs is built from the same macro, so the enumerators
    // cannot fall out of step with the rows.
    Q2_KEYWORDS(Q2_KEYWORD_ENUM)
#undef Q2_KEYWORD_ENUM
        KeywordCount
};

// The link pairs each entry with the factory of its function classes, in the same order.
struct TFuncRef {
    // The stringized keyword, so it holds the row's spelling exactly, for example "GETMEM". Every
    // row is written in capitals, which is why FindKeyword upper-cases its query before the
    // lookup.
    const char* Name;
    // Ranges from 0 (BREAK, CONTINUE, EXIT and DUMMYENDBLOCK) to 3 in every row except
    // CALLDLLPROC. Its 255 is the largest value a uint8_t holds and lies far above
    // MaxCallArguments. A static_assert below keeps that value fixed.
    uint8_t ArgCount;
    // Together with ArgCount, this fixes which slot is the destination. INC and NEG have a single
    // argument, so that argument is the destination; ADD has 3, so the third is. No row with zero
    // arguments sets this flag, and no row that opens a block does.
    bool LastIsDestination;
    // True for exactly the 25 contiguous rows from ISEQU (18) through FOR (42): the comparisons,
    // the WHILE forms, the IF forms, ONVARCHANGE, ONSAMEVAR and FOR. Every one of them has
    // LastIsDestination false, so no block opener names a destination argument.
    bool OpensBlock;
};

// Built from the same list, with each row's name stringized and its other columns copied in order,
// so FuncRefs[kwX] is row X. Being inline constexpr, it has one definition shared by every file
// that includes the header, and the static_asserts below can read its fields at compile time. The
// doubled braces are needed because std::array wraps a plain array.
inline constexpr std::array<TFuncRef, KeywordCount> FuncRefs{{
#define Q2_KEYWORD_DEF(name, args, dest, block) {#name, args, dest, block},
    Q2_KEYWORDS(Q2_KEYWORD_DEF)
#undef Q2_KEYWORD_DEF
}};

// Pins the number of rows. Adding or removing one makes the build fail here until this count is
// changed too, which brings the shifted indexes into view.
static_assert(KeywordCount == 146);
// Pins the positions of chosen rows: GETMEM first, ADD at 7, IF at 34, BREAK at 57 and CALLDLLPROC
// at 63. A row inserted or removed before any of them shifts its value and stops the build. A
// change further down is left to the next line and to the row count.
static_assert(kwGETMEM == 0 && kwADD == 7 && kwIF == 34 && kwBREAK == 57 && kwCALLDLLPROC == 63);
// Continues the pins further down: STREAMCREATE at 116, DEBUGBREAK at 144 and DUMMYENDBLOCK at
// 145. Since 145 is one below KeywordCount, DUMMYENDBLOCK is the last row. A row appended after it
// keeps all three values and is caught only by the row count.
static_assert(kwSTREAMCREATE == 116 && kwDEBUGBREAK == 144 && kwDUMMYENDBLOCK == 145);
// Checks column contents as well as positions: CALLDLLPROC must keep its 255 and FOR must open a
// block. Because FuncRefs is constexpr, these fields are read at compile time. Reordering the
// columns in Q2_KEYWORD_DEF, or editing either of these two rows, therefore fails here.
static_assert(FuncRefs[kwCALLDLLPROC].ArgCount == 255 && FuncRefs[kwFOR].OpensBlock);

// The keyword named `name` (any case), or -1.
int FindKeyword(std::string_view name);

} // namespace octaro::script
