#pragma once

#include "host/math/Vector.h"
#include "host/scene/Component.h"

#include <array>

namespace Host {

enum class RenderMode { ScreenSpaceOverlay };

constexpr auto EnumNames(RenderMode) {
    return std::array{"ScreenSpaceOverlay"};
}

/// Shows the UI objects below it over the whole screen: parents first, then their children in order.
/// It gives its object a `RectTransform` on waking. A canvas inside another is only a part of the outer one.
class Canvas final : public Component {
public:
    /// The overlay is the only mode.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// A higher one lies on top; of two equal ones, the one that was enabled later.
    int sortingOrder = 0;

    /// Pixels to a canvas unit: 1 without a `CanvasScaler`.
    float ScaleFactor() const;
    /// The screen, in canvas units.
    Vec2 Size() const;

    void Fields(FieldVisitor& visit) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades its object and all below it. They take clicks however faint they are.
class OpacityGroup final : public Component {
public:
    float opacity = 1;

    void Fields(FieldVisitor& visit) override;
};

} // namespace Host
