#pragma once

#include "game/authoring/MarkerSerialized.h"
#include "game/ui/UIComps.h"
#include "host/ui/Button.h"

namespace KorvanGame::UI {

using SerializedComponents::MarkerSerialized;

/// Turns clicks into `ButtonClickedComp`. Another behaviour on the same object says what they do.
class ButtonSerialized final : public Bridge::SerializedComponent {
public:
    /// Left empty, it takes the buttons on its own object.
    std::vector<Ref<Host::Button>> buttons;

    void Fields(Host::FieldVisitor& visit) override;
    void OnValidate() override;
    void AddComponent(Entity entity, Ecs::World& world) override;

private:
    void OnButtonClicked();

    Entity buttonEntity;
};

class PopupButtonSerialized final : public Bridge::SerializedComponent {
public:
    /// Its root carries a `PopupSerialized`, a `ButtonSerialized`, and an `AnimatorSerialized` with the state "Close".
    Ref<SceneObject> popupTemplate;

    void Fields(Host::FieldVisitor& visit) override;
    void AddComponent(Entity entity, Ecs::World& world) override;
};

class ToggleSerialized final : public Bridge::SerializedComponent {
public:
    /// Always on: the stored setting is applied when its popup opens.
    ToggleComp toggle;

    void Fields(Host::FieldVisitor& visit) override;
    void AddComponent(Entity entity, Ecs::World&) override { entity.AddComponent<ToggleComp>() = toggle; }
};

/// The first of its labels that is set counts.
class TextSerialized final : public Bridge::SerializedComponent {
public:
    Ref<Host::Label> text;
    Ref<Host::RichLabel3D> richText;
    Ref<Host::RichLabel> richUIText;

    void Fields(Host::FieldVisitor& visit) override;
    void OnBuilt() override;
    void AddComponent(Entity entity, Ecs::World& world) override;
};

class RestartButtonSerialized final : public MarkerSerialized<RestartButtonComp> {};
class ContinueButtonSerialized final : public MarkerSerialized<ContinueButtonComp> {};
class PopupSerialized final : public MarkerSerialized<PopupComp> {};
class SoundToggleSerialized final : public MarkerSerialized<SoundToggleComp> {};
class VibrationToggleSerialized final : public MarkerSerialized<VibrationToggleComp> {};
class LevelNoSerialized final : public MarkerSerialized<LevelNoComp> {};

} // namespace KorvanGame::UI
