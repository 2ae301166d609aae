/*
 * Converts between pixels, viewport points and world space, and builds the projection, all from
 * the same half extents of the view, so that a picked point matches the drawn one. Enabling a
 * camera puts it in a shared list, whose first entry is the main one. The transform's scale plays
 * no part.
 */
#include "host/render/Camera.h"

#include "host/content/Fields.h"
#include "host/input/Screen.h"
#include "host/render/View.h"
#include "host/scene/ActiveList.h"
#include "host/scene/Transform.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Host {

Ref<Camera> Camera::Main() {
    return ActiveList<Camera>::First();
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec2 viewport = pixel / Screen::Current().Size();
    const Vec3 ahead = GetTransform().Rotation() * Vec3((viewport * 2.0f - 1.0f) * HalfView(), 1);
    // Not yet normalized, `ahead` goes one unit along the view, so this product ends on the near
    // plane even in the corners.
    return {GetTransform().Position() + ahead * nearPlane, Normalized(ahead)};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local = Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfView(), 1) * viewport.z;
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
    // Avoids a division by zero on the camera's own plane. Behind it z is negative and x and y
    // come out mirrored, so the sign of z matters to callers.
    if (local.z == 0)
        return Vec3(0);
    return {Vec2(local) / (HalfView() * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(Screen::Current().Size(), 1);
}

Mat4 Camera::WorldToClip() const {
    const Vec2 half = HalfView() * nearPlane;
    const Quat toView = Inverse(GetTransform().Rotation());
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) *
           Trs(toView * -GetTransform().Position(), toView);
}

Frustum Camera::FrustumPlanes() const {
    return View::Of(WorldToClip()).frustum;
}

void Camera::Fields(FieldVisitor& visit) {
    visit("fieldOfView", fieldOfView);
    visit("nearPlane", nearPlane);
    visit("farPlane", farPlane);
    visit("showsGizmos", showsGizmos);
}

void Camera::OnValidate() {
    if (fieldOfView <= 0 || fieldOfView >= 180)
        throw std::invalid_argument("fieldOfView must lie between 0 and 180 degrees");
    if (nearPlane <= 0 || nearPlane >= farPlane)
        throw std::invalid_argument("nearPlane must lie between 0 and farPlane");
}

void Camera::OnEnable() {
    ActiveList<Camera>::Add(*this);
}

void Camera::OnDisable() {
    ActiveList<Camera>::Remove(*this);
}

Vec2 Camera::HalfView() const {
    constexpr float NarrowestAspect = 9.0f / 16;
    const float aspect = Screen::Current().Aspect();
    // At 60 degrees the tangent is 0.577. An aspect of 0.45 is raised to 0.5625, giving a half
    // width of 0.325 and a half height of 0.325 / 0.45 = 0.722; from 0.5625 up, the half height
    // stays 0.577.
    const float halfWidth = std::tan(fieldOfView * DegToRad / 2) * std::max(aspect, NarrowestAspect);
    return {halfWidth, halfWidth / aspect};
}

} // namespace Host
