/*
 * Sets up a level's system manager: AddSystems fixes which systems run and in what order, and
 * OnInject lends them the settings, the level state and the templates. Both have to happen before
 * the manager's Awake, which fills the systems' fields and wakes them.
 */
#include "game/LevelController.h"

#include "bridge/systems/CallLaterSystem.h"
#include "bridge/systems/CollisionSystem.h"
#include "bridge/systems/DestroySystem.h"
#include "bridge/systems/LevelLoadingSystem.h"
#include "bridge/systems/RawInputSystem.h"
#include "bridge/systems/TriggerSystem.h"
#include "game/camera/FollowerCameraSystem.h"
#include "game/classic/ClassicSystems.h"
#include "game/flow/PrototypeSystem.h"
#include "game/grappling/GrapplingSystems.h"
#include "game/systems/EnemySystem.h"
#include "game/systems/FallBehindSystem.h"
#include "game/systems/FinishSystem.h"
#include "game/systems/HazardSystem.h"
#include "game/systems/PlayerIKSystem.h"
#include "game/ui/GameUISystem.h"
#include "host/scene/Scene.h"
#include "tween/TweenSystem.h"

namespace KorvanGame {

using namespace Systems;
using namespace Systems::GrapplingSystems;

void LevelController::Fields(Host::FieldVisitor& visit) {
    visit.Required("templateReferences", templateReferences);
    visit("GrapplingMode", GrapplingMode);
}

// The order of these calls is the run order in each pass, so moving a line changes which systems
// see a frame's changes first. The group decides what a pause stops: DisableSystems(2) reaches the
// systems flagged 2, since 2 & 2 is not 0, and passes over those flagged 0.
void LevelController::AddSystems() {
    Ecs::SystemManager& systems = *systemManager;
    systems.AddSystem<Bridge::LevelLoadingSystem>(GenericSystemGroup);
    systems.AddSystem<UI::GameUISystem>(GenericSystemGroup);
    systems.AddSystem<Bridge::CallLaterSystem>(GenericSystemGroup);
    systems.AddSystem<Korvan::Systems::RawInputSystem>(GenericSystemGroup);

    systems.AddSystem<PlayerIKSystem>(GameSystemGroup);
    // Either trio takes the same place in the order: input, then movement, then the lines drawn
    // from it.
    if (GrapplingMode) {
        systems.AddSystem<GrapplingInputSystem>(GameSystemGroup);
        systems.AddSystem<GrapplingMovementSystem>(GameSystemGroup);
        systems.AddSystem<GrapplingLineRendererSystem>(GameSystemGroup);
    } else {
        systems.AddSystem<InputSystem>(GameSystemGroup);
        systems.AddSystem<MovementSystem>(GameSystemGroup);
        systems.AddSystem<LineRendererSystem>(GameSystemGroup);
    }
    systems.AddSystem<HazardSystem>(GameSystemGroup);
    systems.AddSystem<CameraSystems::FollowerCameraSystem>(GameSystemGroup);
    systems.AddSystem<FinishSystem>(GameSystemGroup);
    systems.AddSystem<EnemySystem>(GameSystemGroup);
    systems.AddSystem<FallBehindSystem>(GameSystemGroup);
    systems.AddSystem<Bridge::CollisionSystem>(GameSystemGroup);
    systems.AddSystem<Bridge::TriggerSystem>(GameSystemGroup);

    systems.AddSystem<Korvan::Tween::TweenSystem>(GenericSystemGroup);
    systems.AddSystem<Bridge::DestroySystem>(GenericSystemGroup);
    systems.AddSystem<PrototypeSystem>(GenericSystemGroup);
    systems.AddSystem<UI::UIEventSystem>(GenericSystemGroup);
}

void LevelController::OnInject() {
    const Ref<LevelSettingsMono> settings = Host::FindComponent<LevelSettingsMono>();
    // Both branches give a LevelSettings pointer, so the systems find the settings under one type
    // whether or not the scene has its own. The manager is handed pointers to this controller's
    // members, which must therefore outlive their use by the systems.
    systemManager->Inject(settings ? &settings->levelSettings : &defaultSettings);
    systemManager->Inject(&levelState);
    systemManager->Inject(templateReferences.Get());
}

} // namespace KorvanGame
