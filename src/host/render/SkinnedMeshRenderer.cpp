/*
 * Poses a mesh by its bones, either for drawing or baked into a new mesh. `OnValidate` looks the
 * bones up by name and stores them in the mesh's order, so one index serves both lists. `AddTo`
 * and `BakeMesh` first ask `HasBones`, which must hold before `RestToWorld` may index or
 * dereference them.
 */
#include "host/render/SkinnedMeshRenderer.h"

#include "host/content/Fields.h"
#include "host/render/DrawList.h"
#include "host/scene/SceneObject.h"

namespace Host {

std::shared_ptr<const Mesh> SkinnedMeshRenderer::BakeMesh() const {
    if (!HasBones())
        return nullptr;
    // Scale is left out, so the baked vertices keep their size in the world.
    const Mat4 worldToRenderer = Inverse(Trs(GetTransform().Position(), GetTransform().Rotation()));
    std::vector<Mat4> matrices;
    for (std::size_t bone = 0; bone < bones.size(); ++bone)
        matrices.push_back(worldToRenderer * RestToWorld(bone));
    // A mesh without bones is moved by the renderer's own matrix, as entry 0.
    if (matrices.empty())
        matrices.push_back(worldToRenderer * GetTransform().LocalToWorld());

    auto baked = std::make_shared<Mesh>(*mesh);
    baked->bones.clear();
    for (Mesh::Vertex& vertex : baked->vertices) {
        // A `nextWeight` of 51 takes 0.2 of the next bone's matrix and 0.8 of the first's.
        const Mat4 matrix = LerpUnclamped(matrices[vertex.bone], matrices[vertex.nextBone], vertex.nextWeight / 255.0f);
        vertex = {MultiplyPoint(matrix, vertex.position), Normalized(MultiplyVector(matrix, vertex.normal)),
                  vertex.color, vertex.slot};
    }
    // The copied bounds still belong to the rest pose.
    baked->RecalculateBounds();
    return baked;
}

void SkinnedMeshRenderer::AddTo(DrawList& list) {
    if (!HasBones())
        return;
    if (bones.empty()) {
        AddSubMeshes(list, mesh, mesh->BoundsAt(GetTransform().LocalToWorld()));
        return;
    }
    const std::size_t firstBone = list.bones.size();
    Bounds bounds{bones.front()->Position(), Vec3(0)};
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        list.bones.push_back(RestToWorld(bone));
        const Vec3 scale = glm::abs(bones[bone]->LossyScale());
        // The largest axis covers uneven scaling: a reach of 0.5 at scale (1, 2, 1) becomes 1.
        const float reach = mesh->bones[bone].reach * std::max({scale.x, scale.y, scale.z});
        bounds.Encapsulate({bones[bone]->Position(), Vec3(reach)});
    }
    // Takes the matrices back when no sub-mesh was listed, as nothing refers to them.
    if (!AddSubMeshes(list, mesh, bounds, static_cast<int>(firstBone)))
        list.bones.resize(firstBone);
}

void SkinnedMeshRenderer::Fields(FieldVisitor& visit) {
    SurfaceRenderer::Fields(visit);
    visit("mesh", mesh);
    visit("skeleton", skeleton);
    // Not for content to set: it is listed so that a copy gets the copies of the bones.
    visit("bones", bones);
}

void SkinnedMeshRenderer::OnValidate() {
    SurfaceRenderer::OnValidate();
    // Validation may run again, and appending would break the match with the mesh's bones.
    bones.clear();
    if (!mesh)
        return;
    SceneObject& top = skeleton ? skeleton->GetSceneObject() : GetSceneObject();
    for (const Mesh::Bone& bone : mesh->bones) {
        Ref<Transform> found;
        top.ForEachObject([&](SceneObject& object) {
            if (!found && object.Name() == bone.name)
                found = object.GetTransform();
        });
        if (!found)
            throw std::invalid_argument("\"" + top.Name() + "\" has no bone \"" + bone.name + "\"");
        bones.push_back(found);
    }
}

bool SkinnedMeshRenderer::HasBones() const {
    // The sizes are compared too, since `mesh` is public and may be replaced after the lookup.
    return mesh && bones.size() == mesh->bones.size() && std::ranges::count(bones, Ref<Transform>()) == 0;
}

Mat4 SkinnedMeshRenderer::RestToWorld(std::size_t bone) const {
    return bones[bone]->LocalToWorld() * mesh->bones[bone].meshToBone;
}

} // namespace Host
