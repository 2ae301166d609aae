#pragma once

#include "host/core/RunLocal.h"
#include "host/scene/Behaviour.h"
#include "host/scene/SceneObject.h"
#include "lib/core/SceneSingletonAttribute.h"

#include <optional>

namespace KorvanLib {

/// The instance of one singleton class, and all that `SceneSingleton` does without knowing that class.
class SingletonSlot {
public:
    using Finder = Host::Ref<Host::Component> (*)(const Host::SceneObject&);

    SingletonSlot(const std::type_info& type, std::optional<SceneSingletonAttribute> attribute,
                  Host::Component::Factory factory, Finder findOn);

    /// Makes a waking behaviour the instance. When another one is, destroys the newcomer's object and returns false.
    bool Claim(Host::Component& waking);
    void TouchInstance();

    Host::Ref<Host::Component> instance;

private:
    bool TryGenerateInstance(SceneSingletonAttribute::Type type, bool warn);
    /// Each of these sets `instance`, or returns why it could not.
    std::string FindInScene();
    std::string LoadFromResources();
    std::string CreateOnNewSceneObject();
    void KeepIfAsked();

    std::string name;
    std::optional<SceneSingletonAttribute> attribute;
    Host::Component::Factory factory;
    Finder findOn;
};

/// A behaviour of which a run has one, made on first use in the way that its public `Attribute` says:
///
///     class Music final : public SceneSingleton<Music> {
///     public:
///         static SceneSingletonAttribute Attribute() {
///             return {SceneSingletonAttribute::Type::CreateOnNewSceneObject, false};
///         }
///     };
///
/// A second one that wakes destroys its whole object.
template <class T>
class SceneSingleton : public Host::Behaviour {
public:
    static bool InstanceExists() { return static_cast<bool>(Slot::Get().instance); }

    /// False, with an error in the log, when there is none and none can be made; the next call tries again.
    static Host::Ref<T> Instance() {
        TouchInstance();
        return static_cast<T*>(Slot::Get().instance.Get());
    }

    static void TouchInstance() { Slot::Get().TouchInstance(); }

protected:
    /// Called on the one that became the instance.
    virtual void OnAwake() {}

private:
    struct Slot : SingletonSlot {
        Slot() : SingletonSlot(typeid(T), AttributeOfClass(), &Make<T>, FindOn) {}

        static Slot& Get() { return Host::RunLocal<Slot>(); }
        static Host::Ref<Host::Component> FindOn(const Host::SceneObject& object) { return object.GetComponent<T>(); }

        static std::optional<SceneSingletonAttribute> AttributeOfClass() {
            if constexpr (requires { T::Attribute(); })
                return T::Attribute();
            else
                return std::nullopt;
        }
    };

    void Awake() final {
        if (Slot::Get().Claim(*this))
            OnAwake();
    }
};

} // namespace KorvanLib
