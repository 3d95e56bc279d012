/*
 * Tests the script lexer by lexing texts and comparing a rendered form of the tokens with expected
 * strings, and by checking the positions that tokens record. Render shows each token as its
 * token-table text plus the data collected before it, so one expected string covers token kinds
 * and data together. Lex sets the parser up the way the rule table assumes. The other tests build
 * their own parser to vary AutoRemoveBlanks, disabled words, file input and repeated appends to
 * one token list. The table rows' names become the test names.
 */
#include "Q2_parser.h"
#include "ScriptFixtures.h"

#include <gtest/gtest.h>
#include <string>

namespace octaro::script {
namespace {

// Tokens as "TEXT[data]" (the brackets only when there is data), separated by blanks.
std::string Render(const TParserData& tokens) {
    std::string text;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const TTokenWords t = tokens[i];
        if (!text.empty()) text += ' ';
        // The token kind is shown by its TokenTable text, so a word shows as e.g. BEGIN and a sign
        // as ;.
        text += TokenTable[size_t(t.TokenWord)].Text;
        // Data appears only when the token carried text, e.g. "Add(A" renders as "([Add]".
        if (!t.Text.empty()) text += "[" + std::string(t.Text) + "]";
    }
    return text;
}

// As the engine lexes: "." disabled.
std::string Lex(std::string_view text) {
    TQ2Parser parser;
    // Without this, "1.5;" would split at the dot, as DotIsASignWhenEnabled shows with "A.B;"
    // giving ".[A] ;[B]".
    parser.SetTokenDisabled(tkScope, true);
    TParserData tokens;
    parser.ParseText(text, tokens);
    return Render(tokens);
}

struct TLexCase {
    const char* Name;
    std::string Text;
    std::string Tokens;
};

class LexerRules : public ::testing::TestWithParam<TLexCase> {};

TEST_P(LexerRules, GivesTokensWithTheTextBeforeThem) {
    // The row name is streamed so that a failing row can be identified.
    EXPECT_EQ(Lex(GetParam().Text), GetParam().Tokens) << GetParam().Name;
}

// Each row pairs an input with its expected rendering. The text gathered since the previous token
// attaches to the next sign, so "Add(A, B, C)" gives "([Add] ,[A] ,[B] )[C]", and text after the
// last token is dropped.
const TLexCase LexCases[] = {
    {"empty", "", ""},
    {"no-sign-no-word", "hello world", ""},
    {"object-begin-carries-its-name", "SCRIPT/", "/[SCRIPT]"},
    {"object-end", "SCRIPT\\", "\\[SCRIPT]"},
    {"call-arguments", "Add(A, B, C)", "([Add] ,[A] ,[B] )[C]"},
    {"blanks-never-enter-data", "MY VAR;", ";[MYVAR]"},
    {"word-needs-a-separator-after", "END;", ";[END]"},
    {"word-before-line-break", "END\r\n", "END"},
    {"words-any-case", "begin\tEnd\r\n", "BEGIN END"},
    {"form-feed-and-backspace-separate", "BEGIN\fEND\b", "BEGIN END"},
    {"word-at-text-end-is-data", "BEGIN", ""},
    {"word-inside-data-is-data", "xBEGIN ;", ";[xBEGIN]"},
    {"word-may-start-after-a-sign", ";BEGIN ", "; BEGIN"},
    {"word-may-start-after-a-block-comment", "{c}BEGIN ", "BEGIN"},
    {"word-then-sign-in-one-pass", "Sub (A)", "SUB ( )[A]"},
    {"non-word-keyword-keeps-its-name", "If (A)", "([If] )[A]"},
    {"division-sign-with-blanks", "X / Y", "/[X]"},
    {"division-sign-without-blanks", "X/Y", "/[X]"},
    {"dot-disabled-keeps-numbers", "1.5;", ";[1.5]"},
    {"dot-disabled-keeps-names", "SCRIPT.BUMP/", "/[SCRIPT.BUMP]"},
    {"signs-ignored-in-strings", "'a, b; c'", "' '[a, b; c]"},
    {"words-ignored-in-strings", "'VAR X'", "' '[VAR X]"},
    {"comments-ignored-in-strings", "'x//y{z}'", "' '[x//y{z}]"},
    {"delimiter-cannot-be-escaped", "'it''s'", "' '[it] ' '[s]"},
    {"unterminated-string-swallows-the-rest", "'open; X; Y;", "'"},
    {"line-comment-to-line-end", "// VAR; X;\r\nA;", ";[A]"},
    {"data-runs-across-a-comment", "A // c\r\nB;", ";[AB]"},
    {"block-comment", "a{b; c}d;", ";[ad]"},
    {"block-comment-over-lines", "{ X;\r\n Y; }Z;", ";[Z]"},
    {"brace-after-line-comment-opens-a-block", "//x { y\r\nA;}B;", ";[B]"},
    {"unterminated-block-swallows-the-rest", "{ never closed ; X;", ""},
    {"nul-is-data", std::string("A\0B;", 4), std::string(";[A\0B]", 6)},
    {"every-sign", "/\\(),;[]|^=>'", "/ \\ ( ) , ; [ ] | ^ = > '"},
    {"label-position", ">LOOP>", "> >[LOOP]"},
    {"array-element", "[BUF^I]", "[ ^[BUF] ][I]"},
    {"data-after-last-token-dropped", "A; trailing", ";[A]"},
};

// Test names may hold only letters, digits and underscores, so the dashes in row names become
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, LexerRules, ::testing::ValuesIn(LexCases), [](const auto& row) {
    std::string name = row.param.Name;
    for (char& c : name)
        c = c == '-' ? '_' : c;
    return name;
});

