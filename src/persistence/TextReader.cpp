/*
 * Turns the text notation into a binary component stream and, through that stream, into an
 * existing object. TTextReader pulls tokens from a TTextLexer and hands each value at once to a
 * TBinaryWriter over the caller's buffer, so the binary is built in one pass with no tree in
 * between. Each "end", "]" and ">" in the text becomes the writer's matching list end. It can also
 * log each property's name and line in binary order, which ReadComponentText uses to put text
 * lines into the binary reader's errors.
 */
#include "TextReader.h"

#include "BinaryWriter.h"
#include "FilerErrors.h"
#include "TextLexer.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace octaro {
namespace {

class TTextReader {
public:
    TTextReader(QByteArrayView text, QByteArray& output, std::vector<TTextRecord>* records)
        : FLexer(text), FWriter(output), FRecords(records) {}

    // For "object Form1: TForm1" the first name read is Form1, and the colon makes it the object
    // name with TForm1 as the class; "object TForm1" leaves the object name empty.
    void ReadRoot() {
        ExpectName("object");
        QByteArray name;
        QByteArray className = ReadName();
        if (FLexer.IsSymbol(':')) {
            FLexer.Advance();
            name = className;
            className = ReadName();
        }
        FWriter.WriteSignature();
        FWriter.WriteShortString(className);
        FWriter.WriteShortString(name);
        ReadProperties(0);
        FWriter.WriteListEnd(); // no child components
        // Text after the root's "end" is refused, so one text holds exactly one object.
        if (FLexer.Current().Kind != TTokenKind::End) FLexer.Fail("End of text expected");
    }

private:
    // Property lines up to "end", which is read.
    void ReadProperties(int depth) {
        // The root reads at depth 0 and the items of each collection one level deeper, so an item
        // nested inside 33 collections is refused.
        if (depth > MaxNesting)
            FLexer.Fail("Collections nested more than " + std::to_string(MaxNesting) + " deep");
        while (!FLexer.IsName("end")) {
            const int line = FLexer.Current().Line;
            const QByteArray name = ReadName();
            // The record is logged before the value is parsed, so each entry's place in records
            // matches the property's place in the binary stream.
            if (FRecords) FRecords->push_back({name, line});
            FWriter.WriteShortString(name);
            if (!FLexer.IsSymbol('=')) FLexer.Fail("'=' expected");
            FLexer.Advance();
            ReadValue(depth);
        }
        FLexer.Advance();
        FWriter.WriteListEnd();
    }

    // Scalars are written and consumed here, while the other readers consume their own tokens; any
    // other token, end of text included, fails.
    void ReadValue(int depth) {
        const TToken& token = FLexer.Current();
        switch (token.Kind) {
        case TTokenKind::Integer:
            FWriter.WriteInteger(IntegerValue(token.Text));
            return FLexer.Advance();
        case TTokenKind::Float:
            FWriter.WriteFloat(FloatValue(token.Text));
            return FLexer.Advance();
        case TTokenKind::String:
            return FWriter.WriteString(ReadJoinedString());
        case TTokenKind::Name:
            return ReadNameValue();
        case TTokenKind::Symbol:
            if (FLexer.IsSymbol('[')) return ReadSet();
            if (FLexer.IsSymbol('(')) return ReadStringList();
            if (FLexer.IsSymbol('<')) return ReadCollection(depth);
            break;
        case TTokenKind::End:
            break;
        }
        FLexer.Fail("Invalid property value");
    }

    void ReadNameValue() {
        const QByteArray& name = FLexer.Current().Text;
        // The exact texts pick out booleans and the float spellings FloatText writes; everything
        // else is an identifier. name refers into the current token, so every use of it comes
        // before the Advance below.
        if (FLexer.IsName("True") || FLexer.IsName("False"))
            FWriter.WriteBoolean(FLexer.IsName("True"));
        else if (name == "NAN")
            FWriter.WriteFloat(std::numeric_limits<double>::quiet_NaN());
        else if (name == "INF" || name == "-INF")
            FWriter.WriteFloat(name == "INF" ? std::numeric_limits<double>::infinity()
                                             : -std::numeric_limits<double>::infinity());
        else
            FWriter.WriteIdent(CheckedName(name));
        FLexer.Advance();
    }

    void ReadSet() {
        FLexer.Advance();
        QList<QByteArray> names;
        // Commas separate the names; "[]" gives an empty set, and "[a,]" fails because a name must
        // follow each comma.
        while (!FLexer.IsSymbol(']')) {
            if (!names.isEmpty()) {
                if (!FLexer.IsSymbol(',')) FLexer.Fail("',' or ']' expected");
                FLexer.Advance();
            }
            names.append(ReadName());
        }
        FLexer.Advance();
        FWriter.WriteSet(names);
    }

