#pragma once

#include "host/core/Ref.h"
#include "host/math/Vector.h"
#include "host/physics/Colliders.h"
#include "host/scene/Layers.h"

#include <optional>

namespace Host {

struct RaycastHit {
    Ref<Collider> collider;
    /// On the collider's surface.
    Vec3 point;
    Vec3 normal;
    /// How far the ray, or the sphere's centre, had come.
    float distance = 0;
};

namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

/// The nearest collider or trigger on `layers`, with all poses as they are now. One that holds `origin` is not found.
/// `direction` need not be of unit length; a zero one finds nothing.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = LayerMask::All());
/// The same for a moving sphere. A collider that it touches at the start is not found.
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     LayerMask layers = LayerMask::All());

/// How many bodies are in the simulation.
int BodyCount();

/// Whether the frame steps the simulation. `FixedUpdate` is called either way. Loading a scene switches it on.
bool AutoSimulation();
void SetAutoSimulation(bool value);

/// One step by hand, with its callbacks, for when the automatic simulation is off. The steps that are due in a
/// frame give the same poses, bit for bit, whoever makes them, and reach the transforms after the last of them.
/// Any further step is shown at once and in full.
/// Raises an error from within a physics callback, and for a time that is not positive.
void Simulate(float seconds);

/// For the engine: before a frame's steps, and after the last code that may write a pose.
void BeginFrame(int dueSteps);
void EndFrame();

} // namespace Physics
} // namespace Host
