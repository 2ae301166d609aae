#pragma once

#include "game/Namespace.h"
#include "host/content/Fields.h"
#include "host/scene/Behaviour.h"

/// What the level controller injects into the systems.
namespace KorvanGame::inline SharedData {

/// Nothing clears these flags: a level ends with its scene.
struct LevelState {
    bool levelFailed = false;
    bool levelCompleted = false;
    bool paused = false;

    bool IsLevelOver() const { return levelFailed || levelCompleted; }
};

struct LevelSettings {
    void Fields(Host::FieldVisitor&) {}
};

/// Optional in a scene.
struct LevelSettingsMono final : Host::Behaviour {
    LevelSettings levelSettings;

    void Fields(Host::FieldVisitor& visit) override { visit("levelSettings", levelSettings); }
};

struct TemplateReferences final : Host::Behaviour {
    Ref<SceneObject> levelCompletePopupTemplate;
    Ref<SceneObject> levelFailedPopupTemplate;
    /// Carries a `WebRendererMono`.
    Ref<SceneObject> webRendererTemplate;
    /// Shown where the player dies.
    Ref<SceneObject> enemyHitEffectTemplate;

    void Fields(Host::FieldVisitor& visit) override {
        visit.Template("levelCompletePopupTemplate", levelCompletePopupTemplate);
        visit.Template("levelFailedPopupTemplate", levelFailedPopupTemplate);
        visit.Template("webRendererTemplate", webRendererTemplate);
        visit.Template("enemyHitEffectTemplate", enemyHitEffectTemplate);
    }
};

} // namespace KorvanGame::SharedData
