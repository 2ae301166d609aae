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
    /// Each instance copies its template's texts and values, so a small scene of many instances of a large template
    /// could take more memory than any device has. A level comes to about 40 KB, and the benchmark's chain of 100,000
    /// objects to about 16 MB. A file by itself comes to at most four times its size, 64 MB at the most.
    static constexpr std::int64_t MaxBytes = 256 << 20;
    /// A rough figure for what a value of content takes once it is built, besides the length of a text.
    static constexpr std::int64_t ValueBytes = 8;

    /// At most one more than `MaxObjects`.
    std::int64_t objects = 0;
    /// Below the object itself.
    int nesting = 0;
    /// What its objects' values take once they are built, with each text's length and `ValueBytes` for every value.
    std::int64_t bytes = 0;

    /// What is past the limits, such as "would hold more than 1000000 objects"; empty when it is within them.
    std::string Excess() const;

    /// An object record of a scene or a template, standing `depth` deep. Raises a `ContentError` past `MaxNesting`.
    static Expansion Of(const ContentValue& object, int depth);
    /// The objects of a scene file. Raises a `ContentError` past either limit.
    static Expansion OfScene(const ContentValue& file);
};

} // namespace Host
