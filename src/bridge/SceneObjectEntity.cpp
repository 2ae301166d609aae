/*
 * Creates entities for scene objects that are new, instantiated, pooled or already in the scene.
 * Each route ends in the member `CreateEntity`, which records the entity, adds the `TransformComp`
 * and lets the authoring behaviours add the rest. Templates must bring their own binding, while
 * `BindSceneObjectToEntity` adds one. `Unbind` takes the two sides apart again.
 */
#include "bridge/SceneObjectEntity.h"

#include "bridge/PoolManager.h"
#include "bridge/authoring/SerializedComponent.h"
#include "bridge/components/TransformComp.h"
#include "ecs/world/World.h"
#include "host/content/Instantiate.h"
#include "host/core/Errors.h"
#include "host/scene/Scene.h"

#include <stdexcept>

namespace Korvan::KorvanEcsEngineIntegration {

using namespace Ecs;
using namespace Host;

namespace {

// Binds the root alone. Bindings further down the instance get no entity this way;
// `CreateEntityRecursive` is the route for those.
Entity BindRoot(World& world, Entity entity, const SceneObject& instance) {
    SceneObjectEntity::Of(instance).CreateEntity(world, entity);
    return entity;
}

Entity BindView(World& world, SceneObjectEntity& view) {
    const Entity entity = world.NewEntity();
    // A view leaves its pool inactive. It is switched on before the binding, so the authoring
    // behaviours find an active object.
    view.GetSceneObject().SetActive(true);
    view.CreateEntity(world, entity);
    return entity;
}

} // namespace

SceneObjectEntity& SceneObjectEntity::Of(const SceneObject& object) {
    const Ref<SceneObjectEntity> binding = object.GetComponent<SceneObjectEntity>();
    if (!binding)
        throw Host::NullReferenceError("\"" + object.Name() + "\" has no SceneObjectEntity");
    return *binding;
}

void SceneObjectEntity::CreateEntity(World& world, Entity e) {
    // The entity and the `TransformComp` are complete before the loop below, because authoring
    // behaviours may look up either of them.
    entity = e;
    TransformComp& comp = e.AddComponent<TransformComp>();
    comp.transform = GetTransform();
    comp.sceneObjectEntity = this;
    // Asks the behaviours on this object only. Those on a child contribute when the child's own
    // binding is bound.
    GetSceneObject().ForEachComponent<SerializedComponent>([&](SerializedComponent& authoring) {
        if (authoring.add)
            authoring.AddComponent(e, world);
    });
}

Entity SceneObjectEntity::CreateEntity(World& world) {
    return BindSceneObjectToEntity(world, CreateObject("Entity"));
}

Entity SceneObjectEntity::CreateEntity(World& world, const SceneObject& objectTemplate) {
    const Entity entity = world.NewEntity();
    CreateEntity(world, entity, objectTemplate);
    return entity;
}

void SceneObjectEntity::CreateEntity(World& world, Entity entity, const SceneObject& objectTemplate) {
    BindRoot(world, entity, Instantiate(objectTemplate));
}

Entity SceneObjectEntity::CreateEntity(World& world, const SceneObject& objectTemplate, Vec3 pos, Quat rot) {
    return CreateEntity(world, world.NewEntity(), objectTemplate, pos, rot);
}

Entity SceneObjectEntity::CreateEntity(World& world, Entity entity, const SceneObject& objectTemplate, Vec3 pos,
                                       Quat rot) {
    return BindRoot(world, entity, Instantiate(objectTemplate, pos, rot));
}

Entity SceneObjectEntity::CreateEntityPooled(World& world, const SceneObject& objectTemplate) {
    return BindView(world, PoolManager::GetPool(objectTemplate).GetView());
}

Entity SceneObjectEntity::CreateEntityPooled(World& world, const SceneObject& objectTemplate, Vec3 pos, Quat rot) {
    SceneObjectEntity& view = PoolManager::GetPool(objectTemplate).GetView();
    // Posed while still inactive, so that the view does not show up where its last user left it.
    view.GetTransform().SetPositionAndRotation(pos, rot);
    return BindView(world, view);
}

Entity SceneObjectEntity::BindSceneObjectToEntity(World& world, SceneObject& sceneObject) {
    const Entity entity = world.NewEntity();
    sceneObject.AddComponent<SceneObjectEntity>().CreateEntity(world, entity);
    return entity;
}

Entity SceneObjectEntity::CreateEntityRecursive(World& world, const SceneObject& objectTemplate) {
    const SceneObject& instance = Instantiate(objectTemplate);
    const auto bindings = instance.GetComponentsInChildren<SceneObjectEntity>();
    // An inactive root is refused even if the search has returned bindings.
    if (bindings.empty() || !instance.ActiveSelf())
        throw std::out_of_range("\"" + instance.Name() + "\" has no active SceneObjectEntity");
    std::vector<Entity> entities(bindings.size());
    CreateEntityRecursive(world, bindings, entities);
    // The first binding found need not be on the root: unlike `BindRoot`, this route accepts a
    // root without one.
    return entities.front();
}

void SceneObjectEntity::CreateEntityRecursive(World& world, std::span<const Ref<SceneObjectEntity>> behaviours,
                                              std::span<Entity> entities) {
    // Checked before the first entity is made, so a span that is too short leaves the world as it
    // was. A longer one will do: with 3 bindings and 5 places, the last 2 are not written.
    if (entities.size() < behaviours.size())
        throw std::out_of_range("there are more bindings than places for their entities");
    // Two passes are needed. With 3 bindings, a behaviour of the first can already read the
    // third's `entity`, which a single loop would not have set yet.
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        behaviours[i]->entity = entities[i] = world.NewEntity();
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        behaviours[i]->CreateEntity(world, entities[i]);
}

Entity SceneObjectEntityExtensions::BindToEntity(SceneObject& sceneObject, World& world) {
    return SceneObjectEntity::BindSceneObjectToEntity(world, sceneObject);
}

void SceneObjectEntityExtensions::Unbind(Entity entity) {
    // The entity owns its object through the `TransformComp`, so the binding has to be taken out
    // of the component before the entity is destroyed. Only the binding goes here, not the object
    // it sits on.
    Destroy(std::exchange(entity.GetComponent<TransformComp>().sceneObjectEntity, nullptr));
    entity.Destroy();
}

} // namespace Korvan::KorvanEcsEngineIntegration
