#pragma once

#include "game/web/Aim.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "lib/math/Vec3Math.h"

#include <vector>

/// Where the vertices of all that `object` and its active descendants draw are, in the world. A part that is scaled
/// to nothing draws nothing.
inline std::vector<Host::Vec3> DrawnPoints(const Host::SceneObject& object) {
    using namespace Host;
    std::vector<Vec3> points;
    const auto add = [&](const Mesh& mesh, const Mat4& toWorld) {
        for (const Mesh::Vertex& vertex : mesh.vertices)
            points.push_back(MultiplyPoint(toWorld, vertex.position));
    };
    object.ForEachComponentInChildren<MeshRenderer>([&](const MeshRenderer& renderer) {
        const Ref<MeshFilter> filter = renderer.GetSceneObject().GetComponent<MeshFilter>();
        const Vec3 scale = renderer.GetTransform().LossyScale();
        if (renderer.Enabled() && filter && filter->mesh && scale.x * scale.y * scale.z != 0)
            add(*filter->mesh, renderer.GetTransform().LocalToWorld());
    });
    object.ForEachComponentInChildren<SkinnedMeshRenderer>([&](const SkinnedMeshRenderer& renderer) {
        if (const auto mesh = renderer.Enabled() ? renderer.BakeMesh() : nullptr)
            add(*mesh, Trs(renderer.GetTransform().Position(), renderer.GetTransform().Rotation()));
    });
    return points;
}

/// What a tap at that pixel would shoot, with the player where he is; not alive when it would shoot nothing.
inline KorvanGame::Entity TargetOfTap(Host::Vec2 pixel, Host::Vec3 player) {
    const Host::Ray ray = Host::Camera::Main()->ScreenPointToRay(pixel);
    return KorvanGame::FindTarget(KorvanLib::Math::Vec3Math::RayToPointAtZ(ray, 0), player);
}
