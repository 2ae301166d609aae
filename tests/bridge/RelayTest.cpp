#include "bridge/components/AnimatorComp.h"
#include "bridge/components/RagdollComp.h"
#include "bridge/components/RigidbodyComp.h"
#include "bridge/systems/CollisionSystem.h"
#include "bridge/systems/TriggerSystem.h"
#include "host/physics/Joints.h"
#include "host/scene/Layers.h"
#include "support/TestLevel.h"

using namespace Bridge;
using namespace Host;
using Korvan::Ecs::Entity;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const std::string FallingBall = R"({"name": "Ball", "position": [0, 2, 0], "components": {
    "RigidBody": {}, "SphereCollider": {}, "SceneObjectEntity": {}, "RigidBodySerialized": {},
    "CollisionListenerSerialized": {}}},)";

const std::string Zone = R"({"name": "Zone", "components": {"SceneObjectEntity": {}, "TriggerSerialized": {}},
    "children": [{"name": "Sensor", "components": {"BoxCollider": {"isTrigger": true}}}]})";

struct RelayTest : TestLevel {
    /// Steps, and lists the events that the entity has after each frame.
    template <class Enter, class Exit>
    std::string EventsOf(Entity entity, int frames) {
        std::string events;
        for (int i = 0; i < frames; ++i) {
            Step();
            events += entity.HasComponent<Enter>() ? "enter " : "";
            events += entity.HasComponent<Exit>() ? "exit " : "";
        }
        return events;
    }

    std::string TriggerEvents(int frames) {
        return EventsOf<TriggerEnteredEventComp, TriggerExitEventComp>(EntityOf("Zone"), frames);
    }
};

} // namespace

TEST_F(RelayTest, EachTriggerEventLastsOneUpdate) {
    ASSERT_TRUE(LoadLevel<TriggerSystem>(FallingBall + Zone));
    EXPECT_EQ(TriggerEvents(90), "enter exit ");
}

TEST_F(RelayTest, APausedSystemDeliversAllThatWasCollectedMeanwhile) {
    LoadLevel<TriggerSystem>(FallingBall + Zone);
    Controller().Manager().DisableSystems(2);
    EXPECT_EQ(TriggerEvents(90), "");
    Controller().Manager().EnableSystems(2);
    EXPECT_EQ(TriggerEvents(1), "enter exit ");
    const Ref<Collider> ball = Find("Ball").GetComponent<Collider>();
    EXPECT_THAT(EntityOf("Zone").GetComponent<TriggerEnteredEventComp>().colliders, ElementsAre(ball));
    EXPECT_THAT(EntityOf("Zone").GetComponent<TriggerExitEventComp>().colliders, ElementsAre(ball));
    EXPECT_EQ(TriggerEvents(2), "");
}

TEST_F(RelayTest, ABodyNeedsNoChildRelays) {
    LoadLevel<TriggerSystem>(FallingBall + R"({"name": "Zone",
        "components": {"RigidBody": {"isKinematic": true}, "SceneObjectEntity": {}, "TriggerSerialized": {}},
        "children": [{"name": "Sensor", "components": {"BoxCollider": {"isTrigger": true}}}]})");
    EXPECT_FALSE(Find("Sensor").GetComponent<TriggerChildMono>());
    EXPECT_EQ(TriggerEvents(90), "enter exit ");
}

TEST_F(RelayTest, AChildRelayOutlivesItsRelayAndItsWorld) {
    LoadLevel<TriggerSystem>(FallingBall + Zone);
    EntityOf("Zone").RemoveComponent<TriggerComp>();
    EXPECT_EQ(TriggerEvents(90), "");
    EXPECT_FALSE(Find("Zone").GetComponent<TriggerMono>());

    LoadLevel<TriggerSystem>(FallingBall + Zone);
    TransformOf("Sensor").SetParent(nullptr);
    SceneObjectEntityExtensions::Unbind(EntityOf("Ball"));
    Destroy(Find("Controller"));
    Wait(1.5f);
    EXPECT_FALSE(Find("Sensor").GetComponent<TriggerChildMono>()->triggerMono);
    EXPECT_LT(TransformOf("Ball").Position().y, -2);
}

