#pragma once

#include "host/math/Vector.h"
#include "host/render/Palette.h"
#include "host/scene/Component.h"

namespace Host {

/// The sun, the sky and the haze of a scene.
struct Atmosphere {
    Palette palette;
    /// The way that the light travels.
    Vec3 sunDirection{0.3f, -0.5f, 0.8f};
    /// The distances from the camera at which haze begins, and at which nothing else is left.
    Vec2 haze{100, 1000};
    /// The distances from the camera between which shadows fall. The nearer together, the sharper the shadows.
    Vec2 shadowRange{1, 40};
};

/// Gives the scene its atmosphere. The first that is enabled counts; a scene without one has the default.
class Lighting final : public Component {
public:
    static Atmosphere Current();

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Atmosphere atmosphere;
    std::shared_ptr<const Palette> palette;
};

} // namespace Host
