/*
 * Turns the text of a component stream into tokens one at a time. Advance skips blanks, records
 * the line and chooses a reader by the first character. The constructor reads the first token, so
 * Current always holds the token the parser is looking at. The lexer keeps only a view of the
 * text, so that text must outlive it.
 */
#include "TextLexer.h"

#include "FilerErrors.h"

namespace octaro {
namespace {

bool IsNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

// Past the end this gives NUL, which no character test accepts, so the readers' loops stop there.
char TTextLexer::Peek(qsizetype ahead) const {
    const qsizetype at = FPosition + ahead;
    return at < FText.size() ? FText[at] : '\0';
}

void TTextLexer::SkipBlanks() {
    while (FPosition < FText.size()) {
        const char c = FText[FPosition];
        // Only LF counts a line, so CR LF endings count once.
        if (c == '\n')
            ++FLine;
        else if (c != ' ' && c != '\t' && c != '\r')
            return;
        ++FPosition;
    }
}

void TTextLexer::Advance() {
    SkipBlanks();
    FToken = TToken{};
    FToken.Line = FLine;
    // At the end the token stays End, however often Advance is called.
    if (FPosition >= FText.size()) return;
    const char c = FText[FPosition];
    if (IsNameStart(c)) return ReadName();
    // Checked before numbers and symbols: a "-" followed by a letter starts no number and is no
    // symbol, so "-INF" would otherwise fail as an invalid character. The match is case-sensitive.
    if (FText.sliced(FPosition).startsWith("-INF")) { // the writer's negative infinity
        FToken.Kind = TTokenKind::Name;
        FToken.Text = "-INF";
        FPosition += 4;
        return;
    }
    // A sign starts a number only when a digit or "$" follows it; a lone "+" becomes the symbol
    // that joins strings.
    if (IsDigit(c) || c == '$' || ((c == '-' || c == '+') && (IsDigit(Peek(1)) || Peek(1) == '$')))
        return ReadNumber();
    if (c == '\'' || c == '#') return ReadString();
    if (QByteArrayView("=[](),<>:+").contains(c)) {
        FToken.Kind = TTokenKind::Symbol;
        FToken.Text = QByteArray(1, c);
        ++FPosition;
        return;
    }
    Fail("Invalid character " + PrintableName(QByteArrayView(&c, 1)));
}

bool TTextLexer::IsSymbol(char symbol) const {
    return FToken.Kind == TTokenKind::Symbol && FToken.Text.front() == symbol;
}

bool TTextLexer::IsName(QByteArrayView name) const {
    return FToken.Kind == TTokenKind::Name && FToken.Text.compare(name, Qt::CaseInsensitive) == 0;
}

void TTextLexer::ReadName() {
    const qsizetype start = FPosition;
    // Dots belong to names, so "Position.Point" is one token.
    while (IsNameStart(Peek()) || IsDigit(Peek()) || Peek() == '.')
        ++FPosition;
    FToken.Kind = TTokenKind::Name;
    FToken.Text = FText.sliced(start, FPosition - start).toByteArray();
}

void TTextLexer::ReadNumber() {
    const qsizetype start = FPosition;
    if (Peek() == '-' || Peek() == '+') ++FPosition;
    FToken.Kind = TTokenKind::Integer;
    if (Peek() == '$') {
        ++FPosition;
        while (IsHexDigit(Peek()))
            ++FPosition;
    } else {
        while (IsDigit(Peek()))
            ++FPosition;
        // "12.5" is a float; in "12.x" the dot is not taken into the number.
        if (Peek() == '.' && IsDigit(Peek(1))) {
            FToken.Kind = TTokenKind::Float;
            ++FPosition;
            while (IsDigit(Peek()))
                ++FPosition;
        }
        // "1e5" and "2.5E-3" become floats. In "1e" the exponent has no digit, so the token is the
        // integer 1 and "e" starts a name.
        const qsizetype sign = (Peek(1) == '-' || Peek(1) == '+') ? 1 : 0;
        if ((Peek() == 'e' || Peek() == 'E') && IsDigit(Peek(1 + sign))) {
            FToken.Kind = TTokenKind::Float;
            FPosition += 1 + sign;
            while (IsDigit(Peek()))
                ++FPosition;
        }
    }
    FToken.Text = FText.sliced(start, FPosition - start).toByteArray();
}

void TTextLexer::ReadString() {
    FToken.Kind = TTokenKind::String;
    // Runs must touch: in 'ab'#13'cd' the three parts form one token, while a blank between two
    // quoted runs ends the string.
    while (Peek() == '\'' || Peek() == '#') {
        if (Peek() == '\'')
            ReadQuoted();
        else
            ReadCode();
    }
}

void TTextLexer::ReadQuoted() {
    ++FPosition; // the opening apostrophe
    QByteArray run;
    for (;;) {
        const char c = Peek();
        // A string may not cross a line break or run past the end of the text.
        if (FPosition >= FText.size() || c == '\n' || c == '\r') Fail("Unterminated string");
        ++FPosition;
        if (c != '\'') {
            run += c;
        } else if (Peek() == '\'') { // a doubled apostrophe stands for one
            run += c;
            ++FPosition;
        } else {
            break;
        }
    }
    FToken.String += QString::fromUtf8(run);
}

void TTextLexer::ReadCode() {
    ++FPosition; // the "#"
    const bool hex = Peek() == '$';
    if (hex) ++FPosition;
    const qsizetype start = FPosition;
    while (hex ? IsHexDigit(Peek()) : IsDigit(Peek()))
        ++FPosition;
    bool ok = false;
    const uint code =
        FText.sliced(start, FPosition - start).toByteArray().toUInt(&ok, hex ? 16 : 10);
    // An empty digit run, as in a lone "#", fails the conversion. A code above 0xFFFF is refused
    // because one QChar holds one UTF-16 unit.
    if (!ok || code > 0xFFFF) Fail("Invalid character code");
    FToken.String += QChar(char16_t(code));
}

void TTextLexer::Fail(const std::string& message) const {
    throw EReadError(message + " on line " + std::to_string(FLine));
}

} // namespace octaro
