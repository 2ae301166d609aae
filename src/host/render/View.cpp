/*
 * Turns a world-to-clip matrix into a view with six frustum planes, and builds such a matrix for
 * the sun by fitting a box, in the sun's own axes, around the camera's shadow range.
 */
#include "host/render/View.h"

#include "host/render/Camera.h"
#include "host/render/Lighting.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <limits>

namespace Host {

View View::Of(const Mat4& worldToClip) {
    View view{worldToClip, {}};
    const Mat4 rows = glm::transpose(worldToClip);
    for (int side = 0; side < 6; ++side) {
        // A point is in view when each of x, y and z lies between -w and w. Side 0 gives w + x >=
        // 0, and side 3 gives w - y >= 0.
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 == 0 ? 1.0f : -1.0f);
        const float length = Length(Vec3(plane));
        view.frustum.planes[side] = {Vec3(plane) / length, plane.w / length};
    }
    return view;
}

View View::OfSun(const Camera& camera, const Atmosphere& atmosphere) {
    const Quat toSun = Inverse(LookRotation(atmosphere.sunDirection));
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 viewport(corner & 1, corner >> 1 & 1, atmosphere.shadowRange[corner >> 2]);
        const Vec3 point = toSun * camera.ViewportToWorldPoint(viewport);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // The view keeps its size and moves by whole texels, or the edges of shadows would crawl as the camera moves.
    const Vec2 size = glm::ceil(Vec2(max - min)) + 1.0f;
    // The spare unit covers the rounding down of the low corner. An extent of 20.3 gives a size of
    // 22, and the corner moves by less than 22 / 1024.
    const Vec2 texel = size / static_cast<float>(ShadowMapSize);
    const Vec2 low = glm::floor(Vec2(min) / texel) * texel;
    // In these axes z grows away from the sun, so the near side is moved back to take in casters
    // outside the camera's range.
    const Mat4 projection = glm::orthoLH_NO(low.x, low.x + size.x, low.y, low.y + size.y, min.z - LongestShadow, max.z);
    return Of(projection * Trs(Vec3(0), toSun));
}

} // namespace Host
