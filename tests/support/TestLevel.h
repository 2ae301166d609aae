#pragma once

#include "bridge/BridgeComponents.h"
#include "bridge/EasyLevelController.h"
#include "bridge/SceneObjectEntity.h"
#include "bridge/systems/LevelLoadingSystem.h"
#include "ecs/Ecs.h"
#include "host/content/Content.h"
#include "support/Near.h"
#include "support/TestRun.h"

/// A controller whose two operations a test supplies.
class ImprovisedController final : public Bridge::EasyLevelController {
public:
    struct Plan {
        std::function<void(ImprovisedController&)> addSystems = [](auto&) {};
        std::function<void(ImprovisedController&)> onInject = [](auto&) {};
    };

private:
    void AddSystems() override { Host::RunLocal<Plan>().addSystems(*this); }
    void OnInject() override { Host::RunLocal<Plan>().onInject(*this); }
};

/// A run for levels made on the spot. It needs `korvan_bridge`.
struct TestLevel : testing::Test, TestRun {
    explicit TestLevel(void (*registerComponents)(Host::ComponentTypes&) = Bridge::RegisterBridgeComponents)
        : TestRun(registerComponents) {
        Host::Content::Current().types.Add<ImprovisedController>();
    }

    static ImprovisedController::Plan& Plan() { return Host::RunLocal<ImprovisedController::Plan>(); }

    /// Loads the objects under a controller that follows `Plan`.
    bool LoadPlanned(const std::string& objects = "") {
        return LoadObjects(R"({"name": "Controller", "components": {"ImprovisedController": {}}})" +
                           (objects.empty() ? "" : "," + objects));
    }

    /// Loads the objects under a controller with `LevelLoadingSystem` and then these systems, all in group 2.
    template <class... Systems>
    bool LoadLevel(const std::string& objects = "") {
        Plan().addSystems = [](ImprovisedController& controller) {
            controller.Manager().AddSystem<Bridge::LevelLoadingSystem>(0);
            (controller.Manager().AddSystem<Systems>(2), ...);
        };
        return LoadPlanned(objects);
    }

    static Bridge::EasyLevelController& Controller() { return *Host::FindComponent<Bridge::EasyLevelController>(); }
    static Korvan::Ecs::World& GameWorld() { return Controller().GameWorld(); }
    static Host::Transform& TransformOf(std::string_view name) { return Find(name).GetTransform(); }

    static Korvan::Ecs::Entity EntityOf(std::string_view name) {
        return Bridge::SceneObjectEntity::Of(Find(name)).entity;
    }

    /// The T of the first entity that has one; some system must have a filter for T alone.
    template <class T>
    static T& First() {
        return GameWorld().GetFilter<Korvan::Ecs::Filter<T>>().Get1(0);
    }

    const Host::SceneObject& Template(const std::string& name, std::string_view text) const {
        return Host::Content::Current().Template(folder.Write(name, text));
    }
};
