#pragma once

#include "game/Namespace.h"
#include "host/ui/Image.h"
#include "host/ui/Labels.h"
#include "host/ui/RectTransform.h"
#include "lib/utils/Timer.h"

namespace KorvanGame::UI {

/// The entity's buttons are live. A closing popup loses it.
struct ButtonComp : Ecs::IComponentIgnoreData {};
/// One of the entity's buttons was clicked in this frame.
struct ButtonClickedComp : Ecs::IComponentIgnoreData {};

struct RestartButtonComp : Ecs::IComponentIgnoreData {};
struct ContinueButtonComp {};

struct PopupButtonComp {
    Ref<SceneObject> popupTemplate;
};

/// On a popup's root; a click on that closes the popup.
struct PopupComp {
    /// The popup's other entities, if a popup button opened it.
    std::vector<Entity> childEntities;
};

/// A switch. Its knob is anchored at the right end of its track.
struct ToggleComp {
    bool enabled = true;
    Ref<Host::RectTransform> knob;
    Ref<Host::RectTransform> knobContainer;
    Ref<Host::Image> barImage;
    Host::Color barActiveColor, barInactiveColor;
    Ref<Host::Image> knobImage;
    std::shared_ptr<const Host::Sprite> knobActiveSprite, knobInactiveSprite;
};

/// Present while the knob slides.
struct ToggleAnimComp {
    KorvanLib::Utils::Timer timer;
};

/// Present for one update after the knob has arrived.
struct ToggleChangedComp {
    bool enabled = false;
};

struct SoundToggleComp : Ecs::IComponentIgnoreData {};
struct VibrationToggleComp : Ecs::IComponentIgnoreData {};

/// The entity's rich UI label shows the level number.
struct LevelNoComp : Ecs::IComponentIgnoreData {};

struct TextComp {
    Ref<Host::Label> text;
};

struct RichTextComp {
    Ref<Host::RichLabel3D> text;
};

struct RichTextUIComp {
    Ref<Host::RichLabel> text;
};

} // namespace KorvanGame::UI
