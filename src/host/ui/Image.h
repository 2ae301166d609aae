#pragma once

#include "host/math/Color.h"
#include "host/scene/Component.h"
#include "host/ui/Sprite.h"

namespace Host {

/// Fills its object's rectangle with a sprite or, without one, with a rounded panel.
class Image final : public Component {
public:
    Color color = Colors::White;
    std::shared_ptr<const Sprite> sprite;
    /// Of a panel, in canvas units. Half its shorter side or more gives a pill or a disc.
    float cornerRadius = 0;
    /// How far a panel's edge is blurred to either side, in canvas units: for shadows and glows.
    float softness = 0;
    /// Whether the pointer stops at this rectangle, even when nothing of it can be seen.
    bool blocksPointer = true;

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;
};

} // namespace Host
