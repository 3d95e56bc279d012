/*
 * Turns a binary component stream back into the text notation. TTextWriter pulls tags and values
 * from a TBinaryReader and appends their text to the caller's buffer in stream order, indenting
 * two spaces per level and ending lines with CR LF. FloatText and QuotedText spell floats and
 * strings in forms the text reader accepts back.
 */
#include "TextWriter.h"

#include "BinaryReader.h"
#include "ComponentWriter.h"
#include "FilerErrors.h"

#include <charconv>
#include <cmath>

namespace octaro {
namespace {

// Strings longer than this go on lines of their own, cut into pieces of this length.
constexpr qsizetype LineCut = 64;

class TTextWriter {
public:
    TTextWriter(QByteArrayView binary, QByteArray& output) : FReader(binary), FOutput(output) {}

    void WriteRoot() {
        FReader.ReadSignature();
        const QByteArray className = FReader.ReadShortString();
        const QByteArray name = FReader.ReadShortString();
        FOutput += "object ";
        if (!name.isEmpty()) FOutput += name + ": ";
        FOutput += className;
        NewLine();
        WriteProperties(1);
        // The first list end closes the properties, and a second must follow at once, because
        // child components are refused rather than dropped.
        if (!FReader.EndOfList()) FReader.Fail("Child components cannot be read");
        FReader.ReadListEnd();
        FOutput += "end";
        NewLine();
    }

private:
    // level is the indentation in two-space steps; an item's properties sit two levels below the
    // property that holds the collection.
    void WriteProperties(int level) {
        if (level > MaxNesting + 2)
            FReader.Fail("Collections nested more than " + std::to_string(MaxNesting) + " deep");
        while (!FReader.EndOfList()) {
            Indent(level);
            FOutput += FReader.ReadShortString() + " = ";
            WritePropertyValue(level);
            NewLine();
        }
        FReader.ReadListEnd();
    }

    void WritePropertyValue(int level) {
        // Collections and string lists are peeked with NextValue and written by their own loops;
        // any other tag is read whole as one TValue.
        switch (FReader.NextValue()) {
        case TValueType::Collection:
            return WriteCollection(level);
        case TValueType::List:
            return WriteStringList(level);
        default:
            return WriteValue(FReader.ReadValue(), level);
        }
    }

    // At level 1, "Items" holding one item writes "  Items = <", then "    item", its properties
    // six spaces in, and "    end>"; an empty collection is "<>".
    void WriteCollection(int level) {
        FReader.ReadCollectionBegin();
        FOutput += '<';
        while (!FReader.EndOfList()) {
            FReader.ReadListBegin();
            NewLine();
            Indent(level + 1);
            FOutput += "item";
            NewLine();
            WriteProperties(level + 2);
            Indent(level + 1);
            FOutput += "end";
        }
        FReader.ReadListEnd();
        FOutput += '>';
    }

    // Each item takes its own line and keeps characters above 127 as UTF-8; an empty list comes
    // out as "()".
    void WriteStringList(int level) {
        FOutput += '(';
        for (const QString& item : FReader.ReadStringList()) {
            NewLine();
            Indent(level + 1);
            FOutput += QuotedText(item, false);
        }
        FOutput += ')';
    }

    void WriteValue(const TValue& value, int level) {
        if (const auto* text = std::get_if<QString>(&value))
            WriteString(*text, level);
        else if (const auto* flag = std::get_if<bool>(&value))
            FOutput += *flag ? "True" : "False";
        else if (const auto* integer = std::get_if<int64_t>(&value))
            FOutput += QByteArray::number(qlonglong(*integer));
        else if (const auto* number = std::get_if<double>(&value))
            FOutput += FloatText(*number);
        else if (const auto* ident = std::get_if<TIdent>(&value))
            FOutput += ident->Name;
        else if (const auto* set = std::get_if<TSet>(&value))
            FOutput += '[' + set->Names.join(", ") + ']';
    }

