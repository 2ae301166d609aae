#pragma once

#include "host/math/Geometry.h"
#include "host/math/Matrix.h"

namespace Host {

class Camera;
struct Atmosphere;

/// A box of space as the camera or the sun sees it.
struct View {
    /// Texels along each side of the sun's view.
    static constexpr int ShadowMapSize = 1024;
    /// What lies farther than this toward the sun from all that is seen may lose its shadow.
    static constexpr float LongestShadow = 3;

    Mat4 worldToClip;
    Frustum frustum;

    static View Of(const Mat4& worldToClip);
    /// Holds all that can throw a shadow into the camera's shadow range.
    static View OfSun(const Camera& camera, const Atmosphere& atmosphere);
};

} // namespace Host
