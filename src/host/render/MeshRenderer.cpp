/*
 * Drawables keep themselves on an active list between being enabled and disabled, and a `DrawList`
 * is filled through their `AddTo`. A `MeshRenderer` takes its mesh from the filter beside it, and
 * `AddSubMeshes` pairs each sub-mesh with a material and the surface's flags. It relies on
 * `OnValidate` having refused null materials, since it dereferences what `MaterialFor` returns.
 */
#include "host/render/MeshRenderer.h"

#include "host/content/Fields.h"
#include "host/render/DrawList.h"
#include "host/scene/ActiveList.h"
#include "host/scene/SceneObject.h"

namespace Host {

void Drawable::OnEnable() {
    ActiveList<Drawable>::Add(*this);
}

void Drawable::OnDisable() {
    ActiveList<Drawable>::Remove(*this);
}

std::shared_ptr<const Material> SurfaceRenderer::MaterialFor(int subMesh) const {
    static const auto plain = std::make_shared<const Material>();
    // With two materials, sub-meshes 0, 1 and 2 take the materials 0, 1 and 1. The empty case must
    // come first, or `size() - 1` would wrap round.
    return materials.empty() ? plain : materials[std::min<std::size_t>(subMesh, materials.size() - 1)];
}

void SurfaceRenderer::Fields(FieldVisitor& visit) {
    visit("materials", materials);
    visit("castsShadows", castsShadows);
    visit("coversLines", coversLines);
    visit("underLines", underLines);
}

void SurfaceRenderer::OnValidate() {
    if (std::ranges::count(materials, nullptr) > 0)
        throw std::invalid_argument("a material must not be null");
    if (coversLines && underLines)
        throw std::invalid_argument("a surface cannot both cover lines and lie under them");
    if ((coversLines || underLines) &&
        std::ranges::any_of(materials, [](const auto& material) { return material->color.color.a < 1; }))
        throw std::invalid_argument("only an opaque surface can cover lines or lie under them");
}

bool SurfaceRenderer::AddSubMeshes(DrawList& list, const std::shared_ptr<const Mesh>& mesh, const Bounds& bounds,
                                   int firstBone) const {
    // `Add` may leave an entry out, so the result comes from the growth of the list rather than
    // from the number of sub-meshes.
    const std::size_t before = list.meshes.size();
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh)
        list.Add({mesh, subMesh, GetTransform().LocalToWorld(), *MaterialFor(subMesh), GetSceneObject().Layer(),
                  firstBone, castsShadows, coversLines, underLines},
                 bounds);
    return list.meshes.size() > before;
}

void MeshFilter::Fields(FieldVisitor& visit) {
    visit("mesh", mesh);
}

void MeshRenderer::AddTo(DrawList& list) {
    if (const Ref<MeshFilter> filter = GetSceneObject().GetComponent<MeshFilter>(); filter && filter->mesh)
        AddSubMeshes(list, filter->mesh, filter->mesh->BoundsAt(GetTransform().LocalToWorld()));
}

} // namespace Host
