#pragma once

#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"

#include <optional>

namespace KorvanLib::Utils {

/// Draws a template's meshes at any pose without instantiating it, for previews and placement ghosts. The pose takes
/// the place of the root's position and rotation; the root's scale stays. Skinned meshes are drawn as they are posed.
class TemplateRenderer {
public:
    explicit TemplateRenderer(Host::Ref<Host::SceneObject> original) { UpdateTemplate(original); }

    /// Gathers the meshes anew, unless they are already that template's.
    void UpdateTemplate(Host::Ref<Host::SceneObject> original);

    /// Queues the meshes for this frame.
    void DrawMesh(Host::Vec3 pos, Host::Quat rot, Host::Vec3 scale, int layer = 0) const;
    /// Draws the whole mesh once for each of its sub-meshes, with that one's material.
    void DrawMeshNow(Host::Vec3 pos, Host::Quat rot, Host::Vec3 scale) const;
    /// The same with `material`, which is given the colour of each in turn.
    void DrawMeshNow(Host::Vec3 pos, Host::Quat rot, Host::Vec3 scale, Host::Material& material) const;
    /// A little smaller than life, so that an instance in the same place hides it. Leaves the gizmo matrix changed.
    void DrawGizmos(Host::Vec3 pos, Host::Quat rot, Host::Vec3 scale, Host::Color color);

    /// Only `DrawGizmos` notices when this is set directly.
    Host::Ref<Host::SceneObject> objectTemplate;

private:
    struct Entry {
        std::shared_ptr<const Host::Mesh> mesh;
        /// Relative to the template's root.
        Host::Mat4 matrix;
        std::shared_ptr<const Host::Material> material;
        int subMeshIdx;
    };

    void BuildCache();
    void AddEntries(const std::shared_ptr<const Host::Mesh>& mesh, const Host::Mat4& matrix,
                    const Host::SurfaceRenderer& renderer);

    std::vector<Entry> entries;
    std::optional<int> templateId;
};

} // namespace KorvanLib::Utils
