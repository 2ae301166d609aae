/*
 * Finds or makes the single instance of a class, and turns away any other that wakes. `instance`
 * is filled from two sides: `Claim`, when a behaviour wakes by itself, and `TouchInstance`, which
 * tries the attribute's ways in order until one works. Each way returns a message instead of
 * logging it, so that the caller decides whether the failure matters. Both sides end in
 * `KeepIfAsked`, so surviving a scene load does not depend on how the instance came about.
 */
#include "lib/core/SceneSingleton.h"

#include "host/content/Content.h"
#include "host/content/Instantiate.h"
#include "host/core/Log.h"
#include "host/core/TypeName.h"
#include "host/scene/Scene.h"

using namespace Host;

namespace KorvanLib {

SingletonSlot::SingletonSlot(const std::type_info& type, std::optional<SceneSingletonAttribute> attribute,
                             Component::Factory factory, Finder findOn)
    : name(TypeName(type)), attribute(std::move(attribute)), factory(factory), findOn(findOn) {}

bool SingletonSlot::Claim(Component& waking) {
    // The instance itself may arrive here, as when it was found in the scene before it woke; it
    // passes as its own claim.
    if (instance && instance.Get() != &waking) {
        Destroy(waking.GetSceneObject());
        return false;
    }
    instance = waking;
    KeepIfAsked();
    return true;
}

void SingletonSlot::TouchInstance() {
    if (instance)
        return;
    // Without an attribute nothing can be made, and only a behaviour that wakes can fill the slot.
    if (!attribute)
        return Log::Error("Cannot find SceneSingleton attribute on " + name);
    // Only the last way logs its failure: with `ExistsInScene` before `CreateOnNewSceneObject`, a
    // scene without one is no error. The test compares addresses, so `type` must stay a reference.
    for (const auto& type : attribute->singletonTypePriority)
        if (TryGenerateInstance(type, &type == &attribute->singletonTypePriority.back()))
            return;
}

bool SingletonSlot::TryGenerateInstance(SceneSingletonAttribute::Type type, bool warn) {
    using Type = SceneSingletonAttribute::Type;
    const std::string failure = type == Type::ExistsInScene         ? FindInScene()
                                : type == Type::LoadedFromResources ? LoadFromResources()
                                                                    : CreateOnNewSceneObject();
    if (instance)
        KeepIfAsked();
    else if (warn)
        Log::Error(failure);
    return static_cast<bool>(instance);
}

std::string SingletonSlot::FindInScene() {
    Scene::Current().ForEachComponent<Transform>([&](Transform& transform) {
        // The walk visits the remaining objects too, but the first match is kept.
        if (!instance)
            instance = findOn(transform.GetSceneObject());
    });
    return instance ? "" : "Cannot find an object with a " + name + " .  Please add one to the scene.";
}

std::string SingletonSlot::LoadFromResources() {
    const std::string& path = attribute->resourcesLoadPath;
    if (path.empty())
        return "SceneSingletonAttribute.resourcesLoadPath is not a valid Resources location in " + name;
    const Ref<SceneObject> original = Resources::LoadTemplate(path);
    // The template is checked before it is copied, so one without the component never puts an
    // object in the scene.
    if (!original || !findOn(*original))
        return "Failed to load template with " + name + " component attached to it from folder Resources/" + path +
               ".  Please add a template with the component to that location, or update the location.";
    instance = findOn(Instantiate(*original));
    return instance ? ""
                    : "Failed to create instance of template " + original->Name() + " with component " + name +
                          ".  Please check your memory constraints";
}

std::string SingletonSlot::CreateOnNewSceneObject() {
    Ref<SceneObject> object;
    try {
        object = CreateObject(name + " Singleton");
        instance = object->AddComponent(factory);
    } catch (const std::bad_alloc&) {
        // With an object but no component, control goes on to the end, where the empty object is
        // destroyed.
        if (!object)
            return "Failed to create scene object for instance of " + name + ".  Please check your memory constraints.";
    }
    if (instance)
        return "";
    Destroy(object);
    return "Failed to add component of " + name + "to new scene object.  Please check your memory constraints.";
}

void SingletonSlot::KeepIfAsked() {
    if (attribute && !attribute->destroyOnLoad)
        Scene::Current().KeepAcrossLoads(instance->GetSceneObject());
}

} // namespace KorvanLib
