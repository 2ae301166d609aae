#pragma once

#include "host/content/ContentValue.h"

#include <cstdint>

namespace Host {

/// What an object of content becomes once it is built, with all that its templates bring: worked out from the files
/// alone, so that content that multiplies is refused before it takes the memory.
struct Expansion {
    /// Far beyond any real level, whose objects number in the hundreds.
    static constexpr std::int64_t MaxObjects = 1'000'000;
    /// Each template and each level of children counts one. Loading, waking and tearing down walk that deep.
    static constexpr int MaxNesting = 1000;

    /// At most one more than `MaxObjects`.
    std::int64_t objects = 0;
    /// Below the object itself.
    int nesting = 0;

    /// An object record of a scene or a template, standing `depth` deep. Raises a `ContentError` past `MaxNesting`.
    static Expansion Of(const ContentValue& object, int depth);
    /// The objects of a scene file. Raises a `ContentError` past either limit.
    static Expansion OfScene(const ContentValue& file);
};

} // namespace Host
