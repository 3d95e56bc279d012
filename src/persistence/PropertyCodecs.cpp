/*
 * Translates between the QVariant of a Qt meta-property and the notation's TValue variant through
 * stateless codecs, one per kind of property type, which CodecFor selects. Get turns a property's
 * current value into a TValue for writing. Make checks a TValue read from a stream against the
 * property's kind and range, and yields a QVariant of the property's own meta type. Parse turns a
 * declared default's text into the same TValue form Get produces for that value, so the two can be
 * compared.
 */
#include "PropertyCodecs.h"

#include "AlphaColor.h"
#include "FilerErrors.h"
#include "StreamedProperties.h"

#include <QMetaEnum>
#include <cmath>
#include <limits>
#include <string>

namespace octaro {
namespace {

// Returns the held alternative of type T, else raises EReadError as "expected boolean, found "
// followed by the found kind's name; each codec's Make relies on it for its kind check.
template <class T>
const T& Expect(const TValue& value, const char* expected) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw EReadError(std::string("expected ") + expected + ", found " + ValueKindName(value));
}

// The result has exactly the property's meta type, so a qlonglong read for an int property or a
// double for a float property reaches the property in its declared type; a failed conversion
// raises EReadError naming that type.
QVariant Converted(QVariant value, const QMetaProperty& property) {
    if (!value.convert(property.metaType()))
        throw EReadError(std::string("the value does not convert to ") +
                         property.metaType().name());
    return value;
}

class TBooleanCodec : public TPropertyCodec {
public:
    TValue Get(const QVariant& value, const QMetaProperty&) const override {
        return value.toBool();
    }
    QVariant Make(const TValue& value, const QMetaProperty&) const override {
        return Expect<bool>(value, "boolean");
    }
    // Only the exact lowercase words count; "True" or "1" denote no value.
    std::optional<TValue> Parse(QByteArrayView text, const QMetaProperty&) const override {
        if (text == "true") return true;
        if (text == "false") return false;
        return std::nullopt;
    }
};

// Inclusive bounds of an integer property type, widened to int64.
struct TIntegerRange {
    int64_t Min;
    int64_t Max;
};

// For unsigned int this gives 0..4294967295; for qulonglong the maximum is clipped, giving
// 0..9223372036854775807.
template <class T>
constexpr TIntegerRange RangeOf() {
    // an unsigned 64-bit property holds only what the notation's signed Int64 can
    constexpr int64_t max = uint64_t(std::numeric_limits<T>::max()) > uint64_t(INT64_MAX)
                                ? INT64_MAX
                                : int64_t(std::numeric_limits<T>::max());
    return {int64_t(std::numeric_limits<T>::min()), max};
}

// Nothing for a type that is not one of these integers; CodecFor hands out the integer codec only
// when a range exists, so that codec's methods dereference the result directly.
std::optional<TIntegerRange> IntegerRange(int typeId) {
    switch (typeId) {
    // Plain char takes the platform's signedness, so its range is -128..127 or 0..255.
    case QMetaType::Char:
        return RangeOf<char>();
    case QMetaType::SChar:
        return RangeOf<signed char>();
    case QMetaType::UChar:
        return RangeOf<unsigned char>();
    case QMetaType::Short:
        return RangeOf<short>();
    case QMetaType::UShort:
        return RangeOf<unsigned short>();
    case QMetaType::Int:
        return RangeOf<int>();
    case QMetaType::UInt:
        return RangeOf<unsigned int>();
    case QMetaType::Long:
        return RangeOf<long>();
    case QMetaType::ULong:
        return RangeOf<unsigned long>();
    case QMetaType::LongLong:
        return RangeOf<qlonglong>();
    case QMetaType::ULongLong:
        return RangeOf<qulonglong>();
    default:
        return std::nullopt;
    }
}

class TIntegerCodec : public TPropertyCodec {
public:
    // Signed types are read through toLongLong, unsigned ones through toULongLong, so a qulonglong
    // of 2^63 or more is refused with EWriteError.
    TValue Get(const QVariant& value, const QMetaProperty& property) const override {
        if (IntegerRange(property.userType())->Min < 0) return int64_t(value.toLongLong());
        const qulonglong unsignedValue = value.toULongLong();
        if (unsignedValue > uint64_t(INT64_MAX))
            throw EWriteError(QualifiedName(property) + " holds " + std::to_string(unsignedValue) +
                              ", beyond the stream's 64-bit signed integers");
        return int64_t(unsignedValue);
    }
    // The range check comes before the conversion: 300 for an unsigned char property fails with
    // "300 is out of the range 0..255".
    QVariant Make(const TValue& value, const QMetaProperty& property) const override {
        const int64_t number = Expect<int64_t>(value, "integer");
        const TIntegerRange range = *IntegerRange(property.userType());
        if (number < range.Min || number > range.Max)
            throw EReadError(std::to_string(number) + " is out of the range " +
                             std::to_string(range.Min) + ".." + std::to_string(range.Max));
        return Converted(QVariant(qlonglong(number)), property);
    }
    // Decimal only, as QByteArray::toLongLong defaults to base 10: a default written "$1F" or
    // "12.0" denotes nothing here.
    std::optional<TValue> Parse(QByteArrayView text, const QMetaProperty&) const override {
        bool ok = false;
        const qlonglong number = text.toByteArray().toLongLong(&ok);
        if (!ok) return std::nullopt;
        return int64_t(number);
    }
};

class TFloatCodec : public TPropertyCodec {
public:
    TValue Get(const QVariant& value, const QMetaProperty&) const override {
        return value.toDouble();
    }
    // An integer is accepted too, so 2 fits a double property. For a float property a finite
    // magnitude above float's maximum, such as 1e39, is refused; infinities and NaN go on to the
    // conversion.
    QVariant Make(const TValue& value, const QMetaProperty& property) const override {
        const int64_t* integer = std::get_if<int64_t>(&value);
        const double number = integer ? double(*integer) : Expect<double>(value, "float");
        if (property.userType() == QMetaType::Float && std::isfinite(number) &&
            std::fabs(number) > std::numeric_limits<float>::max())
            throw EReadError(std::to_string(number) + " is out of the range of a float");
        return Converted(QVariant(number), property);
    }
    std::optional<TValue> Parse(QByteArrayView text, const QMetaProperty&) const override {
        bool ok = false;
        const double number = text.toByteArray().toDouble(&ok);
        if (!ok) return std::nullopt;
        return number;
    }
};

class TStringCodec : public TPropertyCodec {
public:
    TValue Get(const QVariant& value, const QMetaProperty&) const override {
        return value.toString();
    }
    QVariant Make(const TValue& value, const QMetaProperty&) const override {
        return Expect<QString>(value, "string");
    }
    std::optional<TValue> Parse(QByteArrayView text, const QMetaProperty&) const override {
        // Any text is a valid string default, decoded as UTF-8.
        return QString::fromUtf8(text);
    }
};

class TStringListCodec : public TPropertyCodec {
public:
    TValue Get(const QVariant& value, const QMetaProperty&) const override {
        return value.toStringList();
    }
    QVariant Make(const TValue& value, const QMetaProperty&) const override {
        return Expect<QStringList>(value, "string list");
    }
    // Only the empty list has a default's text.
    std::optional<TValue> Parse(QByteArrayView text, const QMetaProperty&) const override {
        if (!text.isEmpty()) return std::nullopt;
        return QStringList();
    }
};

// Colours travel as strings. Parse sends a default through AlphaColorFromText and back through
// AlphaColorText, the function Get uses, so a default and a property holding the same colour give
// the same text.
class TAlphaColorCodec : public TPropertyCodec {
public:
    TValue Get(const QVariant& value, const QMetaProperty&) const override {
        return AlphaColorText(value.value<TAlphaColor>());
    }
    QVariant Make(const TValue& value, const QMetaProperty&) const override {
        const QString& text = Expect<QString>(value, "string");
        const std::optional<TAlphaColor> color = AlphaColorFromText(text);
        if (!color)
            throw EReadError("\"" + PrintableName(text.toUtf8()) + "\" is not a colour #AARRGGBB");
        return QVariant::fromValue(*color);
    }
    std::optional<TValue> Parse(QByteArrayView text, const QMetaProperty&) const override {
        const std::optional<TAlphaColor> color = AlphaColorFromText(QString::fromUtf8(text));
        if (!color) return std::nullopt;
        return AlphaColorText(*color);
    }
};

// A name with a NUL byte is refused before keyToValue, which takes a C string and would stop at
// the NUL, so "Left\0x" cannot match "Left"; a refused or unknown name leaves ok false.
std::optional<int> EnumeratorValue(const QMetaEnum& enumerator, const QByteArray& name) {
    bool ok = false;
    const int value = name.contains('\0') ? 0 : enumerator.keyToValue(name.constData(), &ok);
    if (!ok) return std::nullopt;
    return value;
}

std::string UnknownName(const QMetaEnum& enumerator, const QByteArray& name) {
    return "\"" + PrintableName(name) + "\" is not a value of " + enumerator.name();
}

class TEnumCodec : public TPropertyCodec {
public:
    TValue Get(const QVariant& value, const QMetaProperty& property) const override {
        const int number = value.toInt();
        const char* name = property.enumerator().valueToKey(number);
        if (!name)
            throw EWriteError(QualifiedName(property) + " holds " + std::to_string(number) +
                              ", which has no name in " + property.enumerator().name());
        return TIdent{name};
    }
    QVariant Make(const TValue& value, const QMetaProperty& property) const override {
        const QByteArray& name = Expect<TIdent>(value, "identifier").Name;
        const std::optional<int> number = EnumeratorValue(property.enumerator(), name);
        if (!number) throw EReadError(UnknownName(property.enumerator(), name));
        return Converted(QVariant(*number), property);
    }
    // An unknown name yields nothing, not an error.
    std::optional<TValue> Parse(QByteArrayView text, const QMetaProperty& property) const override {
        const std::optional<int> number =
            EnumeratorValue(property.enumerator(), text.toByteArray());
        if (!number) return std::nullopt;
        return Get(QVariant(*number), property); // an alias compares by its value's name
    }
};

class TSetCodec : public TPropertyCodec {
public:
    // The single-bit members in the enumeration's order; other bits have no name in a set.
    TValue Get(const QVariant& value, const QMetaProperty& property) const override {
        const QMetaEnum enumerator = property.enumerator();
        const uint bits = value.toUInt();
        uint named = 0;
        TSet set;
        for (int i = 0; i < enumerator.keyCount(); ++i) {
            const uint member = uint(enumerator.value(i));
            // Zero, multi-bit masks and members not set in bits are passed over: with members A=1,
            // B=2 and AB=3, bits 3 yield A and B only.
            if (member == 0 || (member & (member - 1)) != 0 || !(bits & member)) continue;
            if (named & member) continue; // an alias of a member already named
            named |= member;
            set.Names.append(enumerator.key(i));
        }
        // Bits left unnamed raise EWriteError: bits 5 with members 1 and 2 only leave 4 in the
        // message.
        if (named != bits)
            throw EWriteError(QualifiedName(property) + " holds bits " +
                              std::to_string(bits & ~named) + " that name no member of " +
                              enumerator.name());
        return set;
    }
    QVariant Make(const TValue& value, const QMetaProperty& property) const override {
        // Multi-bit members are ORed in as given, and an empty set gives 0.
        uint bits = 0;
        for (const QByteArray& name : Expect<TSet>(value, "set").Names) {
            const std::optional<int> member = EnumeratorValue(property.enumerator(), name);
            if (!member) throw EReadError(UnknownName(property.enumerator(), name));
            bits |= uint(*member);
        }
        return Converted(QVariant(bits), property);
    }
    std::optional<TValue> Parse(QByteArrayView text, const QMetaProperty& property) const override {
        uint bits = 0;
        // Members are split at "|" and blank parts are skipped, so the empty text gives the empty
        // set; the result goes through Get so that a default's order and aliases match the written
        // form.
        for (const QByteArray& part : text.toByteArray().split('|')) {
            const QByteArray name = part.trimmed();
            if (name.isEmpty()) continue;
            const std::optional<int> member = EnumeratorValue(property.enumerator(), name);
            if (!member) return std::nullopt;
            bits |= uint(*member);
        }
        return Get(QVariant(bits), property);
    }
};

} // namespace

const TPropertyCodec* CodecFor(const QMetaProperty& property) {
    // Function-local statics, built on the first call and living for the whole program; callers
    // get pointers to these shared instances and must not delete them.
    static const TBooleanCodec boolean;
    static const TIntegerCodec integer;
    static const TFloatCodec floating;
    static const TStringCodec string;
    static const TEnumCodec enumeration;
    static const TSetCodec set;
    static const TStringListCodec stringList;
    static const TAlphaColorCodec color;
    // Flags are checked first because Qt also reports a flag property as an enum type.
    if (property.isFlagType()) return &set;
    if (property.isEnumType()) return &enumeration;
    const int type = property.userType();
    if (type == QMetaType::Bool) return &boolean;
    if (type == QMetaType::Float || type == QMetaType::Double) return &floating;
    if (type == QMetaType::QString) return &string;
    if (type == QMetaType::QStringList) return &stringList;
    if (type == qMetaTypeId<TAlphaColor>()) return &color;
    if (IntegerRange(type)) return &integer;
    return nullptr;
}

} // namespace octaro
