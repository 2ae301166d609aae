#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Host {

/// A set of layers, one bit each.
struct LayerMask {
    std::uint32_t value = 0;

    static constexpr LayerMask All() { return {0xFFFFFFFF}; }
    /// Names that no layer has are left out.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(int layer) const { return (value >> layer & 1) != 0; }
};

/// The names of the layers, and which of them meet in physics. They come from `layers.json`.
class Layers {
public:
    static constexpr int Count = 32;

    /// -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// Empty for a layer without a name.
    static std::string_view LayerToName(int layer);
    /// The layers whose colliders and triggers meet those of `layer`.
    static LayerMask Meets(int layer);

    /// For setting the layers up, before the first scene.
    static void SetName(int layer, std::string name);
    static void LetMeet(int layer, int other);

private:
    std::array<std::string, Count> names;
    std::array<LayerMask, Count> meets;
};

} // namespace Host
