#pragma once

#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/scene/Component.h"

namespace Host {

struct DrawList;

/// A component that shows something while it is active and enabled.
class Drawable : public Component {
public:
    virtual void AddTo(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// What the renderers of meshes share.
class SurfaceRenderer : public Drawable {
public:
    /// One for each sub-mesh.
    std::vector<std::shared_ptr<const Material>> materials;
    bool castsShadows = true;
    /// Lines and particles pass behind it wherever both are seen, also where they are nearer the camera: so that a
    /// web never seems to cross a blade unharmed. Its materials must be opaque.
    bool coversLines = false;
    /// Lines and particles pass in front of it wherever both are seen, also where they are farther from the camera: so
    /// that a web that crosses a girder is seen to pass before it rather than through it. Its materials must be opaque.
    bool underLines = false;

    /// Sub-meshes past the last material take that one. Without any they take a plain white one.
    std::shared_ptr<const Material> MaterialFor(int subMesh) const;

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;

protected:
    /// Returns whether any was listed.
    bool AddSubMeshes(DrawList& list, const std::shared_ptr<const Mesh>& mesh, const Bounds& bounds,
                      int firstBone = -1) const;
};

/// Names the mesh that the `MeshRenderer` beside it draws.
class MeshFilter final : public Component {
public:
    std::shared_ptr<const Mesh> mesh;

    void Fields(FieldVisitor& visit) override;
};

/// Draws the mesh of its object's `MeshFilter`, if there is one.
class MeshRenderer final : public SurfaceRenderer {
public:
    void AddTo(DrawList& list) override;
};

} // namespace Host
