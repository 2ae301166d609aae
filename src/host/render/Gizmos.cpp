/*
 * Turns gizmo calls into debug lines and queued meshes by way of a shared pen, which holds the
 * target list, the colour and the matrix. `Gather` points the pen at a list while the components
 * draw and takes it away afterwards; without a list the drawing calls return at once. Lines go
 * straight into the list, but solids go through the queue of `Graphics`, so that queue must be
 * read after `Gather`.
 */
#include "host/render/Gizmos.h"

#include "host/content/Fields.h"
#include "host/core/RunLocal.h"
#include "host/render/DrawList.h"
#include "host/render/Graphics.h"
#include "host/scene/Scene.h"

namespace Host {
namespace {

constexpr int CircleSegments = 24;

struct Pen {
    /// Null outside `Gather`.
    DrawList* list = nullptr;
    Color color = Colors::White;
    Mat4 matrix;
};

// The radius is 1 so that `DrawSphere` can use the wanted radius as the scale.
struct UnitSphere {
    std::shared_ptr<const Mesh> mesh = FieldReader::Value<std::shared_ptr<const Mesh>>(
        *ContentValue::Parse(R"({"parts": [{"shape": "Sphere", "radius": 1, "detail": 5}]})", "gizmo"));
};

void DrawSolid(const std::shared_ptr<const Mesh>& mesh, const Mat4& pose) {
    if (const Pen& pen = RunLocal<Pen>(); pen.list)
        Graphics::DrawMeshNow(mesh, pen.matrix * pose, {.color = pen.color, .glow = 0.5f});
}

} // namespace

void Gizmos::SetColor(Color color) {
    RunLocal<Pen>().color = color;
}

void Gizmos::SetMatrix(const Mat4& matrix) {
    RunLocal<Pen>().matrix = matrix;
}

void Gizmos::DrawLine(Vec3 from, Vec3 to) {
    if (const Pen& pen = RunLocal<Pen>(); pen.list)
        pen.list->debugLines.push_back({MultiplyPoint(pen.matrix, from), MultiplyPoint(pen.matrix, to), pen.color});
}

void Gizmos::DrawWireCube(Vec3 center, Vec3 size) {
    // Each bit picks the low or the high side of one axis: 5, binary 101, is the corner at +x, -y,
    // +z.
    const auto corner = [&](int bits) { return center + size * (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f); };
    // An edge joins two corners that differ in one bit. Starting only where that bit is clear
    // gives each of the 12 edges once.
    for (int bits = 0; bits < 8; ++bits)
        for (const int axis : {1, 2, 4})
            if ((bits & axis) == 0)
                DrawLine(corner(bits), corner(bits | axis));
}

void Gizmos::DrawWireSphere(Vec3 center, float radius) {
    // The circle lies in the plane of `axis` and the one after it: xy, yz, then zx. A segment is
    // 15 degrees, and segment 24 ends where segment 0 began.
    const auto point = [&](int axis, int segment) {
        const float angle = 2 * Pi * segment / CircleSegments;
        Vec3 offset;
        offset[axis] = std::cos(angle);
        offset[(axis + 1) % 3] = std::sin(angle);
        return center + offset * radius;
    };
    for (int axis = 0; axis < 3; ++axis)
        for (int segment = 0; segment < CircleSegments; ++segment)
            DrawLine(point(axis, segment), point(axis, segment + 1));
}

void Gizmos::DrawSphere(Vec3 center, float radius) {
    DrawSolid(RunLocal<UnitSphere>().mesh, Trs(center, NoRotation, Vec3(radius)));
}

void Gizmos::DrawMesh(const std::shared_ptr<const Mesh>& mesh) {
    DrawSolid(mesh, Mat4(1));
}

void Gizmos::Gather(DrawList& list) {
    Pen& pen = RunLocal<Pen>();
    Scene::Current().ForEachComponent<Component>([&](Component& component) {
        pen = {&list, Colors::White, Mat4(1)};
        component.Guarded([&] { component.OnDrawGizmos(); });
    });
    // The list belongs to the caller, so the pen must not keep pointing at it.
    pen.list = nullptr;
}

} // namespace Host
