/*
 * Plays one random frame per call: it now and then changes the mood, perhaps queues a touch, and
 * then runs the engine. Touch points are looked up in the scene at that moment, so they follow
 * whatever is open. All choices draw from one shared generator, so an added or reordered draw
 * changes everything after it.
 */
#include "endurance/Storm.h"

#include "game/authoring/EnemySerialized.h"
#include "game/authoring/LevelObjectsSerialized.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/physics/Colliders.h"
#include "host/render/Camera.h"
#include "host/scene/Scene.h"
#include "host/ui/Button.h"
#include "host/ui/Layout.h"

using namespace Host;
using namespace KorvanGame::SerializedComponents;

void Storm::Step() {
    // A mood lasts 50 frames on average.
    if (Chance(0.02f)) {
        constexpr float Hastes[] = {0.02f, 0.05f, 0.2f, 1};
        haste = Hastes[random.Range(0, 4)];
        buttonShare = Chance(0.3f) ? 0.6f : 0;
    }
    // A frame takes one press or release. A queue that grew would aim at where things were long ago.
    if (!Input::PointerPressed() && Chance(haste)) {
        // Under a popup there is nothing but buttons to act on.
        const bool covered = Layout::ShownCanvases().size() > 1;
        // With a share of 0.6, or under a popup, 15% of touches land anywhere, 0.85 * 0.6 = 51% go
        // to buttons and 34% to targets.
        Touch(Chance(0.15f) ? Anywhere() : Chance(covered ? 0.6f : buttonShare) ? OnAButton() : OnATarget());
    }
    engine.Step(FrameTime(), &frame);
}

float Storm::FrameTime() {
    if (Chance(0.03f))
        return random.Range(0.2f, 30.0f);
    return Chance(0.02f) ? 0 : random.Range(0.001f, 0.05f);
}

void Storm::Touch(Vec2 point) {
    // One touch in ten leaves the finger down. This release lifts it, so that the press after it
    // counts as a new one.
    Input::QueueRelease();
    Input::QueuePress(point);
    if (Chance(0.1f))
        Input::QueueMove(Anywhere());
    // Otherwise the finger stays down until the next touch.
    if (Chance(0.9f))
        Input::QueueRelease();
}

Vec2 Storm::OnATarget() {
    std::vector<Vec2> points;
    const auto add = [&](const Component& target) {
        const Vec2 point(Camera::Main()->WorldToScreenPoint(target.GetTransform().Position()));
        if (Screen::Current().Contains(point))
            points.push_back(point);
    };
    // With no main camera the list stays empty, and the touch falls anywhere.
    if (Camera::Main()) {
        Scene::Current().ForEachComponent<PlatformSerialized>(add);
        Scene::Current().ForEachComponent<WebButtonSerialized>(add);
        Scene::Current().ForEachComponent<EnemySerialized>(
            [&](EnemySerialized& enemy) { enemy.GetSceneObject().ForEachComponentInChildren<SphereCollider>(add); });
    }
    return NearOneOf(points);
}

Vec2 Storm::OnAButton() {
    std::vector<Vec2> points;
    for (const Ref<Button> button : FindComponents<Button>())
        if (const std::optional<Vec2> point = Layout::ScreenCenter(button->GetSceneObject()))
            points.push_back(*point);
    return NearOneOf(points);
}

Vec2 Storm::Anywhere() {
    const Vec2 size = Screen::Current().Size();
    return {random.Range(0.0f, size.x), random.Range(0.0f, size.y)};
}

Vec2 Storm::NearOneOf(const std::vector<Vec2>& points) {
    if (points.empty())
        return Anywhere();
    const Vec2 point = points[random.Range(0, static_cast<int>(points.size()))];
    // The offset can miss a small target, or leave the screen: a point at x = 5 may become -7.
    return point + Vec2{random.Range(-12.0f, 12.0f), random.Range(-12.0f, 12.0f)};
}
