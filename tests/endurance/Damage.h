#pragma once

#include "host/core/Random.h"

#include <string>

/// A content file with one thing wrong.
struct Damage {
    enum class Kind { Cut, Byte, Zero, Negative, Huge, OtherKind, Removed };

    /// A file without a number gets a value of another kind in place of a bad number.
    static Damage To(const std::string& text, Kind kind, Host::Random& random);

    std::string text;
    /// What was done, and where.
    std::string description;
    /// False when the text is not even JSON.
    bool isJson = true;
    /// Whether the file may now be sound in itself, and only lack something that another file expects of it.
    bool mayLackSomething = false;
};
