#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Korvan::Ecs {

/// The base of all that the framework raises, in every build. Each one is a mistake of the caller's.
struct Error : std::logic_error {
    using std::logic_error::logic_error;
};

struct IndexOutOfRangeError : Error {
    using Error::Error;
};

struct MissingKeyError : Error {
    using Error::Error;
};

struct DuplicateKeyError : Error {
    using Error::Error;
};

struct NullReferenceError : Error {
    using Error::Error;
};

struct InvalidCastError : Error {
    using Error::Error;
};

struct ArgumentNullError : Error {
    using Error::Error;
};

struct ChangedDuringIterationError : Error {
    using Error::Error;
};

/// The entity was destroyed, or its world is gone.
struct DeadEntityError : Error {
    using Error::Error;
};

/// A type as it is written in the source, for messages.
std::string NameOf(const std::type_info& type);

// The raising is out of line, so that a check costs its caller only a comparison.
[[noreturn]] void RaiseIndexOutOfRange(int index, int length);
[[noreturn]] void RaiseArgumentNull(const char* argument);

/// Raises IndexOutOfRangeError unless 0 <= index < length.
inline void CheckIndex(int index, int length) {
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(length))
        RaiseIndexOutOfRange(index, length);
}

} // namespace Korvan::Ecs
