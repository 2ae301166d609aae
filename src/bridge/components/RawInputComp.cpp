/*
 * Casts a ray from the main camera through the stored pointer position and intersects it with an
 * axis-aligned plane; the camera is looked up anew on every call.
 */
#include "bridge/components/RawInputComp.h"

#include "host/render/Camera.h"
#include "lib/math/Vec3Math.h"

namespace Korvan::Components {

using namespace Host;
using namespace KorvanLib::Math;

Ray RawInputComp::InputRay() const {
    return Camera::Main()->ScreenPointToRay(Vec2(mouseScreenPos));
}

Vec3 RawInputComp::InputRayAtX(float x) const {
    return Vec3Math::RayToPointAtX(InputRay(), x);
}

Vec3 RawInputComp::InputRayAtY(float y) const {
    return Vec3Math::RayToPointAtY(InputRay(), y);
}

Vec3 RawInputComp::InputRayAtZ(float z) const {
    return Vec3Math::RayToPointAtZ(InputRay(), z);
}

} // namespace Korvan::Components
