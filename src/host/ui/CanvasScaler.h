#pragma once

#include "host/math/Vector.h"
#include "host/scene/Component.h"

#include <array>

namespace Host {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

constexpr auto EnumNames(ScaleMode) {
    return std::array{"ConstantPixelSize", "ScaleWithScreenSize"};
}

/// Says how large the units of the canvas on its object are.
class CanvasScaler final : public Component {
public:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    /// The screen on which a unit is a pixel.
    Vec2 referenceResolution{540, 960};
    /// At 0 the canvas is always as wide as the reference, at 1 as tall.
    float matchWidthOrHeight = 0;

    /// Pixels to a canvas unit.
    float ScaleFactor(Vec2 screenSize) const;

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;
};

} // namespace Host