TEST_F(RelayTest, AContactBeginsAndEnds) {
    LoadLevel<CollisionSystem>(FallingBall + R"({"name": "Floor", "components": {"BoxCollider": {}}})");
    const Entity ball = EntityOf("Ball");
    const auto events = [&] { return EventsOf<OnCollisionEnterEventComp, OnCollisionExitEventComp>(ball, 60); };
    EXPECT_EQ(events(), "enter ");
    ball.GetComponent<RigidbodyComp>().sceneRigidbody->SetVelocity({0, 10, 0});
    EXPECT_EQ(events(), "exit ");

    auto& child = Find("Floor").AddComponent<CollisionListenerChildMono>();
    child.triggerMono = ball.GetComponent<CollisionListenerComp>().listenerMono;
    child.OnCollisionEnter({.collider = nullptr, .point = {1, 2, 3}, .normal = {}});
    Step();
    EXPECT_EQ(ball.GetComponent<OnCollisionEnterEventComp>().collisions.at(0).point, Vec3(1, 2, 3));
    ball.RemoveComponent<CollisionListenerComp>();
    Step();
    EXPECT_FALSE(child.triggerMono);
}

TEST_F(RelayTest, TheIkPassReachesTheListenersInOrderWhileTheEntityLives) {
    LoadLevel(R"({"name": "Actor", "components": {"SceneObjectEntity": {}, "AnimatorSerialized": {"listenIk": true}},
        "children": [{"template": "templates/parts/skeleton.json", "name": "Rig", "components": {"Animator": {
            "controller": {"ikPass": true, "states": {"Idle": {"length": 1, "tracks": {"scale": 1}}}}}}}]})");
    const Ref<IKListenerMono> relay = EntityOf("Actor").GetComponent<AnimatorComp>().ikListener;
    EXPECT_EQ(&relay->GetSceneObject(), &Find("Rig"));
    std::vector<int> calls;
    relay->listeners = {[&](int layer) { calls.push_back(10 + layer); }, nullptr, [&](int) { calls.push_back(20); }};
    Step();
    EXPECT_THAT(calls, ElementsAre(10, 20));
    SceneObjectEntityExtensions::Unbind(EntityOf("Actor"));
    Step();
    EXPECT_TRUE(!relay && FindObject("Rig"));
}

TEST_F(RelayTest, MissingPartsAreReported) {
    LoadLevel(
        R"({"name": "Actor", "components": {"SceneObjectEntity": {}, "AnimatorSerialized": {}, "RigidBodySerialized": {}}})");
    EXPECT_THAT(TakeErrors(), ElementsAre("Please attach an animator to , Actor's view"));
    EXPECT_FALSE(EntityOf("Actor").HasComponent<AnimatorComp>());
    EXPECT_TRUE(EntityOf("Actor").HasComponent<RigidbodyComp>());

    EXPECT_FALSE(LoadLevel(R"({"name": "Deaf", "components": {"CollisionListenerSerialized": {}}})"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no rigid body")));
}

TEST_F(RelayTest, ARagdollStandsUntilItIsLetFall) {
    for (const bool offCentre : {false, true}) {
        ASSERT_TRUE(LoadLevel(R"({"name": "Actor", "components": {"SceneObjectEntity": {}, "RagdollSerialized": {}},
            "children": [{"name": "Doll", "position": [0, 5, 0], "components": {"RagdollMono": {}, "Animator": {}}, "children": [
                {"name": "Hips", "components": {"RigidBody": {}, "SphereCollider": {}}},
                {"name": "Head", "position": [0, 2, 0], "components": {
                    "RigidBody": {}, "SphereCollider": {}, "CharacterJoint": {"connectedBody": "Hips"}}}]}]})"));
        Wait(0.5f);
        EXPECT_THAT(TransformOf("Head").Position(), Near(Vec3(0, 7, 0)));
        EXPECT_EQ(Find("Head").Layer(), Layers::NameToLayer("Ragdoll"));
        EXPECT_TRUE(Find("Head").GetComponent<CharacterJoint>()->enableProjection);

        RagdollMono& ragdoll = *EntityOf("Actor").GetComponent<RagdollComp>().ragdollMono;
        if (offCentre)
            ragdoll.ActivateRagdoll({0, 8, 0}, {3, 0, 0}, ForceMode::Impulse);
        else
            ragdoll.ActivateRagdoll({3, 0, 0}, ForceMode::Impulse);
        EXPECT_FALSE(Find("Doll").Parent() || ragdoll.animator->Enabled());
        for (const Ref<RigidBody> body : ragdoll.bodies) {
            EXPECT_THAT(body->Velocity(), Near(Vec3(3, 0, 0)));
            EXPECT_EQ(Length(body->AngularVelocity()) > 1, offCentre);
        }
    }
}
