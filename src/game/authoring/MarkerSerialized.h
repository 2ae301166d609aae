#pragma once

#include "bridge/authoring/SerializedComponent.h"
#include "game/Namespace.h"

namespace KorvanGame::SerializedComponents {

/// The base of an authoring behaviour that has no fields of its own, and adds a blank `Marker`.
template <class Marker>
class MarkerSerialized : public Bridge::SerializedComponent {
public:
    void AddComponent(Entity entity, Ecs::World&) override { entity.AddComponent<Marker>(); }
};

} // namespace KorvanGame::SerializedComponents
