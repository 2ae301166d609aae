#pragma once

#include "bridge/Namespace.h"
#include "ecs/world/Entity.h"
#include "host/scene/SceneObject.h"

namespace Host {
class RectTransform;
}

/// The scene side of a bound entity. Each raises an error if the entity has no `TransformComp` or its object is gone.
namespace Korvan::KorvanEcsEngineIntegration::inline EntityExtensions {

/// The direct children of an entity's transform. Each walk looks the transform up afresh.
class ChildSequence {
public:
    struct Walk {
        Host::Transform& operator*() const { return parent->Child(index); }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= parent->ChildCount(); }

        Host::Ref<Host::Transform> parent;
        int index = 0;
    };

    explicit ChildSequence(Ecs::Entity entity) : entity(entity) {}

    Walk begin() const;
    std::default_sentinel_t end() const { return {}; }

private:
    Ecs::Entity entity;
};

Host::Transform& GetTransform(Ecs::Entity entity);
/// Raises `Host::InvalidCastError` for an object that is no UI element.
Host::RectTransform& GetUiTransform(Ecs::Entity entity);
Host::SceneObject& GetSceneObject(Ecs::Entity entity);
ChildSequence GetChildren(Ecs::Entity entity);

/// False for a root.
Host::Ref<Host::Transform> GetParentTransform(Ecs::Entity entity);
/// Raises `Host::NullReferenceError` for a root.
Host::SceneObject& GetParentSceneObject(Ecs::Entity entity);

/// These two raise `std::out_of_range` when there is no child.
Host::Transform& GetFirstChildTransform(Ecs::Entity entity);
Host::SceneObject& GetFirstChildSceneObject(Ecs::Entity entity);

} // namespace Korvan::KorvanEcsEngineIntegration::inline EntityExtensions
