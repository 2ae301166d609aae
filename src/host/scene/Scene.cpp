/*
 * Takes objects into the running scene and out of it again. Adding puts them among the roots and
 * then wakes their components. Destroying first runs the callbacks, then retires the objects,
 * which turns every `Ref` to them null, and last moves them into `destroyed`. `Destroy` merely
 * queues a target, and `DestroyDue` carries that out when its time has come.
 */
#include "host/scene/Scene.h"

#include "host/core/RunLocal.h"
#include "host/core/Time.h"
#include "host/scene/Behaviour.h"

#include <stdexcept>
#include <utility>

namespace Host {
namespace {

bool IsBehaviour(Ref<Component> component) {
    return dynamic_cast<Behaviour*>(component.Get()) != nullptr;
}

void RequireDestroyable(Object& target) {
    auto* component = dynamic_cast<Component*>(&target);
    // The cast relies on a target being either a component or a scene object.
    const SceneObject& object = component ? component->GetSceneObject() : static_cast<SceneObject&>(target);
    if (!object.IsInScene())
        throw std::logic_error("\"" + object.Name() + "\" is part of a template, and cannot be destroyed");
    // The transform is a member of its object and not in `components`, so it could not be taken
    // out alone. For an object `component` is null, which matches no transform.
    if (component == &object.GetTransform())
        throw std::logic_error("the transform of \"" + object.Name() + "\" cannot be destroyed without its object");
}

} // namespace

Scene& Scene::Current() {
    return RunLocal<Scene>();
}

void Scene::Add(SceneObject::List objects) {
    // Gathered from all the objects before any wakes, so that behaviours come last across the
    // whole batch and not just within each object.
    std::vector<Ref<Component>> woken;
    for (auto& object : objects) {
        object->ForEachObject([](SceneObject& below) { below.inScene = true; });
        roots.emplace_back(std::move(object))->UpdateActivity(woken);
    }
    Refresh(std::move(woken));
}

SceneObject& Scene::Add(std::unique_ptr<SceneObject> object) {
    SceneObject& added = *object;
    SceneObject::List one;
    one.push_back(std::move(object));
    Add(std::move(one));
    return added;
}

void Scene::KeepAcrossLoads(SceneObject& object) {
    // The mark goes on the root, because unloading looks at nothing below it.
    if (object.parent)
        KeepAcrossLoads(*object.parent);
    else
        object.keptAcrossLoads = true;
}

void Scene::Unload() {
    DestroyRoots(false);
}

void Scene::Clear() {
    DestroyRoots(true);
}

void Scene::DestroyDue() {
    // By index: what is destroyed here may ask for more to be destroyed.
    for (std::size_t i = 0; i < pending.size(); ++i)
        if (pending[i].time <= Time::Now())
            DestroyImmediate(pending[i].target);
    // Drops what was just destroyed along with what was destroyed in some other way before its
    // time. Targets that are not yet due stay.
    std::erase_if(pending, [](const Destruction& destruction) { return !destruction.target; });
}

void Scene::Refresh(std::vector<Ref<Component>> components) {
    // Behaviours come last, so that they find bodies, cameras and animators ready.
    std::stable_partition(components.begin(), components.end(), [](auto each) { return !IsBehaviour(each); });
    // An earlier callback may have destroyed a later component, so each is checked when its turn
    // comes.
    for (const Ref<Component> component : components)
        if (component)
            component->Refresh();
}

void Scene::DestroyNow(Component& component) {
    // `OnDestroy` may destroy this same component. That inner call then does the rest, and leaves
    // `alive` null.
    const Ref<Component> alive = component;
    component.End();
    if (!alive)
        return;
    auto& siblings = component.sceneObject->components;
    // Looked up after `End`, whose callbacks may have changed the list.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    component.Retire();
    // Moved and not deleted, so a component that destroys itself still has its memory when its own
    // method goes on.
    destroyed.push_back(std::move(*place));
    siblings.erase(place);
}

void Scene::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
    // Every callback runs while all the objects still exist, behaviours first. One may add components: so, again.
    for (bool more = true; more;) {
        // `End` sets the stage to `Ended`, so each further pass finds just what was added since,
        // and the last finds nothing.
        std::vector<Ref<Component>> ending;
        for (const Ref<SceneObject> object : objects)
            if (object)
                object->ForEachObject([&](SceneObject& below) {
                    for (const auto& component : below.components)
                        if (component->stage != Component::Stage::Ended)
                            ending.push_back(*component);
                });
        std::stable_partition(ending.begin(), ending.end(), IsBehaviour);
        for (const Ref<Component> component : ending)
            if (component)
                component->End();
        more = !ending.empty();
    }
    std::vector<SceneObject*> leaving;
    for (const Ref<SceneObject> object : objects) {
        // Null when a callback has destroyed it meanwhile, or when it was retired in this loop as
        // part of an object earlier in the list.
        if (!object)
            continue;
        leaving.push_back(object.Get());
        object->ForEachObject([](SceneObject& below) {
            below.inScene = below.activeInHierarchy = false;
            below.Retire();
            below.transform.Retire();
            for (const auto& component : below.components)
                component->Retire();
        });
    }
    Detach(leaving);
}

