/*
 * Carries the level from the player's entry into the finish to the popup of success. The entry
 * marks the level completed and starts two timed moves, a curved flight for the player and a glide
 * for the camera, whose state lives in components that Update advances. When the flight's timer is
 * done, the player lands, the finishes celebrate and the system switches itself off.
 */
#include "game/systems/FinishSystem.h"

#include "bridge/EntityExtensions.h"
#include "game/Bezier.h"
#include "game/components/EntityOfCollider.h"
#include "game/components/HandIKComps.h"
#include "game/constants/AnimationConstants.h"
#include "game/constants/Constants.h"
#include "game/flow/PrototypeUtils.h"
#include "game/mono/ActiveRagdollMono.h"
#include "host/render/Camera.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/scene/Scene.h"
#include "lib/utils/TransformExtensions.h"

#include <stdexcept>

using namespace Host;
using KorvanLib::Utils::Timer;

namespace KorvanGame::Systems {
namespace {

/// How far above the take-off the arc's control point lies.
constexpr float ArcHeight = 15;
constexpr float PopupDelay = 0.75f;

/// Starts from the present rotation in every frame, so the turn is quick at first and exact at the end.
void TurnToward(Transform& transform, Quat rotation, const Timer& timer) {
    // In four equal steps the part of the turn still left is about 0.75, 0.375, 0.09 and at last
    // 0.
    transform.SetRotation(Lerp(transform.Rotation(), rotation, timer.NormalizedTime()));
}

} // namespace

void FinishSystem::Fields(Ecs::FieldVisitor& visit) {
    visit(triggeredFinishFilter, finishFilter, playerLandFilter, finishCameraMovementFilter, levelState);
}

void FinishSystem::Awake() {
    // StartCameraMovement takes entry 0 without a check, so a level with a finish must have one. A
    // level without a finish passes.
    if (!finishFilter->IsEmpty() && finishCameraMovementFilter->IsEmpty())
        throw std::logic_error("the finish needs a camera with a FinishCameraMovementSerialized");
}

void FinishSystem::Update() {
    HandleFinishTrigger();
    HandlePlayerFlying();
    // The camera comes last, so the Update that lands the player and switches the system off still
    // moves it.
    HandleFinishCameraMovement();
}

void FinishSystem::HandleFinishTrigger() {
    for (int i : *triggeredFinishFilter) {
        const Entity player = FindPlayer(triggeredFinishFilter->Get2(i));
        if (!player.IsAlive())
            continue;
        levelState->levelCompleted = true;
        triggeredFinishFilter->GetEntity(i).RemoveComponent<Bridge::TriggerComp>();
        TakeOff(player, triggeredFinishFilter->Get1(i));
        StartCameraMovement(triggeredFinishFilter->Get1(i));
    }
}

void FinishSystem::HandlePlayerFlying() {
    for (int i : *playerLandFilter) {
        Transform& body = *playerLandFilter->Get2(i).transform;
        FinishLandComp& flight = playerLandFilter->Get4(i);
        flight.timer.Update(DTime::deltaTime);
        // The curve is only drawn toward this point. A quadratic one between ends at equal height
        // tops out halfway, 7.5 above them.
        const Vec3 controlNode = flight.startPos + Axis::Up * ArcHeight;
        body.SetPosition(
            Bezier::GetPointVector3(flight.startPos, flight.destPos, controlNode, flight.timer.NormalizedTime()));
        TurnToward(body, NoRotation, flight.timer);
        if (flight.timer.Done()) {
            Land(playerLandFilter->GetEntity(i));
            Celebrate();
        }
    }
}

void FinishSystem::HandleFinishCameraMovement() {
    for (int i : *finishCameraMovementFilter) {
        Transform& camera = *finishCameraMovementFilter->Get1(i).transform;
        FinishCameraMovementComp& move = finishCameraMovementFilter->Get2(i);
        // The component is there from the start of the level, but its fields count only once
        // StartCameraMovement has filled them.
        if (!move.isActive)
            return;
        move.timer.Update(DTime::deltaTime);
        camera.SetPosition(Lerp(move.startPos, move.destPos, move.timer.NormalizedTime()));
        TurnToward(camera, Euler(Constants::CameraDestinationAngle), move.timer);
        if (move.timer.Done())
            finishCameraMovementFilter->GetEntity(i).RemoveComponent<FinishCameraMovementComp>();
    }
}

void FinishSystem::TakeOff(Entity player, const FinishComp& finish) {
    PlayerComp::DestroyAllJointAndLineRenderers();
    player.RemoveComponent<LeftHandIKComp>();
    player.RemoveComponent<RightHandIKComp>();
    AnimationConstants::PlayerAnimatorController_Play_InAir_0(player.GetComponent<Bridge::AnimatorComp>().animator);
    player.AddComponent<FinishLandComp>() = {Bridge::GetTransform(player).Position(),
                                             finish.landingTransform->Position(), Timer(Constants::FinishAnimTime)};
}

void FinishSystem::StartCameraMovement(const FinishComp& finish) {
    FinishCameraMovementComp& move = finishCameraMovementFilter->Get2(0);
    move.isActive = true;
    // The start comes from the main camera, but the transform that moves is that of the filter's
    // entry. Both must be one camera, or the view jumps at the start.
    move.startPos = Camera::Main()->GetTransform().Position();
    move.destPos = finish.cameraLookAtTransform->Position() + Constants::CameraPositionOffset;
    // The same time as the flight's, so that the two moves end together.
    move.timer = Timer(Constants::FinishAnimTime);
}

/// The animated character takes the place of the ragdoll.
void FinishSystem::Land(Entity player) {
    SceneObject& object = Bridge::GetSceneObject(player);
    // A kinematic body is no longer moved by forces, so he stays where the flight has put him.
    object.GetComponent<RigidBody>()->SetKinematic(true);
    object.GetComponentInChildren<SkinnedMeshRenderer>()->SetEnabled(true);
    if (const Ref<Transform> head = player.GetComponent<PlayerComp>().headTransform)
        KorvanLib::TransformExtensions::KorActivateChildren(*head);
    FindComponent<ActiveRagdollMono>()->GetSceneObject().SetActive(false);
    AnimationConstants::PlayerAnimatorController_Play_Landing_0(player.GetComponent<Bridge::AnimatorComp>().animator);
    // This takes him out of playerLandFilter, so that the flight ends and he lands once.
    player.RemoveComponent<FinishLandComp>();
}

void FinishSystem::Celebrate() {
    // Every finish in the level celebrates, as finishFilter asks for no entry event.
    for (int i : *finishFilter) {
        AnimationConstants::character_hostage_animCpntroller_Play_Rescued_0(finishFilter->Get2(i).animator);
        for (const Ref<ParticleSystem> particles : finishFilter->Get1(i).particles)
            particles->Play();
    }
    active = false;
    PrototypeUtils::LevelCompleted(*world, PopupDelay);
}

} // namespace KorvanGame::Systems
