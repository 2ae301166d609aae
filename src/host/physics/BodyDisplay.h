#pragma once

#include "host/physics/Body.h"

namespace Host {

/// Writes the poses of simulated bodies to their transforms.
class BodyDisplay {
public:
    /// Shows each body `fraction` of the way through the last step. Whatever was written to the transforms must have
    /// been taken over before.
    void Show(const std::vector<Body*>& bodies, float fraction);

private:
    struct Item {
        bool pinned;
        int depth;
        int index;

        auto operator<=>(const Item&) const = default;
    };

    std::vector<Item> order;
};

} // namespace Host
