/*
 * Names the physics layers and pairs each name with a callable that looks up its index. The names
 * are fixed at compile time, but the index is asked for on each call, because it depends on the
 * running content. Code therefore writes `PlayerLayer()` to get the number, not `PlayerLayer`.
 */
#pragma once

#include "host/scene/Layers.h"

/// The layers of `layers.json`.
namespace PhysicsLayers {

// The strings must match the content's layer names, spaces included: `IgnoreRaycast` stands for
// "Ignore Raycast".
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view TransparentFX = "TransparentFX";
inline constexpr std::string_view IgnoreRaycast = "Ignore Raycast";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Platform = "Platform";
inline constexpr std::string_view LineRenderer = "LineRenderer";
inline constexpr std::string_view Ragdoll = "Ragdoll";
inline constexpr std::string_view Hazard = "Hazard";
inline constexpr std::string_view JointPlatform = "JointPlatform";
inline constexpr std::string_view WebButton = "WebButton";
inline constexpr std::string_view Scaffolding = "Scaffolding";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view RagdollCatch = "RagdollCatch";
inline constexpr std::string_view PlayerLimbs = "PlayerLimbs";

/// Called, it gives the layer's index in the running engine's content, or -1 when that has no such layer.
struct Index {
    // Only a view, so the text must outlive the index; the string literals above last for the
    // whole run.
    std::string_view name;

    // Test for -1 before using the result as a shift count for a layer mask, since a shift by a
    // negative number is undefined.
    int operator()() const { return Host::Layers::NameToLayer(name); }
};

// Holds just the name, so it can exist before any content is loaded.
inline constexpr Index DefaultLayer{Default};
inline constexpr Index TransparentFXLayer{TransparentFX};
inline constexpr Index IgnoreRaycastLayer{IgnoreRaycast};
inline constexpr Index WaterLayer{Water};
inline constexpr Index UILayer{UI};
inline constexpr Index PlayerLayer{Player};
inline constexpr Index PlatformLayer{Platform};
inline constexpr Index LineRendererLayer{LineRenderer};
inline constexpr Index RagdollLayer{Ragdoll};
inline constexpr Index HazardLayer{Hazard};
inline constexpr Index JointPlatformLayer{JointPlatform};
inline constexpr Index WebButtonLayer{WebButton};
inline constexpr Index ScaffoldingLayer{Scaffolding};
inline constexpr Index EnemyLayer{Enemy};
inline constexpr Index GroundLayer{Ground};
inline constexpr Index RagdollCatchLayer{RagdollCatch};
inline constexpr Index PlayerLimbsLayer{PlayerLimbs};

} // namespace PhysicsLayers