    void ReadStringList() {
        FLexer.Advance();
        QStringList items;
        while (!FLexer.IsSymbol(')')) {
            if (FLexer.Current().Kind != TTokenKind::String) FLexer.Fail("String expected");
            items.append(ReadJoinedString());
        }
        FLexer.Advance();
        FWriter.WriteStringList(items);
    }

    void ReadCollection(int depth) {
        FLexer.Advance();
        // Each item becomes a list start, then its properties, then the list end that
        // ReadProperties writes; the list end after ">" closes the collection.
        FWriter.WriteCollectionBegin();
        while (!FLexer.IsSymbol('>')) {
            ExpectName("item");
            FWriter.WriteListBegin();
            ReadProperties(depth + 1);
        }
        FLexer.Advance();
        FWriter.WriteListEnd();
    }

    // Strings and "#" codes, joined directly or by "+".
    QString ReadJoinedString() {
        QString text = FLexer.Current().String;
        FLexer.Advance();
        while (FLexer.IsSymbol('+')) {
            FLexer.Advance();
            if (FLexer.Current().Kind != TTokenKind::String) FLexer.Fail("String expected");
            text += FLexer.Current().String;
            FLexer.Advance();
        }
        return text;
    }

    int64_t IntegerValue(const QByteArray& text) {
        // from_chars takes no sign for an unsigned type, so the sign and a "$" hex prefix are
        // stripped and the magnitude is parsed alone. Negatives may go one further:
        // "-9223372036854775808" gives 2^63, which 0 - magnitude wraps to INT64_MIN, and "-$80"
        // gives -128. Trailing characters fail as out of range.
        const bool negative = text.startsWith('-');
        QByteArrayView digits(text);
        if (text.startsWith('-') || text.startsWith('+')) digits = digits.sliced(1);
        const bool hex = digits.startsWith('$');
        if (hex) digits = digits.sliced(1);
        uint64_t magnitude = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, hex ? 16 : 10);
        const uint64_t limit = uint64_t(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
        if (error != std::errc() || end != digits.data() + digits.size() || magnitude > limit)
            FLexer.Fail("Integer out of range");
        return negative ? int64_t(0 - magnitude) : int64_t(magnitude);
    }

    double FloatValue(const QByteArray& text) {
        // from_chars accepts a leading "-" but not "+", so only "+" is skipped.
        const char* begin = text.data() + (text.startsWith('+') ? 1 : 0);
        double value = 0;
        const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
            FLexer.Fail("Float out of range");
        return value;
    }

    QByteArray ReadName() {
        if (FLexer.Current().Kind != TTokenKind::Name) FLexer.Fail("Identifier expected");
        QByteArray name = CheckedName(FLexer.Current().Text);
        FLexer.Advance();
        return name;
    }

    QByteArray CheckedName(const QByteArray& name) {
        // Every name the reader writes comes through here: object, class, property, set member and
        // identifier value.
        if (name.size() > 255) FLexer.Fail("Identifier longer than 255 characters");
        return name;
    }

    void ExpectName(QByteArrayView name) {
        if (!FLexer.IsName(name))
            FLexer.Fail("'" + name.toByteArray().toStdString() + "' expected");
        FLexer.Advance();
    }

    TTextLexer FLexer;
    TBinaryWriter FWriter;
    std::vector<TTextRecord>* FRecords;
};

} // namespace

QByteArray ComponentTextToBinary(QByteArrayView text, std::vector<TTextRecord>* records) {
    QByteArray output;
    TTextReader(text, output, records).ReadRoot();
    return output;
}

TComponentHeader ReadComponentText(QByteArrayView text, QObject& component) {
    std::vector<TTextRecord> records;
    const QByteArray binary = ComponentTextToBinary(text, &records);
    // current holds the last index ReadComponent passed to the callback; the handlers look it up
    // in records to name the property and its text line.
    qsizetype current = 0;
    const auto where = [&] { return " on line " + std::to_string(records[current].Line); };
    try {
        return ReadComponent(binary, component, [&](qsizetype record) { current = record; });
    } catch (const EUnknownPropertyError&) {
        throw EReadError("Property " + PrintableName(records[current].Name) + " does not exist" +
                         where());
    } catch (const EPropertyValueError&) {
        throw EReadError("Invalid property value" + where());
    }
}

} // namespace octaro
