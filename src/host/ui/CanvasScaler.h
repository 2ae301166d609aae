#pragma once

#include "host/math/Vector.h"
#include "host/scene/Component.h"

namespace Host {

/// Makes the units of the canvas on its object grow with the screen.
class CanvasScaler final : public Component {
public:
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
