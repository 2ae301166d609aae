#pragma once

#include "bridge/components/AnimatorComp.h"
#include "game/ui/UIComps.h"

namespace KorvanGame::UI {

/// Shows the level number, and acts on clicks: restart, continue, popups and the settings' switches.
/// While a popup that a button opened is up, the game and the physics stand still.
class GameUISystem final : public Ecs::System {
public:
    static constexpr std::string_view OpenAnim = "Open";
    static constexpr std::string_view CloseAnim = "Close";
    static constexpr float CloseAnimDuration = 0.5f;

    /// The stored setting; whoever changes it saves.
    static bool SoundOn();
    static void SetSoundOn(bool value);

    void Fields(Ecs::FieldVisitor& visit) override;
    void Awake() override;
    void Update() override;

private:
    void OpenPopup(const SceneObject& popupTemplate);
    void ClosePopup(Entity root);
    void ResumeGameSystems();
    /// Clicks each switch that does not show its stored setting.
    void UpdateSettingUI();
    void HandleToggles();

    Filter<RestartButtonComp, ButtonClickedComp>* restartButtonClickedFilter = nullptr;
    Filter<PopupButtonComp, ButtonClickedComp>* openPopupButtonClickedFilter = nullptr;
    Filter<ContinueButtonComp, ButtonClickedComp>* continueButtonClickedFilter = nullptr;
    Filter<PopupComp, Bridge::AnimatorComp, ButtonClickedComp>* closePopupFilter = nullptr;
    Filter<ToggleComp, ButtonClickedComp>* toggleClickedFilter = nullptr;
    Filter<ToggleComp, ToggleAnimComp>* toggleAnimFilter = nullptr;
    Filter<ToggleChangedComp>* toggleChangedEventFilter = nullptr;
    Filter<SoundToggleComp, ToggleChangedComp>* soundChangedFilter = nullptr;
    Filter<VibrationToggleComp, ToggleChangedComp>* vibrationChangedFilter = nullptr;
    Filter<VibrationToggleComp, ToggleComp>* vibrationToggleFilter = nullptr;
    Filter<SoundToggleComp, ToggleComp>* soundToggleFilter = nullptr;
    Filter<LevelNoComp, RichTextUIComp>* levelNoFilter = nullptr;
    /// The open popups that a button opened.
    int popupCounter = 0;
    /// How many a button has opened so far. A resume that was asked for before the latest of them is void.
    int popupsOpened = 0;
};

/// Ends the frame's clicks.
class UIEventSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override { visit(buttonFilter); }

    void LateUpdate() override {
        for (int i : *buttonFilter)
            buttonFilter->GetEntity(i).RemoveComponent<ButtonClickedComp>();
    }

private:
    Filter<ButtonClickedComp>* buttonFilter = nullptr;
};

} // namespace KorvanGame::UI