    void WriteString(const QString& text, int level) {
        // Longer text starts on a new line in quoted 64-character pieces joined by " +": 150
        // characters give lines of 64, 64 and 22, which ReadJoinedString joins back.
        if (text.size() <= LineCut) {
            FOutput += QuotedText(text, true);
            return;
        }
        for (qsizetype start = 0; start < text.size(); start += LineCut) {
            if (start > 0) FOutput += " +";
            NewLine();
            Indent(level + 1);
            FOutput += QuotedText(QStringView(text).mid(start, LineCut), true);
        }
    }

    void Indent(int level) { FOutput.append(2 * level, ' '); }
    void NewLine() { FOutput += "\r\n"; }

    TBinaryReader FReader;
    QByteArray& FOutput;
};

} // namespace

QByteArray ComponentBinaryToText(QByteArrayView binary) {
    QByteArray output;
    TTextWriter(binary, output).WriteRoot();
    return output;
}

QByteArray WriteComponentText(const QObject& component) {
    return ComponentBinaryToText(WriteComponent(component));
}

QByteArray FloatText(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    constexpr int Decimals = 18;
    char buffer[64];
    // below 1e-3 the 18 decimals hold fewer than 16 digits: round to them directly
    if (value != 0 && std::fabs(value) < 1e-3) {
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::fixed, Decimals);
        return QByteArray(buffer, end.ptr - buffer);
    }
    // Sixteen significant digits come out as one digit, a point, 15 decimals and an exponent:
    // 13.1f as a double gives "1.310000038146973e+01", which leaves the digits "1310000038146973"
    // once the sign and point are removed.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 15);
    const QByteArrayView text(buffer, end.ptr - buffer);
    const qsizetype e = text.indexOf('e');
    const int exponent = text.sliced(e + 1).toInt();
    const bool negative = text.front() == '-';
    QByteArray digits = text.first(e).toByteArray();
    digits.remove(0, negative ? 1 : 0);
    digits.remove(1, 1); // the point after the first digit
    QByteArray result = negative ? "-" : "";
    // An exponent of -1 or below puts -exponent-1 zeros after "0.", so 0.5 gives
    // "0.5000000000000000". Otherwise exponent+1 digits go before the point, zero-padded from 1e16
    // up, so exponent 1 gives "13.10000038146973".
    if (exponent < 0) {
        result += "0." + QByteArray(-exponent - 1, '0') + digits;
    } else {
        const qsizetype whole = exponent + 1;
        if (digits.size() < whole) digits.append(whole - digits.size(), '0');
        result += digits.first(whole) + '.' + digits.sliced(whole);
    }
    // Pads to 18 decimals, four zeros in the 13.1 case; at exponent -3 the digits alone reach 18,
    // the most this padding takes.
    const qsizetype decimals = result.size() - result.indexOf('.') - 1;
    return result + QByteArray(Decimals - decimals, '0');
}

QByteArray QuotedText(QStringView text, bool codeAboveAscii) {
    if (text.isEmpty()) return "''";
    QByteArray output;
    bool quoted = false;
    // Runs of plain characters share one pair of apostrophes, and the rest are written as "#" plus
    // their UTF-16 code, with the quote opening or closing at each switch: "a'b" becomes
    // 'a'#39'b'. Codes below 32 and the apostrophe are always coded; above 127, codeAboveAscii
    // chooses between the code and UTF-8.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        // a list item keeps whole characters above 127; a lone surrogate takes the code form
        qsizetype units = 1;
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            units = 2;
        const bool plain = code != u'\'' && code >= 32 &&
                           (code <= 127 || (!codeAboveAscii && !QChar::isSurrogate(code)) ||
                            (!codeAboveAscii && units == 2));
        if (plain != quoted) {
            output += '\'';
            quoted = plain;
        }
        if (!plain)
            output += '#' + QByteArray::number(code);
        else if (code <= 127)
            output += char(code);
        else
            output += text.mid(i, units).toUtf8();
        // Steps past the low surrogate of a pair.
        i += units - 1;
    }
    if (quoted) output += '\'';
    return output;
}

} // namespace octaro
