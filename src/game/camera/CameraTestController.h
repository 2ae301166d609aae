#pragma once

#include "bridge/EasyLevelController.h"
#include "bridge/SceneObjectEntity.h"
#include "game/SharedData.h"

namespace KorvanGame::CameraSystems {

/// Runs the camera test scene. W, A, S and D move the player, 1 and 2 shake the camera, and Space swings it round.
class CameraTestController final : public Bridge::EasyLevelController {
public:
    Ref<Bridge::SceneObjectEntity> playerSceneObjectEntity;

    void Fields(Host::FieldVisitor& visit) override;

private:
    class TestSystem;

    void AddSystems() override;
    void OnInject() override;

    LevelState levelState;
};

} // namespace KorvanGame::CameraSystems
