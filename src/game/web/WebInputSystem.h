#pragma once

#include "bridge/components/RawInputComp.h"
#include "bridge/components/TransformComp.h"
#include "game/SharedData.h"
#include "game/web/ShotPhases.h"

namespace KorvanGame::Systems {

/// Hangs the player from the starting platforms, and turns each press into a shot: it finds the target, picks the
/// hand, makes the web and hands the turn to the mode.
class WebInputSystem : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override;
    void Awake() override;
    void Update() override;

protected:
    virtual void BeginTurn(Entity player, const Turn& turn) = 0;

    Filter<PlayerComp, Bridge::TransformComp>* playerFilter = nullptr;

private:
    void AttachStartingWeb(bool isLeft, Entity platform);
    void ShootPlatform(Entity platform);
    void ShootLever(Entity lever);
    void ShootEnemy(Entity enemy);

    /// Frees a hand for a new web, and returns the turn toward `aim`; the caller names its target.
    Turn PrepareShot(Entity target, Vec3 aim);
    /// Chooses the hand, points it at the target, and returns true for the left.
    bool GetClosestHandSetIK(Entity playerEntity, Entity destEntity);
    /// Takes a platform web away, with its spring.
    void RemoveLine(WebRendererMono& webRenderer);
    WebRendererMono& CreateWeb() const;
    void Hold(bool isLeft, WebRendererMono& web, Transform& platform);

    Entity PlayerEntity() const { return playerFilter->GetEntity(0); }
    PlayerComp& Player() const { return playerFilter->Get1(0); }

    Filter<Korvan::Components::RawInputComp>* rawInputFilter = nullptr;
    TemplateReferences* templateReferences = nullptr;
    LevelState* levelState = nullptr;
    /// While both hands are busy: true when it is the right hand's turn.
    bool leftRightTurn = true;
};

} // namespace KorvanGame::Systems
