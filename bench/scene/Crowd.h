#pragma once

#include "host/core/ScratchFolder.h"

#include <functional>

namespace Korvan::Bench {

/// Content with many of one thing, whose cost should grow with their number and no faster.
class Crowd {
public:
    enum class Kind {
        /// One record with that many fields, parsed.
        Fields,
        /// A scene of that many popups, loaded: a button on each opens the next, whose copy would copy the rest.
        Popups,
        /// An instance of a template with that many children, each changed by its own entry of `overrides`, loaded.
        Overrides,
        /// An object with that many children, each hinged to the one before it, copied in play.
        Copies,
        /// That many instances of a template whose name is a mebibyte long, loaded, or refused before they are built.
        Names,
    };

    Crowd(Kind kind, int size);

    /// In an engine of its own: calls `around` with the work that is measured. Raises an error that the work logs, but
    /// for the refusal of `Names`, whose memory is what counts.
    void Work(const std::function<void(const std::function<void()>& work)>& around) const;

private:
    Kind kind;
    int size;
    Host::ScratchFolder folder;
};

} // namespace Korvan::Bench
