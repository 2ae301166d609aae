#pragma once

#include "bridge/Namespace.h"
#include "ecs/Ecs.h"
#include "host/scene/SceneObject.h"

/// The words that all gameplay code uses.
namespace KorvanGame {

inline namespace Components {}
inline namespace Mono {}
inline namespace SharedData {}

namespace Ecs = Korvan::Ecs;
using Ecs::DTime;
using Ecs::Entity;
using Ecs::Filter;
using Host::Quat;
using Host::Ref;
using Host::SceneObject;
using Host::Transform;
using Host::Vec3;

} // namespace KorvanGame
