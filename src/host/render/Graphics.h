#pragma once

#include "host/render/Material.h"
#include "host/render/Mesh.h"

#include <memory>

namespace Host {

struct DrawList;

/// Draws meshes that no scene object carries, in this frame only. A null mesh draws nothing.
namespace Graphics {

/// Queues one sub-mesh, to be culled, lit and shadowed like the scene's own. A null material is plain white.
/// Raises `std::out_of_range` when the mesh has no such sub-mesh.
void DrawMesh(const std::shared_ptr<const Mesh>& mesh, const Mat4& matrix,
              const std::shared_ptr<const Material>& material, int layer = 0, int subMesh = 0);

/// Draws the whole mesh with the material as it is at this moment, and without a shadow.
void DrawMeshNow(const std::shared_ptr<const Mesh>& mesh, const Mat4& matrix, const Material& material);

/// For the engine, once a frame: gathers all that the camera sees into `list`, unless that is null, and drops what
/// was asked for this frame only.
void FinishFrame(DrawList* list);

} // namespace Graphics
} // namespace Host