TEST(Lexer, DotIsASignWhenEnabled) {
    TQ2Parser parser;
    TParserData tokens;
    parser.ParseText("A.B;", tokens);
    EXPECT_EQ(Render(tokens), ".[A] ;[B]");
}

TEST(Lexer, DisabledWordIsData) {
    TQ2Parser parser;
    parser.SetTokenDisabled(tkBEGIN, true);
    TParserData tokens;
    parser.ParseText("BEGIN ;", tokens);
    EXPECT_EQ(Render(tokens), ";[BEGIN]");
}

TEST(Lexer, AutoRemoveBlanksStripsOneToTwentyAndBlankOnly) {
    TQ2Parser parser;
    parser.AutoRemoveBlanks = true;
    TParserData tokens;
    // The explicit length 12 keeps the embedded NUL and the closing quote, which a C string would
    // cut off.
    parser.ParseText(std::string("'a\tb\x15"
                                 "c\x01 d\x00"
                                 "e'",
                                 12),
                     tokens);
    // The two tokens are the opening and closing quotes, and the quoted data sits on the second.
    // Tab, 0x01 and the blank are removed, while 0x15 (21) and NUL stay.
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1].Text, std::string("ab\x15"
                                          "cd\x00"
                                          "e",
                                          7));
}

struct TPositionCase {
    const char* Name;
    const char* Text;
    size_t Token;
    int32_t Line;
    int32_t Column;
    int32_t CharPos;
};

class LexerPositions : public ::testing::TestWithParam<TPositionCase> {};

// Column counts lexer passes since the line break: one data character, one token with its
// separator, or one run of white space each.
TEST_P(LexerPositions, RecordWhereTheTokenStands) {
    const TPositionCase& c = GetParam();
    TQ2Parser parser;
    TParserData tokens;
    parser.ParseText(c.Text, tokens);
    // Asserting first stops the test before it indexes past the token list.
    ASSERT_GT(tokens.size(), c.Token) << c.Name;
    const TTextPosition pos = tokens[c.Token].TextPos;
    EXPECT_EQ(pos.Line, c.Line) << c.Name;
    EXPECT_EQ(pos.Column, c.Column) << c.Name;
    EXPECT_EQ(pos.CharPos, c.CharPos) << c.Name;
    EXPECT_EQ(pos.Reserved, 0) << c.Name;
    EXPECT_TRUE(pos.FileName.empty()) << c.Name;
}

// Token selects which token is checked, and lines count from 0. For a sign, CharPos is its 1-based
// index in the text: for example, 8 for the second ';' in "A;\r\n  B;".
const TPositionCase PositionCases[] = {
    {"first-line-is-line-0", "A;", 0, 0, 2, 2},
    {"first-token-of-text", ";", 0, 0, 1, 1},
    {"after-line-break-and-indent", "A;\r\n  B;", 1, 1, 2, 8},
    {"word-ended-by-line-break", "BEGIN\r\nX;", 1, 1, 2, 9},
    {"word-itself", "  BEGIN\r\n", 0, 0, 2, 3},
    {"white-space-run-is-one-pass", "A  ,", 0, 0, 3, 4},
    {"lf-alone-is-no-line-break", "A\nB;", 0, 0, 4, 4},
};

// This uses the same renaming as the rule table.
INSTANTIATE_TEST_SUITE_P(Table, LexerPositions, ::testing::ValuesIn(PositionCases),
                         [](const auto& row) {
                             std::string name = row.param.Name;
                             for (char& c : name)
                                 c = c == '-' ? '_' : c;
                             return name;
                         });

TEST(Lexer, ParseFileJoinsLinesAndNamesTheFile) {
    test::TTempDir dir;
    const std::string path = dir.Write("obj.q", "A;\nB;\rC;\r\n");
    TQ2Parser parser;
    TParserData tokens;
    parser.ParseFile(path, tokens);
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[2].TextPos.Line, 2);
    EXPECT_EQ(tokens[2].TextPos.FileName, path);
    // the file name is cleared again for the next text
    parser.ParseText("D;", tokens);
    EXPECT_TRUE(tokens[3].TextPos.FileName.empty());
}

TEST(Lexer, ParseFileOfAMissingFileThrows) {
    TQ2Parser parser;
    TParserData tokens;
    // A path that cannot be opened is reported as std::runtime_error.
    EXPECT_THROW(parser.ParseFile("/nonexistent/octaro/obj.q", tokens), std::runtime_error);
}

TEST(Lexer, TokenTextsSurviveLaterAppends) {
    TQ2Parser parser;
    TParserData tokens;
    parser.ParseText("FIRST;", tokens);
    // Text is a string_view. After 20000 appends grow the token list, the characters it views are
    // still required to read "FIRST".
    const std::string_view first = tokens[0].Text;
    for (int i = 0; i < 20000; ++i)
        parser.ParseText("SOMEWHATLONGERDATA;", tokens);
    EXPECT_EQ(first, "FIRST");
}

} // namespace
} // namespace octaro::script
