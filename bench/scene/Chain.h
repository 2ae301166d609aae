#pragma once

#include "host/core/ScratchFolder.h"

#include <functional>

namespace Korvan::Bench {

/// A scene of a chain of instances, each of two objects: each hinged to the one before it and naming it.
class Chain {
public:
    /// The three phases of a scene's life, in order.
    static constexpr const char* Phases[] = {"load", "first frame", "unload"};
    using Around = std::function<void(const char* phase, const std::function<void()>& work)>;

    explicit Chain(int objects);

    /// In an engine of its own: loads the chain, runs a first frame that makes one physics step, and loads an empty
    /// scene in its place, calling `around` with each phase. Raises an error that any of them logs.
    void LiveThrough(const Around& around) const;

private:
    Host::ScratchFolder folder;
};

} // namespace Korvan::Bench
