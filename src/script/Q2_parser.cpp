/*
 * Turns script text into a token list. TQ2Parser holds the token table, a disabled flag per token
 * and the position counters. Each ParseText call runs one TLexRun over the text, which builds
 * per-character lookup tables from the enabled tokens and comment markers, then walks the text and
 * attaches to each word or sign the data text gathered since the previous token. TParserData
 * stores entries compactly, with the texts kept apart and the file names in a short list indexed
 * from each entry.
 */
#include "Q2_parser.h"

#include "ScriptText.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace octaro::script {

namespace {

// Separators end words and are skipped as white space; of them, only a carriage return advances
// the line count.
bool IsSeparator(char c) {
    return c == 8 || c == 9 || c == 10 || c == 12 || c == 13 || c == 32;
}

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view what) {
    // False for an empty `what`, so an unset comment marker never matches; the length check makes
    // sure enough text remains at `at`.
    return !what.empty() && text.size() - at >= what.size() &&
           SameText(text.substr(at, what.size()), what);
}

std::string WithoutBlanks(std::string data) {
    // Drops characters 1 to 20 and spaces anywhere in the data text, not only at its ends.
    std::erase_if(data, [](char c) { return (c >= 1 && c <= 20) || c == ' '; });
    return data;
}

} // namespace

// One pass over a text. Each turn of the loop takes at most one word and one sign, skips one
// run of white space, or moves one character into the data text: Column counts these turns.
class TQ2Parser::TLexRun {
public:
    TLexRun(TQ2Parser& parser, std::string_view text, TParserData& tokens)
        : P(parser), FText(text), FTokens(tokens) {
        // Only one-character signs enter the tables, and each character maps to the first enabled
        // sign with that text.
        for (int i = 0; i < TokenCount; ++i) {
            if (!P.FTokens[size_t(i)].IsSign || P.FTokens[size_t(i)].Text.size() != 1) continue;
            const auto c = static_cast<unsigned char>(P.FTokens[size_t(i)].Text[0]);
            FIsSignChar[c] = true; // disabled signs still let a word start after them
            if (!P.FDisabled[size_t(i)] && FSignAt[c] < 0) FSignAt[c] = i;
        }
        // most positions start no word and no comment: one look at the character tells
        static_assert(tkObjectBegin <= 32, "one bit per word");
        // Each enabled token below tkObjectBegin sets its bit on both cases of its first
        // character, so TakeWord tries only the words that could match at that character.
        for (int i = 0; i < tkObjectBegin; ++i)
            if (!P.FDisabled[size_t(i)]) MarkStart(FWordsAt, P.FTokens[size_t(i)].Text, 1u << i);
        MarkStart(FCommentStart, P.SkipLine, 1);
        MarkStart(FCommentStart, P.SkipBegin, 1);
        // FNoWordAfter marks characters after which no word may start; FInert narrows these to the
        // ones that also start no enabled sign and no comment marker.
        for (int c = 0; c < 256; ++c) {
            FNoWordAfter[size_t(c)] = !IsSeparator(char(c)) && !FIsSignChar[size_t(c)];
            FInert[size_t(c)] =
                FNoWordAfter[size_t(c)] && FSignAt[size_t(c)] < 0 && !FCommentStart[size_t(c)];
        }
    }

    void Run() {
        while (FPos < FText.size()) {
            TakeInertRun();
            if (FPos < FText.size()) Turn();
        }
    }

private:
    bool InComment() const { return FInLineComment || FInBlockComment; }

    // Characters that can start no word, sign, blank or comment, after one a word cannot follow:
    // each would be one turn moving it into the data text, so a run of them moves at once.
    void TakeInertRun() {
        // A word may start at position 0 or after skipped white space, and inside a string or a
        // comment each character must take a full turn, so the shortcut is off in all these cases.
        if (FInString || InComment() || FSkippedBefore || FPos == 0) return;
        if (!FNoWordAfter[static_cast<unsigned char>(FText[FPos - 1])]) return;
        size_t end = FPos;
        while (end < FText.size() && FInert[static_cast<unsigned char>(FText[end])])
            ++end;
        if (end == FPos) return;
        FData.append(FText.substr(FPos, end - FPos));
        // Column grows by the run length, as if each character had taken its own turn: a run of 4
        // characters adds 4.
        P.FColumn += int32_t(end - FPos);
        FPos = end;
        P.FCharPos = int32_t(FPos + 1);
    }

