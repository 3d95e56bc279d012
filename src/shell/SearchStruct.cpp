/*
 * Turns the search and replace boxes into byte patterns and parses the numbers typed beside them.
 * Each box keeps three forms: ANSI bytes through the code page, the wide text, and the bytes read
 * from hex. Build picks one of them from AsText and Unicode. ParseNumber serves both the address
 * box, read as 64 bits, and the mask byte.
 */
#include "SearchStruct.h"

#include "platform/CodePages.h"

namespace octaro {

namespace {

int HexDigit(QChar c) {
    return HexDigitValue(c.unicode());
}

uint8_t AnsiByte(QChar c) {
    const int b = UnicodeToAnsi(c.unicode());
    // A character the code page cannot map becomes '?'.
    return uint8_t(b < 0 ? '?' : b);
}

// An integer of `bits` bits after an optional sign: decimal, or hexadecimal after "$", "0x" or
// (with bareX) "x". Hexadecimal may use every bit and wraps to negative as the platform's number
// reading does; decimal must fit the signed range.
std::optional<int64_t> ParseNumber(QStringView text, bool bareX, int bits) {
    // Trace for bits 8: "$FF" passes the hex limit 0xFF and, with its top bit set, is
    // sign-extended to -1. Decimal "127" and "-128" pass, while "128" is refused.
    text = text.trimmed();
    bool negative = false;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        negative = text.startsWith(u'-');
        text = text.mid(1);
    }
    int base = 10;
    if (text.startsWith(u'$')) {
        base = 16;
        text = text.mid(1);
    } else if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        text = text.mid(2);
    } else if (bareX && text.startsWith(u'x', Qt::CaseInsensitive)) {
        base = 16;
        text = text.mid(1);
    }
    if (text.isEmpty()) return std::nullopt;

    // The overflow check runs before each multiply. Decimal allows one more value when negative,
    // so the magnitude of the most negative number fits.
    const uint64_t all = bits == 64 ? UINT64_MAX : (uint64_t(1) << bits) - 1;
    const uint64_t max = base == 16 ? all : (all >> 1) + (negative ? 1 : 0);
    uint64_t value = 0;
    for (QChar c : text) {
        const int d = HexDigit(c);
        if (d < 0 || d >= base || value > (max - uint64_t(d)) / uint64_t(base)) return std::nullopt;
        value = value * uint64_t(base) + uint64_t(d);
    }
    if (base == 16 && bits < 64 && (value >> (bits - 1)) != 0)
        value |= ~all; // sign-extend a wrapped value
    // Negating in unsigned arithmetic avoids signed overflow for the most negative 64-bit value.
    return int64_t(negative ? 0 - value : value);
}

} // namespace

QByteArray ToAnsi(const QString& text) {
    // One byte per UTF-16 unit, so a surrogate pair becomes two bytes.
    QByteArray bytes(text.size(), '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = char(AnsiByte(text[i]));
    return bytes;
}

QString FromAnsi(const QByteArray& text) {
    QString chars(text.size(), QChar());
    for (qsizetype i = 0; i < text.size(); ++i)
        chars[i] = QChar(AnsiToUnicode(uint8_t(text[i])));
    return chars;
}

QByteArray Utf16LE(const QString& text) {
    // Each unit is written low byte first.
    QByteArray bytes(text.size() * 2, '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        bytes[2 * i] = char(u & 0xFF);
        bytes[2 * i + 1] = char(u >> 8);
    }
    return bytes;
}

std::optional<int64_t> ParseAddress(const QString& text) {
    return ParseNumber(text, true, 64);
}

std::optional<QString> WheelStep(const QString& addressText, int delta) {
    const std::optional<int64_t> address = ParseAddress(addressText);
    if (!address) return std::nullopt;
    // unsigned: a step past either end wraps instead of overflowing
    const uint64_t moved = uint64_t(*address) + uint64_t(int64_t(delta / 16));
    return QStringLiteral("x") + QString::number(moved, 16).toUpper().rightJustified(8, u'0');
}

void TSearchStruct::SetFind(const QString& boxText) {
    FindText = ToAnsi(boxText);
    FindWide = boxText;
    FindBytes = HexTextToBytes(boxText);
}

void TSearchStruct::SetReplace(const QString& boxText) {
    ReplaceText = ToAnsi(boxText);
    ReplaceWide = boxText;
    ReplaceBytes = HexTextToBytes(boxText);
}

QString TSearchStruct::SetMaskFromByteText(const QString& byteText) {
    // Invalid or empty text gives 255. The number is read as 32 bits and only its low byte is
    // kept, so "0x1234" gives 0x34.
    MaskByte = uint8_t(ParseNumber(byteText, false, 32).value_or(255) & 0xFF);
    return QString(QChar(AnsiToUnicode(MaskByte)));
}

QString TSearchStruct::SetMaskFromCharText(const QString& charText) {
    // Empty text gives 0, and the returned text always has two hex digits, such as "0x0A".
    MaskByte = charText.isEmpty() ? 0 : AnsiByte(charText[0]);
    return QStringLiteral("0x") + QString::number(MaskByte, 16).toUpper().rightJustified(2, u'0');
}

QByteArray TSearchStruct::Build(const QByteArray& text, const QString& wide,
                                const QByteArray& bytes) const {
    // With AsText off the hex bytes are used; with it on, Unicode picks UTF-16LE of the wide text
    // over the ANSI bytes.
    if (!AsText) return bytes;
    return Unicode ? Utf16LE(wide) : text;
}

} // namespace octaro
