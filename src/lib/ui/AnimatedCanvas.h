#pragma once

#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/scene/Behaviour.h"
#include "tween/curves/Easing.h"

#include <array>
#include <functional>
#include <vector>

namespace Host {
class Button;
class Canvas;
class Image;
class RectTransform;
} // namespace Host

namespace KorvanLib::UI {

/// Sits beside a popup's canvas. It animates the popup in before its first frame and, on request, out again, and then
/// destroys it. It runs on `DTime`, so it moves only in a scene whose controller sets that clock.
class AnimatedCanvas final : public Host::Behaviour {
public:
    enum class AnimationType { SlideFromLeft, SlideFromRight, SlideFromBottom, SlideFromTop, Scale };

    friend constexpr auto EnumNames(AnimationType) {
        return std::array{"SlideFromLeft", "SlideFromRight", "SlideFromBottom", "SlideFromTop", "Scale"};
    }

    /// How many are enabled.
    static int ActivePopupNumber();

    /// Closes the popup, then calls `onComplete`. Once closing has begun, a further call is ignored.
    void Remove(std::function<void()> onComplete = nullptr);

    void Fields(Host::FieldVisitor& visit) override;
    void OnValidate() override;

    std::vector<Host::Ref<Host::Button>> closeButtons;
    /// The panel that slides or scales.
    Host::Ref<Host::RectTransform> container;
    int sortingOrder = 1;
    /// Seconds.
    float animationInDuration = 0.2f;
    float animationOutDuration = 0.2f;
    AnimationType animationType = AnimationType::Scale;
    Korvan::Tween::Easing::EaseEnum animationEaseEnum = Korvan::Tween::Easing::EaseEnum::SmoothStart2;
    /// Optional. It goes linearly from the first colour to the second while the popup opens, and back as it closes.
    Host::Ref<Host::Image> backgroundImageForFading;
    Host::Color backgroundImageColor;
    Host::Color backgroundImageFadeColor;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnCloseButtonClicked() { Remove(); }
    void DestroyAndComplete(const std::function<void()>& onComplete);
    Host::Routine CRemove(std::function<void()> onComplete);
    Host::Routine PlayAnimation(AnimationType type, float duration, bool reverse);
    Host::Routine FadeBackground(float duration, bool reverse);
    /// Where the container is when it is out of sight.
    Host::Vec2 OffCanvasPosition(AnimationType type) const;

    bool removed = false;
    Host::Ref<Host::Canvas> canvas;
};

} // namespace KorvanLib::UI
