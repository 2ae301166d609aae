#pragma once

#include "bridge/Namespace.h"
#include "ecs/world/Entity.h"
#include "host/math/Quaternion.h"
#include "host/scene/Behaviour.h"

#include <span>

namespace Korvan::KorvanEcsEngineIntegration {

class SceneObjectEntityPool;

/// Binds its scene object to an entity. The entity then owns the object: see `TransformComp`.
class SceneObjectEntity final : public Host::Behaviour {
public:
    /// The object's first binding. Raises `Host::NullReferenceError` if it has none.
    static SceneObjectEntity& Of(const Host::SceneObject& object);

    /// Gives `e` a `TransformComp`, then the components of this object's authoring behaviours, in their order.
    void CreateEntity(Ecs::World& world, Ecs::Entity e);

    /// Binds a new, empty object.
    static Ecs::Entity CreateEntity(Ecs::World& world);

    /// These bind an instance of a template, and raise `Host::NullReferenceError` if its root has no binding.
    static Ecs::Entity CreateEntity(Ecs::World& world, const Host::SceneObject& objectTemplate);
    static void CreateEntity(Ecs::World& world, Ecs::Entity entity, const Host::SceneObject& objectTemplate);
    static Ecs::Entity CreateEntity(Ecs::World& world, const Host::SceneObject& objectTemplate, Host::Vec3 pos,
                                    Host::Quat rot);
    static Ecs::Entity CreateEntity(Ecs::World& world, Ecs::Entity entity, const Host::SceneObject& objectTemplate,
                                    Host::Vec3 pos, Host::Quat rot);

    /// The same with a view from the template's pool. Without a pose, it lies where its last user left it.
    static Ecs::Entity CreateEntityPooled(Ecs::World& world, const Host::SceneObject& objectTemplate);
    static Ecs::Entity CreateEntityPooled(Ecs::World& world, const Host::SceneObject& objectTemplate, Host::Vec3 pos,
                                          Host::Quat rot);

    /// Adds one more binding to the object, whatever it has already.
    static Ecs::Entity BindSceneObjectToEntity(Ecs::World& world, Host::SceneObject& sceneObject);

    /// Instantiates the template and binds all its active bindings as one batch. Returns the entity of the first, and
    /// raises `std::out_of_range` if there is none.
    static Ecs::Entity CreateEntityRecursive(Ecs::World& world, const Host::SceneObject& objectTemplate);

    /// Binds a batch: every binding has its `entity` before the first authoring behaviour runs, so that those may
    /// refer to each other. `entities` receives them, and must be long enough.
    static void CreateEntityRecursive(Ecs::World& world, std::span<const Host::Ref<SceneObjectEntity>> behaviours,
                                      std::span<Ecs::Entity> entities);

    /// Null before binding, and while a pooled object waits in its pool.
    Ecs::Entity entity = Ecs::Entity::Null;
    /// The pool that the object came from, for as long as that lasts.
    std::weak_ptr<SceneObjectEntityPool> owner;
};

namespace SceneObjectEntityExtensions {

Ecs::Entity BindToEntity(Host::SceneObject& sceneObject, Ecs::World& world);

/// Destroys a bound entity and its binding, and leaves the scene object in the scene.
void Unbind(Ecs::Entity entity);

} // namespace SceneObjectEntityExtensions
} // namespace Korvan::KorvanEcsEngineIntegration
