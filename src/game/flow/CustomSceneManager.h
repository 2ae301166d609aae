#pragma once

#include "host/scene/Behaviour.h"

#include <string>

namespace Game {

/// Which level is played, and the way to the next. Level numbers start at 0 and count on past the end of the list,
/// where they name the levels from the eleventh on, in a shuffled order that is the same in every run.
class CustomSceneManager {
public:
    /// Shows the loading overlay, loads its scene, and then removes the overlay and itself.
    class SceneLoaderMono final : public Host::Behaviour {
    public:
        std::string sceneName;

    private:
        void Awake() override;
        void Start() override { StartRoutine(Load()); }
        Host::Routine Load();
    };

    /// The level being played or loaded; -1 for one that was opened without the boot scene.
    static int CurrentLevel();

    /// Unlocks the next level and saves. Progress never goes back.
    static void LevelComplete();
    static void LoadNextLevel();
    static void RestartLevel();
    static void LoadLastUnlockedLevel();

private:
    static void LoadLevelScene(int levelNo);
    static void LoadScene(std::string sceneName);
};

} // namespace Game
