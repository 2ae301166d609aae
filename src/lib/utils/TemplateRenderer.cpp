/*
 * Flattens a template's hierarchy into one entry per sub-mesh, then draws those entries at
 * whatever pose is asked for. `BuildCache` does the gathering, and the draw methods walk its list.
 * The cache is keyed by the template's instance id alone, so a child moved or a skinned mesh posed
 * anew after the gathering does not show until another template is set.
 */
#include "lib/utils/TemplateRenderer.h"

#include "host/render/Gizmos.h"
#include "host/render/Graphics.h"
#include "host/render/SkinnedMeshRenderer.h"

using namespace Host;

namespace KorvanLib::Utils {
namespace {

constexpr float GizmoScale = 0.9f;

} // namespace

void TemplateRenderer::UpdateTemplate(Ref<SceneObject> original) {
    objectTemplate = original;
    // `templateId` starts empty, and an empty optional differs from every id, so the first call
    // gathers.
    if (objectTemplate->InstanceId() != templateId)
        BuildCache();
}

void TemplateRenderer::DrawMesh(Vec3 pos, Quat rot, Vec3 scale, int layer) const {
    const Mat4 pose = Trs(pos, rot, scale);
    // Read from right to left: the entry's matrix takes the mesh to the root's space, and the pose
    // takes that to the world.
    for (const Entry& entry : entries)
        Graphics::DrawMesh(entry.mesh, pose * entry.matrix, entry.material, layer, entry.subMeshIdx);
}

void TemplateRenderer::DrawMeshNow(Vec3 pos, Quat rot, Vec3 scale) const {
    const Mat4 pose = Trs(pos, rot, scale);
    for (const Entry& entry : entries)
        Graphics::DrawMeshNow(entry.mesh, pose * entry.matrix, *entry.material);
}

void TemplateRenderer::DrawMeshNow(Vec3 pos, Quat rot, Vec3 scale, Material& material) const {
    const Mat4 pose = Trs(pos, rot, scale);
    for (const Entry& entry : entries) {
        // This writes to the caller's material, which keeps the last entry's colour afterwards.
        material.color = entry.material->color;
        Graphics::DrawMeshNow(entry.mesh, pose * entry.matrix, material);
    }
}

void TemplateRenderer::DrawGizmos(Vec3 pos, Quat rot, Vec3 scale, Color color) {
    // Picks up a template that was assigned directly to the field.
    UpdateTemplate(objectTemplate);
    Gizmos::SetColor(color);
    const Mat4 pose = Trs(pos, rot, scale * GizmoScale);
    for (const Entry& entry : entries) {
        Gizmos::SetMatrix(pose * entry.matrix);
        Gizmos::DrawMesh(entry.mesh);
    }
}

void TemplateRenderer::BuildCache() {
    entries.clear();
    templateId = objectTemplate->InstanceId();
    const Transform& root = objectTemplate->GetTransform();
    // The root's scale is left out of the inverse and so stays in the entries. For a parentless
    // root at (5, 0, 0) with scale 2, its own mesh gets a matrix with no offset and a scale of 2.
    const Mat4 toRoot = Inverse(Trs(root.LocalPosition(), root.LocalRotation()));

    objectTemplate->ForEachComponentInChildren<MeshFilter>([&](const MeshFilter& filter) {
        if (const Ref<MeshRenderer> renderer = filter.GetSceneObject().GetComponent<MeshRenderer>())
            AddEntries(filter.mesh, toRoot * filter.GetTransform().LocalToWorld(), *renderer);
    });
    objectTemplate->ForEachComponentInChildren<SkinnedMeshRenderer>([&](const SkinnedMeshRenderer& renderer) {
        // A baked mesh already has the world's scale.
        const Transform& transform = renderer.GetTransform();
        AddEntries(renderer.BakeMesh(), toRoot * Trs(transform.Position(), transform.Rotation()), renderer);
    });
}

void TemplateRenderer::AddEntries(const std::shared_ptr<const Mesh>& mesh, const Mat4& matrix,
                                  const SurfaceRenderer& renderer) {
    // The null test is part of the condition, so a filter without a mesh adds nothing.
    for (int subMesh = 0; mesh && subMesh < mesh->SubMeshCount(); ++subMesh)
        entries.push_back({mesh, matrix, renderer.MaterialFor(subMesh), subMesh});
}

} // namespace KorvanLib::Utils
