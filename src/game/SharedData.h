#pragma once

#include "bridge/SceneObjectEntity.h"
#include "game/Namespace.h"
#include "game/mono/WebRendererMono.h"
#include "host/content/Fields.h"
#include "host/render/ParticleSystem.h"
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

/// The systems instantiate each of these, and use what its root carries: the popups are bound to entities.
struct TemplateReferences final : Host::Behaviour {
    Ref<SceneObject> levelCompletePopupTemplate;
    Ref<SceneObject> levelFailedPopupTemplate;
    Ref<SceneObject> webRendererTemplate;
    /// Shown where the player dies.
    Ref<SceneObject> enemyHitEffectTemplate;

    void Fields(Host::FieldVisitor& visit) override {
        visit.Template<Bridge::SceneObjectEntity>("levelCompletePopupTemplate", levelCompletePopupTemplate);
        visit.Template<Bridge::SceneObjectEntity>("levelFailedPopupTemplate", levelFailedPopupTemplate);
        visit.Template<WebRendererMono>("webRendererTemplate", webRendererTemplate);
        visit.Template<Host::ParticleSystem>("enemyHitEffectTemplate", enemyHitEffectTemplate);
    }
};

} // namespace KorvanGame::SharedData
