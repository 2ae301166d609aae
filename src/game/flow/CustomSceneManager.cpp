/*
 * Turns a level number into a scene and loads it behind a popup. The current level is kept per
 * run, while the last unlocked one is in the saved data. A level request first records its number,
 * then picks the scene from the list, and then hands the scene to a loader object that outlives
 * the scene being replaced.
 */
#include "game/flow/CustomSceneManager.h"

#include "game/constants/ResourcesPath.h"
#include "game/flow/LevelListAsset.h"
#include "host/content/Content.h"
#include "host/content/Instantiate.h"
#include "host/content/SceneLoading.h"
#include "host/core/Errors.h"
#include "host/core/Random.h"
#include "host/core/RunLocal.h"
#include "host/scene/Scene.h"
#include "host/ui/Canvas.h"
#include "lib/data/DataManager.h"

#include <limits>
#include <numeric>

using namespace Host;
using KorvanLib::DataManagement::DataManager;

namespace Game {
namespace {

constexpr const char* LastUnlockedLevelKey = "last_unlocked_level";
/// The levels before this one teach, and never come again.
constexpr int FirstRepeatedLevel = 10;
constexpr int RepeatOrderSeed = 20;
constexpr int LoadingPopupOrder = 10;

struct LevelFlow {
    int currentLevel = -1;
    /// The list's indices in the order they repeat; empty until first needed.
    std::vector<int> randomLevels;
};

int LastUnlockedLevel() {
    // A missing entry reads as 0, and a negative one is raised to 0, because a negative number
    // would give `ListIndexOf` a negative index.
    return std::max(DataManager::GetInt(LastUnlockedLevelKey, 0), 0);
}

int LevelAfter(int levelNo) {
    // The largest int stays as it is, since adding 1 would overflow. After -1 comes level 0.
    return levelNo == std::numeric_limits<int>::max() ? levelNo : levelNo + 1;
}

/// Saved level numbers depend on these very draws, so this must not become a better shuffle.
std::vector<int> MakeRepeatOrder(int count) {
    Random& random = Random::Shared();
    random.Seed(RepeatOrderSeed);
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), FirstRepeatedLevel);
    // Each step swaps two entries, so no level is lost or doubled. For a list of 13, `count` is 3
    // and the order starts as 10, 11, 12.
    for (int& index : order)
        std::swap(index, order[random.Range(0, count)]);
    return order;
}

int ListIndexOf(int levelNo, int listLength) {
    // With 13 scenes, level 5 is entry 5, and level 13 takes `order[13 % 3]`, which is `order[1]`.
    // A list of ten or fewer has nothing to shuffle and simply starts over: with 8 scenes, level 9
    // is entry 1.
    if (levelNo < listLength || listLength <= FirstRepeatedLevel)
        return levelNo % listLength;
    std::vector<int>& order = RunLocal<LevelFlow>().randomLevels;
    if (order.empty())
        order = MakeRepeatOrder(listLength - FirstRepeatedLevel);
    return order[levelNo % order.size()];
}

std::shared_ptr<const LevelListAsset> LoadLevelList() {
    return Content::Current().Asset<LevelListAsset>(Resources::PathOf(ResourcesPath::DefLevelList));
}

const SceneObject& LoadLoadingPopup() {
    const std::string path = Resources::PathOf(ResourcesPath::LoadingPopup);
    const SceneObject& popup = Content::Current().Template(path);
    // Checked here because `Load` sets the sorting order on the copy's canvas without a test.
    if (!popup.GetComponent<Canvas>())
        throw ContentError(path + ": the root needs a Canvas");
    return popup;
}

} // namespace

int CustomSceneManager::CurrentLevel() {
    return RunLocal<LevelFlow>().currentLevel;
}

void CustomSceneManager::LevelComplete() {
    // Finishing level 3 with level 7 unlocked compares 7 with 4 and keeps 7.
    DataManager::SetInt(LastUnlockedLevelKey, std::max(LastUnlockedLevel(), LevelAfter(CurrentLevel())));
    DataManager::Save();
}

void CustomSceneManager::LoadNextLevel() {
    LoadLevelScene(LevelAfter(CurrentLevel()));
}

void CustomSceneManager::RestartLevel() {
    // Level -1 has no entry in the list, so the open scene itself is loaded again.
    if (CurrentLevel() < 0)
        LoadScene(OpenScenePath());
    else
        LoadLevelScene(CurrentLevel());
}

void CustomSceneManager::LoadLastUnlockedLevel() {
    LoadLevelScene(LastUnlockedLevel());
}

void CustomSceneManager::LoadLevelScene(int levelNo) {
    RunLocal<LevelFlow>().currentLevel = levelNo;
    const auto list = LoadLevelList();
    LoadScene(list->levels[ListIndexOf(levelNo, static_cast<int>(list->levels.size()))]);
}

void CustomSceneManager::LoadScene(std::string sceneName) {
    // The name is assigned after the component is added, so `Awake` must not rely on it; `Load`
    // reads it later.
    CreateObject("SceneLoader").AddComponent<SceneLoaderMono>().sceneName = std::move(sceneName);
}

void CustomSceneManager::SceneLoaderMono::Awake() {
    // Otherwise the loader would go with the old scene, before `Load` could remove the popup.
    Scene::Current().KeepAcrossLoads(GetSceneObject());
}

Routine CustomSceneManager::SceneLoaderMono::Load() {
    const Ref<SceneObject> popup = Instantiate(LoadLoadingPopup());
    popup->GetComponent<Canvas>()->sortingOrder = LoadingPopupOrder;
    Scene::Current().KeepAcrossLoads(*popup);
    co_await NextFrame();
    co_await LoadSceneAsync(sceneName);
    co_await NextFrame();
    Destroy(popup);
    Destroy(GetSceneObject());
}

} // namespace Game
