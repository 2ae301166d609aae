#pragma once

#include <stdexcept>

namespace Host {

/// A reference was used that is unset, or whose target was destroyed.
struct NullReferenceError : std::logic_error {
    using std::logic_error::logic_error;
};

/// An object was taken for a kind that it is not.
struct InvalidCastError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A content file is missing or wrong. The message names the file and the place in it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace Host