void Scene::Detach(const std::vector<SceneObject*>& leaving) {
    // Each list of siblings is closed up once, by the first of them to leave: one at a time, a scene of many roots
    // would take the square of their number to unload.
    for (SceneObject* object : leaving)
        object->leaving = true;
    for (SceneObject* object : leaving) {
        // The flag is already cleared when an earlier sibling's turn took this one out too.
        if (!object->leaving)
            continue;
        SceneObject::List& siblings = object->parent ? object->parent->children : roots;
        // With A, B, C and D, of which B and C leave: A stays, B and C are released, D swaps into
        // place 1, and the two empty places after it are erased. The order of those that stay is
        // kept.
        std::size_t kept = 0;
        for (std::unique_ptr<SceneObject>& sibling : siblings)
            if (std::exchange(sibling->leaving, false))
                sibling.release(); // taken again below
            else
                siblings[kept++].swap(sibling);
        siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(kept), siblings.end());
    }
    for (SceneObject* object : leaving) {
        // From the release above to the next line, `leaving` alone holds the object. Its children
        // stay with it.
        object->parent = nullptr;
        destroyed.emplace_back(object);
    }
}

void Scene::DestroyRoots(bool alsoKept) {
    // Teardown may create objects, or move some out from under a root: so, again.
    for (bool more = true; more;) {
        // Gathered first, because `DestroyNow` changes `roots`.
        std::vector<Ref<SceneObject>> leaving;
        for (const auto& root : roots)
            if (alsoKept || !root->keptAcrossLoads)
                leaving.push_back(*root);
        DestroyNow(leaving);
        more = !leaving.empty();
    }
}

SceneObject& CreateObject(std::string name) {
    return Scene::Current().Add(std::make_unique<SceneObject>(std::move(name)));
}

void Destroy(Ref<Object> target, float delay) {
    if (!target)
        return;
    // Checked now and not just when it falls due, so that the error reaches the caller. Even
    // without a delay, the target lives on until the next `DestroyDue`.
    RequireDestroyable(*target);
    Scene::Current().pending.push_back({target, Time::Now() + delay});
}

void DestroyImmediate(Ref<Object> target) {
    if (!target)
        return;
    RequireDestroyable(*target);
    if (auto* component = dynamic_cast<Component*>(target.Get()))
        Scene::Current().DestroyNow(*component);
    else
        Scene::Current().DestroyNow({static_cast<SceneObject&>(*target)});
}

Ref<SceneObject> FindObject(std::string_view name) {
    Ref<SceneObject> first;
    Scene::Current().ForEachComponent<Transform>([&](Transform& transform) {
        // The walk goes on after a match, so later objects of the same name must be kept from
        // replacing it.
        if (!first && transform.GetSceneObject().Name() == name)
            first = transform.GetSceneObject();
    });
    return first;
}

} // namespace Host
