/*
 * Drives the whole game frame by frame for tests: Boot opens the first scene and steps until
 * loading ends, scripts then work the pointer, and static accessors read whatever scene is open.
 */
#pragma once

#include "bridge/SceneObjectEntity.h"
#include "game/GameComponents.h"
#include "game/LevelController.h"
#include "game/components/PlayerComp.h"
#include "host/script/ScriptPlayer.h"
#include "support/TestRun.h"

/// A run of the whole game, played through the pointer.
class GameRun : public TestRun {
public:
    explicit GameRun(Host::EngineSettings settings = {}) : TestRun(WithGame(std::move(settings))) {}

    /// Starts the game as the program does, and waits for its level.
    void Boot() {
        engine->LoadScene("scenes/boot.json");
        WaitForLoad();
    }

    // The first step is unconditional, so that a load has a frame to begin in; up to ten more
    // follow while "SceneLoader" exists. It returns either way, so a caller that needs the level
    // must check that it opened.
    void WaitForLoad() {
        Step();
        for (int frame = 0; frame < 10 && Host::FindObject("SceneLoader"); ++frame)
            Step();
    }

    void Play(Host::Script script) {
        Host::ScriptPlayer player(std::move(script));
        while (player.Advance())
            Step();
    }

    void Play(std::string_view script) { Play(Host::Script::Parse(script)); }

    /// It takes two frames.
    void Tap(const std::string& name) { Play("tap " + name); }

    // Needs a LevelController in the open scene, since the search result is followed at once.
    static const KorvanGame::LevelState& State() { return Host::FindComponent<KorvanGame::LevelController>()->State(); }
    static KorvanGame::Entity EntityNamed(std::string_view name) {
        return Find(name).GetComponent<Bridge::SceneObjectEntity>()->entity;
    }
    static KorvanGame::PlayerComp& Player() { return EntityNamed("Player").GetComponent<KorvanGame::PlayerComp>(); }
    static Host::Vec3 PositionOf(std::string_view name) { return Find(name).GetTransform().Position(); }

private:
    // Replaces any registerComponents that the caller set and passes the other settings through.
    static Host::EngineSettings WithGame(Host::EngineSettings settings) {
        settings.registerComponents = KorvanGame::RegisterGameComponents;
        return settings;
    }
};