    void Turn() {
        // Comment markers are checked before words and signs, so the characters of a marker never
        // become a token and never reach the data text.
        if (!FInString && FCommentStart[static_cast<unsigned char>(FText[FPos])]) {
            if (StartsWithNoCase(FText, FPos, P.SkipLine)) FInLineComment = true;
            if (StartsWithNoCase(FText, FPos, P.SkipBegin)) FInBlockComment = true;
        }
        const bool wordMayStart = FPos == 0 || FSkippedBefore || IsSeparator(FText[FPos - 1]) ||
                                  FIsSignChar[static_cast<unsigned char>(FText[FPos - 1])];
        bool taken = wordMayStart && TakeWord();
        // TakeSign runs even when a word was taken, so one turn can take a word, the separator
        // after it and a sign.
        taken = TakeSign() || taken;
        const bool skipped = SkipWhiteSpace();
        if (!taken && !skipped) {
            if (!InComment()) FData += FText[FPos];
            ++FPos;
        }
        bool endedBlock = false;
        // The end marker is checked only after the turn has moved, and it is consumed whole; the
        // next character may then start a word.
        if (FInBlockComment && StartsWithNoCase(FText, FPos, P.SkipEnd)) {
            FInBlockComment = false;
            FPos += P.SkipEnd.size();
            endedBlock = true;
        }
        FSkippedBefore = skipped || endedBlock;
        P.FCharPos = int32_t(FPos + 1);
        // A carriage return set the column to 0, so the first turn of a new line gets column 1,
        // the same as the start of ParseText.
        ++P.FColumn;
    }

    bool TakeWord() {
        if (FInString || InComment()) return false; // a word there is only text
        // the words that start with this character, in table order
        for (uint32_t words = FWordsAt[static_cast<unsigned char>(FText[FPos])]; words != 0;
             words &= words - 1) {
            const int i = std::countr_zero(words);
            const std::string& word = P.FTokens[size_t(i)].Text;
            const size_t after = FPos + word.size();
            // A word needs a separator right after it, so a word at the very end of the text, or
            // one joined to other text, stays data.
            if (after >= FText.size() || !IsSeparator(FText[after])) continue;
            if (!StartsWithNoCase(FText, FPos, word)) continue;
            Append(i);
            // The separator after a word is consumed here, so a carriage return in that place must
            // count its line here, because SkipWhiteSpace never sees it.
            if (FText[after] == '\r') {
                ++P.FLine;
                P.FColumn = 0;
            }
            FPos = after + 1;
            return true;
        }
        return false;
    }

    bool TakeSign() {
        if (FPos >= FText.size() || InComment()) return false;
        const int sign = FSignAt[static_cast<unsigned char>(FText[FPos])];
        if (sign < 0) return false;
        // The string delimiter switches string mode and is a token itself; inside a string every
        // other sign is only text.
        if (sign == tkStringDelimiter) {
            FInString = !FInString;
        } else if (FInString) {
            return false;
        }
        Append(sign);
        FPos += 1;
        return true;
    }

    bool SkipWhiteSpace() {
        if (FInString) return false;
        bool skipped = false;
        while (FPos < FText.size() && IsSeparator(FText[FPos])) {
            if (FText[FPos] == '\r') {
                ++P.FLine;
                P.FColumn = 0;
                FInLineComment = false;
            }
            ++FPos;
            skipped = true;
        }
        return skipped;
    }

    void Append(int token) {
        TTextPosition position;
        // CharPos is the token's 1-based offset, and the data text gathered since the previous
        // token goes with it: text ab followed by a sign gives a sign token carrying ab.
        position.CharPos = int32_t(FPos + 1);
        position.Column = P.FColumn;
        position.Line = P.FLine;
        position.FileName = P.FFileName;
        if (P.AutoRemoveBlanks) FData = WithoutBlanks(std::move(FData));
        FTokens.Append(token, FData, position);
        FData.clear();
    }

