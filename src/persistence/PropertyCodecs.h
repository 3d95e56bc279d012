// Conversions between a property's QVariant and the notation's values, one codec per kind of
// property type.
#pragma once

#include "ValueTypes.h"

#include <QByteArrayView>
#include <QMetaProperty>
#include <QVariant>
#include <optional>

namespace octaro {

class TPropertyCodec {
public:
    virtual ~TPropertyCodec() = default;
    // Raises EWriteError for a value the notation cannot name (an enum value without a name).
    virtual TValue Get(const QVariant& value, const QMetaProperty& property) const = 0;
    // Raises EReadError, its message saying what did not fit, for a value of the wrong kind or
    // out of the property's range.
    virtual QVariant Make(const TValue& value, const QMetaProperty& property) const = 0;
    // A declared default's text; nothing when the text does not denote a value.
    virtual std::optional<TValue> Parse(QByteArrayView text,
                                        const QMetaProperty& property) const = 0;
};

// Null for a type the notation has no form for.
const TPropertyCodec* CodecFor(const QMetaProperty& property);

} // namespace octaro
