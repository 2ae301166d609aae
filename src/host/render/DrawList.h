#pragma once

#include "host/render/DebugDraw.h"
#include "host/render/Lighting.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/View.h"
#include "host/ui/UiList.h"

#include <span>

namespace Host {

class Camera;

/// One sub-mesh in one place.
struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    int subMesh = 0;
    Mat4 matrix;
    Material material;
    /// Only for whoever reads the list: the camera sees every layer.
    int layer = 0;
    /// For a skinned mesh, where its matrices start in `DrawList::bones`; they take the place of `matrix`.
    int firstBone = -1;
    bool castsShadow = true;
    /// Drawn after the flat triangles, which then pass behind it whatever their depth. Always opaque.
    bool coversLines = false;
    /// Marks its pixels, where the flat triangles are then drawn again whatever their depth. Always opaque.
    bool underLines = false;
    /// False for what is listed for its shadow alone.
    bool inView = true;

    bool IsOpaque() const { return material.color.color.a >= 1; }
};

/// A corner of an unlit triangle, or an end of a line.
struct FlatVertex {
    Vec3 position;
    Color color;
};

/// All that one frame shows, as plain data. Keep one and hand it to every `Engine::Step`: it reuses its memory.
struct DrawList {
    /// Set by the list's owner: whether gizmos and debug lines are gathered too. The camera may also ask for them.
    bool showGizmos = false;

    /// In pixels.
    Vec2 screenSize;
    Atmosphere atmosphere;
    /// Without a camera only the sky and the UI are drawn.
    bool hasCamera = false;
    Vec3 eye;
    Quat eyeRotation;
    View cameraView;
    View sunView;

    std::vector<MeshDraw> meshes;
    /// From a mesh's space at rest to the world, bone by bone.
    std::vector<Mat4> bones;
    /// Line renderers and particles, three to a triangle.
    std::vector<FlatVertex> flatTriangles;
    /// Drawn over the scene.
    std::vector<DebugLine> debugLines;
    UiList ui;

    /// Empties the list for a frame seen through `camera`, which may be null.
    void Begin(const Camera* camera);
    /// Lists a draw unless neither it nor its shadow can be seen, or it has no size. `bounds` holds it in the world.
    void Add(MeshDraw draw, const Bounds& bounds);
    /// `corners` go round a flat shape whose every corner can be seen from the first.
    void AddFan(std::span<const Vec3> corners, Color color);

    /// Whether a draw in view lies under the flat triangles, which are then drawn twice.
    bool HasUnderLines() const;
    /// What drawing the list takes, in all passes.
    int DrawCallCount() const;
    int TriangleCount() const;
};

} // namespace Host
