/*
 * Parses the script language's textual forms: case folding of ASCII letters, integer and float
 * notation, and line breaks. ReadInteger and ReadFloat check the whole text against their notation
 * before converting, so any trailing character rejects it. LoadScriptFile reads a file whole,
 * splits it at any line break and joins the lines with CR LF.
 */
#include "ScriptText.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace octaro::script {

namespace {

// Only a-z are folded; every other byte, non-ASCII letters included, compares as it is.
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    c = Upper(c);
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// At most eight digits, so the value fits 32 bits without overflow: "FFFFFFFF" gives 0xFFFFFFFF.
// No digits gives nothing.
std::optional<uint32_t> ReadHexDigits(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    uint32_t value = 0;
    for (char c : digits) {
        const int d = HexValue(c);
        if (d < 0) return std::nullopt;
        value = (value << 4) | uint32_t(d);
    }
    return value;
}

std::optional<int64_t> ReadDecimalDigits(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : digits) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        // INT32_MAX + 1 is still kept because "-2147483648" needs it; the caller checks the range.
        // Stopping here also keeps long digit runs from overflowing 64 bits.
        if (value > int64_t(INT32_MAX) + 1) return std::nullopt;
    }
    return value;
}

std::string_view HexDigitsAfterPrefix(std::string_view text) {
    // "0x1F", "$1F" and "X1F" all leave "1F". Any other text gives an empty view, which
    // ReadHexDigits rejects.
    if (text.starts_with("0x") || text.starts_with("0X")) return text.substr(2);
    if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X'))
        return text.substr(1);
    return {};
}

bool IsHexPrefixed(std::string_view text) {
    return text.starts_with("0x") || text.starts_with("0X") ||
           (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X'));
}

// sign? digits* ('.' digits*)? (('e'|'E') sign? digits+)? with at least one mantissa digit
bool IsDecimalNotation(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t mantissaDigits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    // Trailing text such as the "f" of "1.5f" fails here.
    return i == text.size();
}

} // namespace

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = Upper(c);
    return result;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i])) return false;
    }
    return true;
}

std::optional<int32_t> ReadInteger(std::string_view text) {
    bool negative = false;
    // The sign is taken first, so "-$1" negates the pattern 1 into 0xFFFFFFFF, that is -1.
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (IsHexPrefixed(text)) {
        const auto bits = ReadHexDigits(HexDigitsAfterPrefix(text));
        if (!bits) return std::nullopt;
        const uint32_t value = negative ? 0u - *bits : *bits;
        return int32_t(value);
    }
    const auto value = ReadDecimalDigits(text);
    if (!value) return std::nullopt;
    const int64_t signedValue = negative ? -*value : *value;
    // "-2147483648" passes and "2147483648" fails.
    if (signedValue > INT32_MAX || signedValue < INT32_MIN) return std::nullopt;
    return int32_t(signedValue);
}

std::optional<float> ReadFloat(std::string_view text) {
    if (!IsDecimalNotation(text)) return std::nullopt;
    // IsDecimalNotation needs a mantissa digit, so text is never empty here. from_chars refuses a
    // leading '+', so both signs are stripped and applied afterwards; "-0" gives -0.0.
    const bool negative = text[0] == '-';
    if (text[0] == '+' || text[0] == '-') text.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // too small for single precision reads as zero, too large is no number at all
        double wide = 0;
        std::from_chars(text.data(), text.data() + text.size(), wide);
        if (!std::isfinite(wide) || wide >= 1.0) return std::nullopt;
        value = float(wide);
    } else if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// CR LF counts as one break, and a lone CR or LF each end a line. "a\r\n\r\nb" gives "a", "", "b";
// "a\n" gives only "a"; empty text gives no lines.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        // No break follows the last line, and an empty list gives an empty text.
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

std::string ReadTextFile(const std::string& fileName) {
    // The error_code form of is_directory does not throw; a path it cannot check counts as no
    // folder. Binary mode keeps CR bytes for SplitLines.
    std::error_code ec;
    if (std::filesystem::is_directory(fileName, ec))
        throw std::runtime_error(fileName + " is a folder");
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + fileName);
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read " + fileName);
    return std::move(content).str();
}

std::string LoadScriptFile(const std::string& fileName) {
    // "a\nb\r" loads as "a\r\nb".
    return JoinLines(SplitLines(ReadTextFile(fileName)));
}

} // namespace octaro::script
