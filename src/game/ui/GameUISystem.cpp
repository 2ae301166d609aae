/*
 * Runs the level's user interface from components on entities: Update acts on the frame's clicks
 * and hands over to HandleToggles last. Opening a popup turns its objects into entities and pauses
 * the game with the first one; closing plays an animation and resumes the game after a delay. A
 * switch goes from click to slide to change event to stored setting, each stage marked by its own
 * component. A freshly opened popup sends its switches down the same path where they differ from
 * what is stored.
 */
#include "game/ui/GameUISystem.h"

#include "bridge/SceneObjectEntity.h"
#include "bridge/components/LifetimeComps.h"
#include "game/SystemGroups.h"
#include "game/flow/CustomSceneManager.h"
#include "game/flow/VibrationManager.h"
#include "host/content/Instantiate.h"
#include "host/physics/Physics.h"
#include "host/scene/Scene.h"
#include "lib/data/DataManager.h"
#include "tween/curves/Easing.h"

using Game::CustomSceneManager;
using KorvanLib::DataManagement::DataManager;

namespace KorvanGame::UI {
namespace {

constexpr const char* SoundKey = "SoundOn";
constexpr float SlideDuration = 0.15f;
/// A closing popup's parts go just before its root takes their objects with it.
constexpr float PartLifeTime = 0.45f;

// Without ButtonComp the entity takes no more clicks, so a popup cannot be closed twice while its
// closing animation still plays.
void Dismiss(Entity entity, float lifeTime) {
    entity.RemoveComponent<ButtonComp>();
    entity.AddComponent<Bridge::DestroyLaterComp>().lifeTime = lifeTime;
}

// When a stored false meets a switch that starts on, the click flips it to off, slides the knob,
// and ends by storing false again. A switch that already matches gets no click.
template <class Setting>
void ClickUnlessShowing(Filter<Setting, ToggleComp>& toggles, bool (*storedValue)()) {
    for (int i : toggles)
        if (toggles.Get2(i).enabled != storedValue())
            toggles.GetEntity(i).template AddComponent<ButtonClickedComp>();
}

template <class Setting>
void StoreChanges(Filter<Setting, ToggleChangedComp>& changes, void (*store)(bool)) {
    for (int i : changes) {
        store(changes.Get2(i).enabled);
        DataManager::Save();
    }
}

// Positions count from the track's right end, hence the minus signs. With a knob 40 wide on a
// track of 100, on is -20 and off is -80.
void SlideKnob(const ToggleComp& toggle, float normalizedTime) {
    const float halfKnob = toggle.knob->SizeDelta().x / 2;
    const float on = -halfKnob;
    const float off = -(toggle.knobContainer->SizeDelta().x - halfKnob);
    const float progress = Korvan::Tween::Easing::SmoothStart2(normalizedTime);
    toggle.knob->anchoredPosition = {toggle.enabled ? Host::Lerp(off, on, progress) : Host::Lerp(on, off, progress), 0};
}

void ShowState(const ToggleComp& toggle) {
    toggle.barImage->color = toggle.enabled ? toggle.barActiveColor : toggle.barInactiveColor;
    toggle.knobImage->sprite = toggle.enabled ? toggle.knobActiveSprite : toggle.knobInactiveSprite;
}

} // namespace

bool GameUISystem::SoundOn() {
    return DataManager::GetBool(SoundKey, true);
}

void GameUISystem::SetSoundOn(bool value) {
    DataManager::SetBool(SoundKey, value);
}

void GameUISystem::Fields(Ecs::FieldVisitor& visit) {
    visit(restartButtonClickedFilter, openPopupButtonClickedFilter, continueButtonClickedFilter, closePopupFilter,
          toggleClickedFilter, toggleAnimFilter, toggleChangedEventFilter, soundChangedFilter, vibrationChangedFilter,
          vibrationToggleFilter, soundToggleFilter, levelNoFilter);
}

void GameUISystem::Awake() {
    for (int i : *levelNoFilter)
        levelNoFilter->Get2(i).text->text = '#' + std::to_string(CustomSceneManager::CurrentLevel());
}

void GameUISystem::Update() {
    for ([[maybe_unused]] int i : *restartButtonClickedFilter)
        CustomSceneManager::RestartLevel();
    for ([[maybe_unused]] int i : *continueButtonClickedFilter)
        CustomSceneManager::LoadNextLevel();
    for (int i : *openPopupButtonClickedFilter)
        OpenPopup(*openPopupButtonClickedFilter->Get1(i).popupTemplate);
    for (int i : *closePopupFilter)
        ClosePopup(closePopupFilter->GetEntity(i));
    for (int i : *toggleClickedFilter) {
        bool& enabled = toggleClickedFilter->Get1(i).enabled;
        // The value flips at once, but the colours and sprites wait for ShowState at the end of
        // the slide.
        enabled = !enabled;
        toggleClickedFilter->GetEntity(i).AddComponent<ToggleAnimComp>().timer.Restart(SlideDuration);
    }
    HandleToggles();
}

void GameUISystem::OpenPopup(const SceneObject& popupTemplate) {
    ++popupsOpened;
    if (popupCounter++ == 0) {
        Host::Physics::SetAutoSimulation(false);
        manager->DisableSystems(GameSystemGroup);
    }
    const auto bindings = Host::Instantiate(popupTemplate).GetComponentsInChildren<Bridge::SceneObjectEntity>();
    std::vector<Entity> entities(bindings.size());
    Bridge::SceneObjectEntity::CreateEntityRecursive(*world, bindings, entities);

    // Index 0 must be the popup's root, the one with PopupComp; the rest become the parts that
    // ClosePopup dismisses with it. A popup without any binding makes at(0) throw.
    std::vector<Entity>& parts = entities.at(0).GetComponent<PopupComp>().childEntities;
    parts.assign(entities.begin() + 1, entities.end());
    for (const Entity& part : parts)
        if (part.HasComponent<Bridge::AnimatorComp>())
            part.GetComponent<Bridge::AnimatorComp>().animator->Play(OpenAnim);
    // Last, because the switches are in the filters only once their entities exist.
    UpdateSettingUI();
}

void GameUISystem::ClosePopup(Entity root) {
    // A popup opened in the meantime, and closed again or not, keeps the game paused: its own close resumes it.
    if (--popupCounter == 0)
        CallLater(CloseAnimDuration, [this, opened = popupsOpened] {
            // Say the only popup closes with popupsOpened at 1 and another opens within the 0.5
            // seconds: the count is then 2, the captured 1 no longer matches, and the game stays
            // paused.
            if (popupsOpened == opened)
                ResumeGameSystems();
        });
    root.GetComponent<Bridge::AnimatorComp>().animator->Play(CloseAnim);
    for (const Entity& part : root.GetComponent<PopupComp>().childEntities)
        Dismiss(part, PartLifeTime);
    Dismiss(root, CloseAnimDuration);
}

void GameUISystem::ResumeGameSystems() {
    Host::Physics::SetAutoSimulation(true);
    manager->EnableSystems(GameSystemGroup);
}

void GameUISystem::UpdateSettingUI() {
    ClickUnlessShowing(*vibrationToggleFilter, VibrationManager::VibrationOn);
    ClickUnlessShowing(*soundToggleFilter, SoundOn);
}

// Changes are stored before the slides are advanced, so a change raised at the end of a slide
// waits for the next Update, where it is stored once and then removed.
void GameUISystem::HandleToggles() {
    StoreChanges(*vibrationChangedFilter, VibrationManager::SetVibrationOn);
    StoreChanges(*soundChangedFilter, SetSoundOn);
    // After both stores, which find their entities by this component.
    for (int i : *toggleChangedEventFilter)
        toggleChangedEventFilter->GetEntity(i).RemoveComponent<ToggleChangedComp>();

    for (int i : *toggleAnimFilter) {
        const ToggleComp& toggle = toggleAnimFilter->Get1(i);
        auto& timer = toggleAnimFilter->Get2(i).timer;
        timer.Update(DTime::deltaTime);
        SlideKnob(toggle, timer.NormalizedTime());
        if (timer.Done()) {
            ShowState(toggle);
            const Entity entity = toggleAnimFilter->GetEntity(i);
            entity.RemoveComponent<ToggleAnimComp>();
            entity.AddComponent<ToggleChangedComp>().enabled = toggle.enabled;
        }
    }
}

} // namespace KorvanGame::UI
