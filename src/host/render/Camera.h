#pragma once

#include "host/math/Geometry.h"
#include "host/math/Matrix.h"
#include "host/scene/Component.h"

namespace Host {

/// A perspective camera that looks along its transform's +z and fills the screen.
/// A viewport point runs from (0, 0) at the bottom left to (1, 1); its z is the distance along the view.
class Camera final : public Component {
public:
    /// Degrees from bottom to top. A screen narrower than 9:16 keeps the width of that one, and sees more height.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    /// Shows gizmos and debug lines unasked, for a scene whose point they are.
    bool showsGizmos = false;

    /// The camera that the scene is drawn through: the first that is enabled. False when there is none.
    static Ref<Camera> Main();

    /// Starts on the near plane. `pixel` counts from the bottom left of the screen.
    Ray ScreenPointToRay(Vec2 pixel) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    /// In pixels from the bottom left; z is the distance along the view.
    Vec3 WorldToScreenPoint(Vec3 world) const;

    Mat4 WorldToClip() const;
    Frustum FrustumPlanes() const;

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the view's width and height, one unit ahead.
    Vec2 HalfView() const;
};

} // namespace Host
