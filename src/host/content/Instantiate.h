#pragma once

#include "host/scene/SceneObject.h"

namespace Host {

/// An off-stage copy of an object and all below it. References within it point at the copy.
std::unique_ptr<SceneObject> Clone(const SceneObject& original);

/// A copy of a template or of a scene object, with the original's name. It is in place before it wakes: as a root,
/// under `parent` with the original's local pose, or as a root at the given pose.
SceneObject& Instantiate(const SceneObject& original);
SceneObject& Instantiate(const SceneObject& original, Transform& parent);
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation);

} // namespace Host
