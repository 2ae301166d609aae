#include "lib/ui/AnimatedCanvas.h"

#include "ecs/world/DTime.h"
#include "host/content/Fields.h"
#include "host/core/RunLocal.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "lib/utils/SceneObjectExtensions.h"
#include "lib/utils/Timer.h"
#include "tween/curves/Interpolations.h"

using namespace Host;
using namespace Korvan::Tween;
using Korvan::Ecs::DTime;

namespace KorvanLib::UI {
namespace {

struct ActivePopups {
    int count = 0;
};

/// The start and the end of an animation.
template <class T>
std::pair<T, T> Ends(T closed, T open, bool reverse) {
    return reverse ? std::pair(open, closed) : std::pair(closed, open);
}

} // namespace

int AnimatedCanvas::ActivePopupNumber() {
    return RunLocal<ActivePopups>().count;
}

void AnimatedCanvas::Remove(std::function<void()> onComplete) {
    if (std::exchange(removed, true))
        return;
    for (const Ref<Button> button : closeButtons)
        button->SetEnabled(false);
    StartRoutine(CRemove([this, onComplete = std::move(onComplete)] { DestroyAndComplete(onComplete); }));
}

void AnimatedCanvas::Fields(FieldVisitor& visit) {
    visit("closeButtons", closeButtons);
    visit("container", container);
    visit("sortingOrder", sortingOrder);
    visit("animationInDuration", animationInDuration);
    visit("animationOutDuration", animationOutDuration);
    visit("animationType", animationType);
    visit("animationEaseEnum", animationEaseEnum);
    visit("backgroundImageForFading", backgroundImageForFading);
    visit("backgroundImageColor", backgroundImageColor);
    visit("backgroundImageFadeColor", backgroundImageFadeColor);
}

void AnimatedCanvas::OnValidate() {
    if (!GetSceneObject().GetComponent<Canvas>())
        throw std::invalid_argument("needs a Canvas on the same object");
    if (!container)
        throw std::invalid_argument("container must be set");
    if (std::ranges::count(closeButtons, Ref<Button>()) > 0)
        throw std::invalid_argument("closeButtons must all be set");
}

void AnimatedCanvas::Awake() {
    for (const Ref<Button> button : closeButtons)
        button->AddListener(*this, [this] { OnCloseButtonClicked(); });
    canvas = GetSceneObject().GetComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
}

void AnimatedCanvas::OnEnable() {
    ++RunLocal<ActivePopups>().count;
}

void AnimatedCanvas::OnDisable() {
    --RunLocal<ActivePopups>().count;
}

void AnimatedCanvas::Start() {
    StartRoutine(PlayAnimation(animationType, animationInDuration, false));
}

void AnimatedCanvas::DestroyAndComplete(const std::function<void()>& onComplete) {
    Destroy(GetSceneObject());
    if (onComplete)
        onComplete();
}

Routine AnimatedCanvas::CRemove(std::function<void()> onComplete) {
    co_await PlayAnimation(animationType, animationOutDuration, true);
    onComplete();
}

Routine AnimatedCanvas::PlayAnimation(AnimationType type, float duration, bool reverse) {
    const Easing::EasingFunction ease = Easing::GetEasingFunction(animationEaseEnum);
    if (backgroundImageForFading)
        StartRoutine(FadeBackground(duration, reverse));

    Utils::Timer timer(duration);
    if (type == AnimationType::Scale) {
        const auto [start, end] = Ends(Vec3(0), Vec3(1), reverse);
        while (!timer.Update(DTime::deltaTime)) {
            container->GetTransform().SetLocalScale(
                Interpolations::Interpolate(start, end, timer.NormalizedTime(), ease));
            co_await NextFrame();
        }
    } else {
        const auto [start, end] = Ends(OffCanvasPosition(type), container->anchoredPosition, reverse);
        container->anchoredPosition = start;
        while (!timer.Update(DTime::deltaTime)) {
            container->anchoredPosition = Interpolations::Interpolate(start, end, timer.NormalizedTime(), ease);
            co_await NextFrame();
        }
    }
}

Routine AnimatedCanvas::FadeBackground(float duration, bool reverse) {
    const auto [start, end] = Ends(backgroundImageColor, backgroundImageFadeColor, reverse);
    Utils::Timer timer(duration);
    while (!timer.Update(DTime::deltaTime)) {
        backgroundImageForFading->color = Lerp(start, end, timer.NormalizedTime());
        co_await NextFrame();
    }
}

Vec2 AnimatedCanvas::OffCanvasPosition(AnimationType type) const {
    const Vec2 size = MonoExtensions::KorUiTransform(*canvas).Size();
    const Vec2 place = container->anchoredPosition;
    switch (type) {
    case AnimationType::SlideFromLeft:
        return {-size.x, place.y};
    case AnimationType::SlideFromRight:
        return {size.x, place.y};
    case AnimationType::SlideFromBottom:
        return {place.x, -size.y};
    default:
        return {place.x, size.y};
    }
}

} // namespace KorvanLib::UI
