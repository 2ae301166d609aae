#include "game/systems/DeadlySystem.h"

#include "bridge/components/AnimatorComp.h"
#include "game/components/PlayerComp.h"
#include "game/flow/PrototypeUtils.h"
#include "host/content/Instantiate.h"
#include "host/physics/Joints.h"
#include "host/scene/Scene.h"

namespace KorvanGame::Systems {
namespace {

constexpr float HitEffectLifeTime = 2;
constexpr float PopupDelay = 0.25f;

} // namespace

void DeadlySystem::Kill(Entity player, float hitEffectScale) {
    player.GetComponent<Bridge::AnimatorComp>().animator->SetEnabled(false);
    PlayerComp::DestroyAllJointAndLineRenderers();
    PlayerComp::DeactivateActiveRagdollAndAddForce();
    Host::RigidBody& body = *player.GetComponent<PlayerComp>().connectedJoint;
    // The drive that stands a living player up would stand a limp one up too, and a limp body has its weight within.
    Host::Destroy(body.GetSceneObject().GetComponent<Host::ConfigurableJoint>());
    body.ResetCenterOfMass();

    const Vec3 spine = body.GetTransform().Position();
    SceneObject& effect = Host::Instantiate(*templateReferences->enemyHitEffectTemplate, spine, Host::NoRotation);
    effect.GetTransform().SetLocalScale(Vec3(hitEffectScale));
    Host::Destroy(effect, HitEffectLifeTime);

    levelState->levelFailed = true;
    active = false;
    PrototypeUtils::LevelFailed(*world, PopupDelay);
}

} // namespace KorvanGame::Systems
