/*
 * Declares the system that runs the end of a won level. Its methods pass the player and the camera
 * from one step to the next through components, so the filters change what they match as the level
 * ends.
 */
#pragma once

#include "bridge/components/AnimatorComp.h"
#include "bridge/components/TransformComp.h"
#include "bridge/components/TriggerComps.h"
#include "game/SharedData.h"
#include "game/components/FinishComps.h"
#include "game/components/PlayerComp.h"

namespace KorvanGame::Systems {

/// Flies a player who enters the finish to the hostage, while the camera glides to the closing view.
class FinishSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override;
    void Awake() override;
    void Update() override;

private:
    void HandleFinishTrigger();
    void HandlePlayerFlying();
    void HandleFinishCameraMovement();

    void TakeOff(Entity player, const FinishComp& finish);
    void StartCameraMovement(const FinishComp& finish);
    void Land(Entity player);
    void Celebrate();

    Filter<FinishComp, Bridge::TriggerEnteredEventComp>* triggeredFinishFilter = nullptr;
    Filter<FinishComp, Bridge::AnimatorComp>* finishFilter = nullptr;
    // Matches a player only between TakeOff, which adds the FinishLandComp, and Land, which
    // removes it.
    Filter<PlayerComp, Bridge::TransformComp, Bridge::AnimatorComp, FinishLandComp>* playerLandFilter = nullptr;
    // Has to hold a camera at Awake if there is a finish.
    Filter<Bridge::TransformComp, FinishCameraMovementComp>* finishCameraMovementFilter = nullptr;
    LevelState* levelState = nullptr;
};

} // namespace KorvanGame::Systems
