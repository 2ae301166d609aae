/*
 * Builds and inverts transformation matrices with glm.
 */
#include "host/math/Matrix.h"

#include <glm/gtc/quaternion.hpp>

namespace Host {

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // These are columns: scaling each rotated axis as a whole makes the scale act before the
    // rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) {
    return glm::inverse(matrix);
}

} // namespace Host
