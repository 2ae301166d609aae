/*
 * Collects a frame in plain vectors and leaves out what neither the camera nor the sun's shadow
 * pass needs. `Begin` has to come first, since it sets the atmosphere and the two frustums that
 * `Add` tests against. The counts are worked out from the finished lists and from the two pass
 * flags of each draw.
 */
#include "host/render/DrawList.h"

#include "host/input/Screen.h"
#include "host/render/Camera.h"
#include "host/scene/Transform.h"

#include <algorithm>

namespace Host {
namespace {

// The flags add up to 0, 1 or 2: one pass for the camera and one for the shadow. `Add` drops a
// draw that gets 0.
int PassCount(const MeshDraw& draw) {
    return draw.inView + draw.castsShadow;
}

} // namespace

void DrawList::Begin(const Camera* camera) {
    meshes.clear();
    bones.clear();
    flatTriangles.clear();
    debugLines.clear();
    // Room for a busy frame from the start, so that the first confetti allocates nothing.
    meshes.reserve(128);
    bones.reserve(8 * Mesh::MaxBones);
    flatTriangles.reserve(8192);

    screenSize = Screen::Current().Size();
    atmosphere = Lighting::Current();
    hasCamera = camera != nullptr;
    if (!camera)
        return;
    eye = camera->GetTransform().Position();
    eyeRotation = camera->GetTransform().Rotation();
    cameraView = View::Of(camera->WorldToClip());
    sunView = View::OfSun(*camera, atmosphere);
}

void DrawList::Add(MeshDraw draw, const Bounds& bounds) {
    // Such as a part scaled to nothing, to be shown later.
    if (bounds.extents == Vec3(0))
        return;
    draw.inView = cameraView.frustum.Touches(bounds);
    Bounds shadow = bounds;
    // Stretches the box along the light, so that an object out of view is still listed when its
    // shadow may fall into view.
    shadow.Encapsulate({bounds.center + Normalized(atmosphere.sunDirection) * View::LongestShadow, bounds.extents});
    draw.castsShadow =
        draw.castsShadow && draw.IsOpaque() && cameraView.frustum.Touches(shadow) && sunView.frustum.Touches(bounds);
    if (PassCount(draw) > 0)
        meshes.push_back(std::move(draw));
}

void DrawList::AddFan(std::span<const Vec3> corners, Color color) {
    // Corners 0 to 3 give the triangles 0-1-2 and 0-2-3; fewer than three corners give none.
    for (std::size_t i = 2; i < corners.size(); ++i)
        for (const Vec3& corner : {corners[0], corners[i - 1], corners[i]})
            flatTriangles.push_back({corner, color});
}

bool DrawList::HasUnderLines() const {
    return std::ranges::any_of(meshes, [](const MeshDraw& draw) { return draw.inView && draw.underLines; });
}

int DrawList::DrawCallCount() const {
    const int sky = 1;
    const int flatPasses = flatTriangles.empty() ? 0 : 1 + HasUnderLines();
    int count = sky + flatPasses + !debugLines.empty() + ui.DrawCallCount();
    for (const MeshDraw& draw : meshes)
        count += PassCount(draw);
    return count;
}

int DrawList::TriangleCount() const {
    const int sky = 1;
    const int flatPasses = 1 + HasUnderLines();
    // Multiplied before it is divided: 6 flat vertices in two passes give 2 * 6 / 3 = 4 triangles.
    int count = sky + flatPasses * static_cast<int>(flatTriangles.size()) / 3 + ui.TriangleCount();
    for (const MeshDraw& draw : meshes)
        count += PassCount(draw) * draw.mesh->subMeshes[draw.subMesh].count / 3;
    return count;
}

} // namespace Host
