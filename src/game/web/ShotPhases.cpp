/*
 * Carries out what a web shot does on arrival, and builds the joints that this needs. A platform
 * gets a spring to the player; a lever opens its gates by hinging them to fixed pivots; an enemy
 * becomes a ragdoll and yields the EnemyPull phase, which Pull advances frame by frame and LetGo
 * ends. The hand's goal follows along: TakeDown points it downward, and RestHand clears it or
 * returns it to a held platform.
 */
#include "game/web/ShotPhases.h"

#include "bridge/EntityExtensions.h"
#include "bridge/components/AnimatorComp.h"
#include "bridge/components/LifetimeComps.h"
#include "game/authoring/EnemySerialized.h"
#include "game/components/EnemyComp.h"
#include "game/components/HandIKComps.h"
#include "game/components/LevelObjectComps.h"
#include "game/constants/AnimationConstants.h"
#include "game/constants/PhysicsLayers.h"
#include "host/physics/Joints.h"
#include "host/scene/Scene.h"
#include "lib/utils/SceneObjectExtensions.h"
#include "tween/TweenFactory.h"

using namespace Host;
using namespace Korvan::Tween;

namespace KorvanGame::inline Components {
namespace {

constexpr float PullTime = 0.75f;
/// Seconds into the pull at which the enemy's head is tugged, and how hard.
constexpr float TugTime = 0.25f;
constexpr float TugForce = 250;

SceneObject& CreateObjectAt(const char* name, Vec3 position) {
    SceneObject& object = CreateObject(name);
    object.GetTransform().SetPosition(position);
    return object;
}

// Kinematic, so that forces and joints cannot move it and whatever hangs from it has a fixed
// point.
RigidBody& CreateAnchor(const char* name, Vec3 position) {
    RigidBody& body = CreateObjectAt(name, position).AddComponent<RigidBody>();
    body.SetKinematic(true);
    return body;
}

/// Joins the joint's `anchor` to the origin of `body`.
void Connect(Joint& joint, Ref<RigidBody> body, Vec3 anchor, Vec3 axis) {
    joint.SetConnectedBody(body);
    // Off, so that the origin set below is kept instead of a computed point.
    joint.autoConfigureConnectedAnchor = false;
    joint.connectedAnchor = Vec3(0);
    joint.anchor = anchor;
    joint.axis = axis;
    joint.enableCollision = false;
    joint.enablePreprocessing = false;
}

/// A downed enemy strikes no more, so the reach that he shows goes.
void HideReach(Entity enemy) {
    const auto& authored = *Bridge::GetSceneObject(enemy).GetComponent<SerializedComponents::EnemySerialized>();
    for (const Ref<SceneObject> reach : {authored.leftTriggerObject, authored.rightTriggerObject})
        if (reach)
            reach->SetActive(false);
}

void Open(JointPlatformComp& gate) {
    // The aim test reads this flag, so shots pass from now on, while the bar is still swinging.
    gate.isOpen = true;
    // The same point is used twice: in world space for the pivot, in the gate's own space for the
    // hinge, so the joint starts without a gap to close.
    RigidBody& pivot = CreateAnchor("Pivot", gate.gateObject->GetTransform().TransformPoint(gate.pivotLocalPos));
    HingeJoint& hinge = gate.gateObject->AddComponent<HingeJoint>();
    Connect(hinge, pivot, gate.pivotLocalPos, Axis::Forward);
    hinge.useLimits = true;
    hinge.limits = {.min = -90, .max = 0, .bounciness = 0.2f, .bounceMinVelocity = 0.2f, .contactDistance = 0};
}

} // namespace

// The joint sits on the platform's object and not the player's, since RemoveLine looks for it
// there when the web is dropped.
void AddWebSpring(const PlayerComp& player, Transform& platform) {
    Connect(platform.GetSceneObject().AddComponent<SpringJoint>(), player.connectedJoint, Vec3(0), Vec3(0));
}

void ShotPhase::RestHand(Entity player) const {
    if (const Ref<WebRendererMono> held = player.GetComponent<PlayerComp>().LastWeb(isLeft))
        SetHandGoal(player, isLeft, *held->connectedPlatform);
    else
        RemoveHandGoal(player, isLeft);
}

void PlatformFlight::Land(Entity player) const {
    // RemoveLine destroys the web at once when its hand shoots again, which empties this
    // reference; a spring added now would have no web to remove it with.
    if (!webRenderer)
        return;
    Transform& platform = Bridge::GetTransform(platformEntity);
    platform.SetLocalScale({0.75f, 0.75f, 1});
    TweenExtensions::Tween(platformEntity, false)
        .ScaleTo(0.1f, {1.5f, 1.5f, 1}, Easing::Linear)
        .ScaleTo(0.1f, Vec3(1), Easing::Linear)
        .Start();
    webRenderer->isInTransition = false;
    AddWebSpring(player.GetComponent<PlayerComp>(), platform);
}

void LeverFlight::PullLever() const {
    AnimationConstants::lever_handle_Play_LeverDown_0(webButtonEntity.GetComponent<Bridge::AnimatorComp>().animator);
    for (const Entity gate : webButtonEntity.GetComponent<WebButtonComp>().jointPlatformEntities)
        Open(gate.GetComponent<JointPlatformComp>());
}

EnemyPull EnemyFlight::TakeDown(Entity player) const {
    const EnemyComp& enemy = enemyEntity.GetComponent<EnemyComp>();
    // An animator left on would go on posing the bones against the ragdoll.
    enemyEntity.GetComponent<Bridge::AnimatorComp>().animator->SetEnabled(false);
    KorvanLib::SceneObjectExtensions::KorSetLayerApplyToChildren(Bridge::GetSceneObject(enemyEntity),
                                                                 PhysicsLayers::RagdollLayer());
    enemy.ActivateRagdoll();
    HideReach(enemyEntity);
    enemyEntity.AddComponent<FallBehindComp>().delay = TugTime;

    const Vec3 head = enemy.HeadPosition();
    SceneObject& anchor = CreateAnchor("Connected Hand Rb", head).GetSceneObject();
    // A goal far below makes the arm yank straight down.
    SetHandGoal(player, isLeft, CreateObjectAt("Null", head + Axis::Down * 100.0f).GetTransform());
    return {Next(PullTime), head, enemyEntity, anchor, head + Axis::Down};
}

void EnemyPull::Pull(Vec3 handPosition) {
    Transform& anchor = connectedHandObject->GetTransform();
    // The blend starts from the current position, not the first one, so the anchor runs ahead of
    // the timer: a frame at progress 0.1 covers 0.1 of the way, and a next one at 0.2 brings it to
    // 0.1 + 0.2 * 0.9 = 0.28.
    anchor.SetPosition(Lerp(anchor.Position(), connectedDestPos, timer.NormalizedTime()));
    // The time is tested first, so the flag is set only by the frame that tugs.
    if (timer.TimePassed() > TugTime && !std::exchange(addForce, true)) {
        const EnemyComp& enemy = enemyEntity.GetComponent<EnemyComp>();
        enemy.headRb->AddForce(Normalized(handPosition - enemy.HeadPosition()) * TugForce);
    }
}

void EnemyPull::LetGo() const {
    Destroy(connectedHandObject);
    enemyEntity.AddComponent<Bridge::DestroyOutOfScreenComp>().boundSize = Vec3(1);
}

} // namespace KorvanGame::Components
