/*
 * Looks up layers by name or number in the run's own tables, and fills these during setup. A
 * layer's number is its place in both tables and its bit in a mask, so layers 3 and 5 make the
 * mask 8 + 32 = 40.
 */
#include "host/scene/Layers.h"

#include "host/core/RunLocal.h"

#include <algorithm>

namespace Host {

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        if (const int layer = Layers::NameToLayer(name); layer >= 0)
            mask.value |= 1u << layer;
    return mask;
}

int Layers::NameToLayer(std::string_view name) {
    const auto& names = RunLocal<Layers>().names;
    const auto found = std::ranges::find(names, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise find the first of them.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string_view Layers::LayerToName(int layer) {
    return RunLocal<Layers>().names.at(layer);
}

LayerMask Layers::Meets(int layer) {
    return RunLocal<Layers>().meets.at(layer);
}

void Layers::SetName(int layer, std::string name) {
    RunLocal<Layers>().names.at(layer) = std::move(name);
}

void Layers::LetMeet(int layer, int other) {
    auto& meets = RunLocal<Layers>().meets;
    // Set in both directions, so that `Meets` gives the same answer from either side.
    meets.at(layer).value |= 1u << other;
    meets.at(other).value |= 1u << layer;
}

} // namespace Host
