// Splits the text form of a component stream into tokens, counting lines for messages.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <string>

namespace octaro {

enum class TTokenKind { End, Symbol, Name, Integer, Float, String };

struct TToken {
    TTokenKind Kind = TTokenKind::End;
    QByteArray Text; // a name, a number as written, the symbol
    QString String;  // a string's characters: quoted runs and "#" codes joined
    int Line = 1;
};

// Blanks and line breaks separate tokens anywhere. Quoted runs and "#" codes written next to
// each other make one string; joining by "+" is the parser's business.
class TTextLexer {
public:
    explicit TTextLexer(QByteArrayView text) : FText(text) { Advance(); }

    const TToken& Current() const { return FToken; }
    void Advance();

    bool IsSymbol(char symbol) const;
    // Names compare without regard to case, as keywords do.
    bool IsName(QByteArrayView name) const;

    // Raises EReadError "<message> on line <n>" for the current token.
    [[noreturn]] void Fail(const std::string& message) const;

private:
    void SkipBlanks();
    void ReadName();
    void ReadNumber();
    void ReadString();
    void ReadQuoted();
    void ReadCode();
    char Peek(qsizetype ahead = 0) const;

    QByteArrayView FText;
    qsizetype FPosition = 0;
    int FLine = 1;
    TToken FToken;
};

} // namespace octaro
