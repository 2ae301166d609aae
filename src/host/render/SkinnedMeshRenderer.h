#pragma once

#include "host/render/MeshRenderer.h"

namespace Host {

/// Draws a mesh wherever its bones are; the renderer's own pose plays no part.
class SkinnedMeshRenderer final : public SurfaceRenderer {
public:
    std::shared_ptr<const Mesh> mesh;
    /// The mesh's bones are found by name, at or below this; when it is unset, at or below the renderer. That happens
    /// as the content is read, so a bone may move to another parent later. Once one is gone, nothing is drawn.
    Ref<Transform> skeleton;

    /// A mesh without bones in the present pose: relative to the renderer's position and rotation, at the world's
    /// scale. It works on a template too. Null when there is no mesh or a bone is gone.
    std::shared_ptr<const Mesh> BakeMesh() const;

    void AddTo(DrawList& list) override;
    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;

private:
    bool HasBones() const;
    Mat4 RestToWorld(std::size_t bone) const;

    /// In the order of the mesh's.
    std::vector<Ref<Transform>> bones;
};

} // namespace Host
