// The search options shared by the find commands and the "Find / Replace" form, with the rules
// that turn the form's texts into bytes and numbers.
#pragma once

#include "CharConversion.h" // HexTextToBytes, how the boxes read as hexadecimal

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace octaro {

// "only next 10 MB" bounds one search to this many candidate positions.
constexpr int32_t kSearchRangeLimit = 10'000'000;

struct TSearchStruct {
    QByteArray FindText;    // the find box as 8-bit (Windows-1252) text
    QByteArray ReplaceText; // the replace box as 8-bit text
    QString FindWide;
    QString ReplaceWide;
    QByteArray FindBytes; // the find box read as hexadecimal
    QByteArray ReplaceBytes;
    bool Backward = false;
    uint8_t MaskByte = 0xFF;
    bool Masking = false;
    bool Unicode = false;
    bool AsText = false;
    int32_t Range = 0; // 0 until the range box is first touched; 0 and -1 both mean unlimited

    void SetFind(const QString& boxText);
    void SetReplace(const QString& boxText);
    void SetRangeLimited(bool limited) { Range = limited ? kSearchRangeLimit : -1; }
    // Sets MaskByte from the byte box's text; the result is the char box's new text.
    QString SetMaskFromByteText(const QString& byteText);
    // Sets MaskByte from the char box's text; the result is the byte box's new text.
    QString SetMaskFromCharText(const QString& charText);

    // The bytes searched for and the bytes written in place of a match.
    QByteArray Pattern() const { return Build(FindText, FindWide, FindBytes); }
    QByteArray Replacement() const { return Build(ReplaceText, ReplaceWide, ReplaceBytes); }

private:
    QByteArray Build(const QByteArray& text, const QString& wide, const QByteArray& bytes) const;
};

// Windows-1252, '?' for the characters the page lacks.
QByteArray ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& text);
QByteArray Utf16LE(const QString& text);

// A goto address: decimal, or hexadecimal after "$", "0x" or "x"; nothing when unreadable.
std::optional<int64_t> ParseAddress(const QString& text);
// The address after a wheel turn of `delta` (eighths of a degree) as "x" + hexadecimal digits;
// nothing when the text is unreadable.
std::optional<QString> WheelStep(const QString& addressText, int delta);

} // namespace octaro
