#pragma once

#include "bridge/EasyLevelController.h"
#include "game/SharedData.h"
#include "game/SystemGroups.h"

namespace KorvanGame {

/// Runs a level; each level scene has exactly one.
class LevelController : public Bridge::EasyLevelController {
public:
    static constexpr int GenericSystemGroup = KorvanGame::GenericSystemGroup;
    static constexpr int GameSystemGroup = KorvanGame::GameSystemGroup;

    Ref<TemplateReferences> templateReferences;
    /// False for the classic webs. It is read once, when the controller wakes.
    bool GrapplingMode = false;

    const LevelState& State() const { return levelState; }

    void Fields(Host::FieldVisitor& visit) override;

protected:
    void AddSystems() override;
    void OnInject() override;

private:
    /// For a scene without a `LevelSettingsMono`.
    LevelSettings defaultSettings;
    LevelState levelState;
};

} // namespace KorvanGame
