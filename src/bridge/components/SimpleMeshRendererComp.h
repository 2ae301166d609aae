#pragma once

#include "bridge/Namespace.h"
#include "host/math/Matrix.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"

#include <memory>

namespace Korvan::KorvanEcsEngineIntegration::inline Components {

/// A mesh that is drawn without a scene object.
struct SimpleMeshRendererComp {
    Host::Vec3 pos;
    Host::Vec3 scale;
    Host::Quat rot;
    /// Set this to have `matrix4X4` made anew from the three above.
    bool changed = false;
    int layer = 0;
    std::shared_ptr<const Host::Mesh> mesh;
    std::shared_ptr<const Host::Material> material;
    Host::Mat4 matrix4X4;
};

} // namespace Korvan::KorvanEcsEngineIntegration::inline Components