    TQ2Parser& P;
    std::string_view FText;
    TParserData& FTokens;
    std::array<int, 256> FSignAt = MakeNoSigns();
    std::array<bool, 256> FIsSignChar{};
    std::array<uint32_t, 256> FWordsAt{};
    std::array<uint32_t, 256> FCommentStart{};
    std::array<bool, 256> FNoWordAfter{};
    std::array<bool, 256> FInert{};
    size_t FPos = 0;
    std::string FData;
    bool FInString = false;
    bool FInLineComment = false;
    bool FInBlockComment = false;
    bool FSkippedBefore = false;

    // Both cases of the first character: texts compare ignoring case.
    static void MarkStart(std::array<uint32_t, 256>& starts, std::string_view text, uint32_t bit) {
        // An empty text marks nothing, and only ASCII letters also mark their other case.
        if (text.empty()) return;
        const auto c = static_cast<unsigned char>(text[0]);
        starts[c] |= bit;
        if (c >= 'a' && c <= 'z') starts[c - 'a' + 'A'] |= bit;
        if (c >= 'A' && c <= 'Z') starts[c - 'A' + 'a'] |= bit;
    }

    static std::array<int, 256> MakeNoSigns() {
        std::array<int, 256> none;
        none.fill(-1);
        return none;
    }
};

TTokenWords TParserData::operator[](size_t i) const {
    const TEntry& e = FEntries[i];
    TTokenWords t;
    t.TokenWord = e.TokenWord;
    t.Text = std::string_view(e.Text, e.Length);
    t.TextPos.CharPos = e.CharPos;
    t.TextPos.Column = e.Column;
    t.TextPos.Line = e.Line;
    t.TextPos.FileName = FFiles[e.File];
    return t;
}

void TParserData::Append(int32_t tokenWord, std::string_view text, const TTextPosition& position) {
    FEntries.push_back({Keep(text), uint32_t(text.size()), position.CharPos, position.Column,
                        position.Line, FileIndex(position.FileName), uint8_t(tokenWord)});
}

void TParserData::clear() {
    FEntries.clear();
    FTexts.Clear();
    // Index 0 holds a default file name, used by tokens appended while no file is set.
    FFiles.assign(1, TFileName());
}

// a file's tokens come in one run, so only the latest file needs comparing
uint32_t TParserData::FileIndex(const TFileName& file) {
    // A file that appears again after a different one gets a new entry rather than its earlier
    // index.
    if (!(FFiles.back() == file)) FFiles.push_back(file);
    return uint32_t(FFiles.size() - 1);
}

TQ2Parser::TQ2Parser() : FDisabled(TokenCount, false) {
    FTokens.reserve(TokenCount);
    for (const TTokenDef& def : TokenTable)
        FTokens.push_back({def.Text, def.Name, def.IsSign});
}

void TQ2Parser::SetTokenDisabled(int index, bool disabled) {
    // Out-of-range indexes are ignored; a change applies from the next ParseText on, because each
    // run builds its tables when it starts.
    if (index >= 0 && index < int(FDisabled.size())) FDisabled[size_t(index)] = disabled;
}

void TQ2Parser::ParseText(std::string_view text, TParserData& tokens) {
    if (!LanguageSet()) return;
    FCharPos = 1;
    FColumn = 1;
    FLine = 0;
    TLexRun(*this, text, tokens).Run();
}

void TQ2Parser::ParseFile(const std::string& fileName, TParserData& tokens) {
    const std::string text = LoadScriptFile(fileName);
    // The name is set only once the text is loaded, and it is cleared again on both exits,
    // including an exception, so a later ParseText call tags no tokens with it.
    FFileName = TFileName(fileName);
    try {
        ParseText(text, tokens);
    } catch (...) {
        FFileName = {};
        throw;
    }
    FFileName = {};
}

} // namespace octaro::script
