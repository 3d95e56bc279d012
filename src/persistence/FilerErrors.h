// Errors raised while writing or reading component streams.
#pragma once

#include <QByteArrayView>
#include <stdexcept>
#include <string>

namespace octaro {

class EFilerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stream that is damaged, truncated or does not fit the object it is read into.
class EReadError : public EFilerError {
public:
    using EFilerError::EFilerError;
};

// A stream naming a property the object does not have.
class EUnknownPropertyError : public EReadError {
public:
    using EReadError::EReadError;
};

// A stream whose value does not fit the property it is given to.
class EPropertyValueError : public EReadError {
public:
    using EReadError::EReadError;
};

// An object whose properties cannot be put into a stream (a type the notation has no form for,
// a malformed declared default, objects nested without end).
class EWriteError : public EFilerError {
public:
    using EFilerError::EFilerError;
};

// A name read from a stream as messages show it: other bytes than printable ASCII escaped as
// \xNN, cut after 64 characters.
std::string PrintableName(QByteArrayView name);

} // namespace octaro
