#pragma once

#include "host/core/Ref.h"

#include <exception>
#include <memory>
#include <string>

namespace Host {

class FieldVisitor;
class SceneObject;
class Transform;

/// A part of a scene object. The host's own parts (bodies, renderers) derive from this, game code from `Behaviour`.
///
/// A component's life: constructed; its fields read from content or copied from a template; `Awake` once, when its
/// object is first active in the scene; `OnEnable` and `OnDisable` in pairs; `OnDestroy` once, if it ever woke.
/// The components of a template never wake, so a constructor must not touch the scene.
class Component : public Object {
public:
    using Factory = std::unique_ptr<Component> (*)();

    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }

    SceneObject& GetSceneObject() const { return *sceneObject; }
    Transform& GetTransform() const;

    /// What makes another component of this very type.
    Factory GetFactory() const { return factory; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    /// Names the authored fields. This one list reads them from content and copies them when the object is
    /// instantiated; what it does not name is not copied.
    virtual void Fields(FieldVisitor&) {}
    /// Called when content adds the component: once its object is in place, and before its fields are read.
    virtual void Reset() {}
    /// Called once the file's fields are all read, and again for each instance that overrides one. It may fill in
    /// empty fields, or refuse a value by raising an error, which fails the load with the file and the object.
    virtual void OnValidate() {}
    /// Called once a content file is read, with the object where that file put it, and again for each file that places
    /// an instance of it. It may refuse that place by raising an error, which fails the load with the file and the
    /// object.
    virtual void OnValidatePlace() const {}
    /// Called on each component of what a scene or code builds from content, once every file that it comes from is
    /// read, and before anything wakes. A template may leave to each instance what code needs; raise an error here to
    /// refuse what is still missing.
    virtual void OnBuilt() {}
    /// Called for each drawn frame while gizmos are shown.
    virtual void OnDrawGizmos() {}

    /// Runs a callback of this component. An error that it raises is logged with the object's name, and ends here.
    /// The same error from the same component is logged only the first time.
    template <class Callback>
    void Guarded(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            Complain(error.what());
        }
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Logs an error with this component's type, its object and the open scene, whose content is often the cause;
    /// once for each component and problem.
    void Complain(const std::string& problem) const;

private:
    friend class Scene;
    friend class SceneObject;
    template <class T>
    friend class ActiveList;

    enum class Stage { Asleep, Awake, Ended };

    /// Makes the callbacks that a change of activity calls for.
    void Refresh();
    void End();
    /// Comes before `OnEnable` and `OnDisable`, for base classes whose subclasses are free to override those.
    virtual void OnRunningChanged() {}

    SceneObject* sceneObject = nullptr;
    Factory factory = nullptr;
    Stage stage = Stage::Asleep;
    bool enabled = true;
    bool running = false;
    /// Where it stands in the `ActiveList` of a base class such as `Behaviour`, and in that of its own final class.
    std::size_t activePlaces[2] = {};
};

} // namespace Host
