/*
 * Turns a tap into a web shot. Update finds the target under the finger, the matching Shoot method
 * checks that it has not been taken already, and PrepareShot picks a hand, gives it the target as
 * its goal, drops that hand's old web and fills in the Turn that starts the phases. Hold and
 * RemoveLine are a pair that keeps the player's list of platforms in step with the webs.
 * leftRightTurn decides between the hands when both are busy.
 */
#include "game/web/WebInputSystem.h"

#include "bridge/EntityExtensions.h"
#include "game/components/EnemyComp.h"
#include "game/components/HandIKComps.h"
#include "game/components/LevelObjectComps.h"
#include "game/web/Aim.h"
#include "host/content/Instantiate.h"
#include "host/physics/Joints.h"
#include "host/scene/Scene.h"

using Bridge::GetTransform;

namespace KorvanGame::Systems {

void WebInputSystem::Fields(Ecs::FieldVisitor& visit) {
    visit(rawInputFilter, playerFilter, templateReferences, levelState);
}

void WebInputSystem::Awake() {
    AttachStartingWeb(true, Player().leftHandPlatformEntity);
    AttachStartingWeb(false, Player().rightHandPlatformEntity);
}

void WebInputSystem::Update() {
    const auto& input = rawInputFilter->Get1(0);
    if (levelState->IsLevelOver() || !input.isFingerDownThisFrame)
        return;
    const Entity target = FindTarget(input.InputRayAtZ(0), GetTransform(PlayerEntity()).Position());
    if (!target.IsAlive())
        return;
    // A target that is several things gets a shot for each.
    if (target.HasComponent<PlatformComp>())
        ShootPlatform(target);
    if (target.HasComponent<WebButtonComp>())
        ShootLever(target);
    if (target.HasComponent<EnemyComp>())
        ShootEnemy(target);
}

void WebInputSystem::AttachStartingWeb(bool isLeft, Entity platform) {
    if (!platform.IsAlive())
        return;
    Transform& transform = GetTransform(platform);
    SetHandGoal(PlayerEntity(), isLeft, transform);
    Hold(isLeft, CreateWeb(), transform);
    AddWebSpring(Player(), transform);
    // Recorded as if the other hand had just shot. With both hands hung up, the right is attached
    // last, this ends as true, and the first shot comes from the right.
    leftRightTurn = !isLeft;
}

void WebInputSystem::ShootPlatform(Entity platform) {
    Transform& transform = GetTransform(platform);
    // Covers webs still in flight too, since Hold lists the platform when the shot begins and not
    // when it lands.
    if (std::ranges::count(Player().jointTransforms, Ref<Transform>(transform)) != 0)
        return;
    Turn turn = PrepareShot(platform, transform.Position());
    turn.platformEntity = platform;
    turn.webRenderer->isInTransition = true;
    // After PrepareShot, which removes the web that the hand held before; held any earlier, the
    // new web would be the one removed.
    Hold(turn.isLeft, *turn.webRenderer, transform);
    BeginTurn(PlayerEntity(), turn);
}

void WebInputSystem::ShootLever(Entity lever) {
    // Set at the shot and not at the hit, so a second tap during the turn or flight is ignored.
    if (std::exchange(lever.GetComponent<WebButtonComp>().activated, true))
        return;
    Turn turn = PrepareShot(lever, GetTransform(lever).Position());
    turn.webButtonEntity = lever;
    // The lever's hand holds nothing afterwards, so the next shot is its turn again.
    leftRightTurn = !leftRightTurn;
    BeginTurn(PlayerEntity(), turn);
}

void WebInputSystem::ShootEnemy(Entity enemy) {
    EnemyComp& record = enemy.GetComponent<EnemyComp>();
    if (std::exchange(record.isHit, true))
        return;
    Turn turn = PrepareShot(enemy, record.HeadPosition());
    turn.enemyEntity = enemy;
    BeginTurn(PlayerEntity(), turn);
}

Turn WebInputSystem::PrepareShot(Entity target, Vec3 aim) {
    const Transform& body = GetTransform(PlayerEntity());
    Turn turn;
    turn.timer.Restart(Turn::Duration);
    turn.webRenderer = CreateWeb();
    turn.isLeft = GetClosestHandSetIK(PlayerEntity(), target);
    turn.startRot = body.Rotation();
    turn.destRot = RotationToward(body.Position(), aim);
    if (const Ref<WebRendererMono> held = Player().LastWeb(turn.isLeft))
        RemoveLine(*held);
    return turn;
}

bool WebInputSystem::GetClosestHandSetIK(Entity playerEntity, Entity destEntity) {
    const bool leftIsBusy = playerEntity.HasComponent<LeftHandIKComp>();
    const bool rightIsBusy = playerEntity.HasComponent<RightHandIKComp>();
    // Two free hands give the right one, and a single free hand is the one used. With both busy
    // they alternate: after a left shot leftRightTurn is true, so the next is right.
    const bool isLeft = leftIsBusy && rightIsBusy ? !leftRightTurn : rightIsBusy;
    leftRightTurn = isLeft;
    SetHandGoal(playerEntity, isLeft, GetTransform(destEntity));
    return isLeft;
}

void WebInputSystem::RemoveLine(WebRendererMono& webRenderer) {
    auto& held = Player().jointTransforms;
    // Hold must have listed the platform, as erase needs an element that was found.
    held.erase(std::ranges::find(held, webRenderer.connectedPlatform));
    // The platform is reached through the web, so its spring is dealt with before the web goes.
    Host::Destroy(webRenderer.connectedPlatform->GetSceneObject().GetComponent<Host::SpringJoint>());
    // At once, so that its flight cannot land later in this frame and leave a spring that nothing would remove.
    Host::DestroyImmediate(webRenderer.GetSceneObject());
}

WebRendererMono& WebInputSystem::CreateWeb() const {
    return *Host::Instantiate(*templateReferences->webRendererTemplate).GetComponent<WebRendererMono>();
}

void WebInputSystem::Hold(bool isLeft, WebRendererMono& web, Transform& platform) {
    web.connectedPlatform = platform;
    Player().jointTransforms.push_back(platform);
    Player().LastWeb(isLeft) = web;
}

} // namespace KorvanGame::Systems
