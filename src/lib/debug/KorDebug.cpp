/*
 * Breaks shapes into straight segments for `DebugDraw::Line`, and joins texts into single lines
 * for `Log::Info`. The two fans share `FanDirection`, and the circles on the world's planes, and
 * so the sphere, end in `DrawCircleOnPlane`. Nothing is kept between calls, so a shape without a
 * duration has to be drawn again each frame.
 */
#include "lib/debug/KorDebug.h"

#include "host/core/Log.h"
#include "host/math/Matrix.h"
#include "host/render/DebugDraw.h"
#include "lib/math/Vec3Math.h"

using namespace Host;

namespace KorvanLib::DebugUtils::KorDebug {
namespace {

/// The top face, then the bottom face in the same order.
constexpr std::array<Vec3, 8> CubeLocalPoints{{
    {0.5f, 0.5f, 0.5f},
    {-0.5f, 0.5f, 0.5f},
    {-0.5f, 0.5f, -0.5f},
    {0.5f, 0.5f, -0.5f},
    {0.5f, -0.5f, 0.5f},
    {-0.5f, -0.5f, 0.5f},
    {-0.5f, -0.5f, -0.5f},
    {0.5f, -0.5f, -0.5f},
}};

// Pairs of indices into `CubeLocalPoints`: the top face, the bottom face, then the uprights, which
// join k to k + 4 and so rely on both faces having the same order.
constexpr int CubeEdges[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

Vec3 FanDirection(Vec3 forward, float halfAngle, float angleOffset, int step, int nSteps) {
    // With a half angle of 45 and 10 steps, step 0 gives -45, step 5 gives 0 and step 10 gives 45,
    // each plus the offset. Without steps the division would end in NaN, hence the case of its
    // own.
    const float angle = nSteps == 0 ? angleOffset : angleOffset + 2 * halfAngle / nSteps * step - halfAngle;
    return Normalized(Euler({0, angle, 0}) * forward);
}

} // namespace

void DrawCross(Vec3 pos, float radius, Color color, float duration) {
    for (const Vec3& arm : {Axis::Left, Axis::Up, Axis::Forward})
        DebugDraw::Line(pos + radius * arm, pos - radius * arm, color, duration);
}

void DrawFieldOfView(Vec3 pos, Vec3 forwardNormalized, float visionHalfAngleDeg, float offset, float range, Color color,
                     float duration, int nSteps) {
    // With an offset of 1 and a range of 5, the middle ray starts at `pos` itself and ends 5 in
    // front of it; the others start on an arc round the apex.
    const Vec3 apex = pos - forwardNormalized * offset;
    for (int i = 0; i <= nSteps; ++i) {
        const Vec3 direction = FanDirection(forwardNormalized, visionHalfAngleDeg, 0, i, nSteps);
        DebugDraw::Line(apex + direction * offset, apex + direction * (offset + range), color, duration);
    }
}

void DrawArch(Vec3 pos, Vec3 forwardNormalized, float halfAngle, float angleOffset, float range, Color color,
              float duration, int nSteps) {
    for (int i = 0; i <= nSteps; ++i) {
        const Vec3 direction = FanDirection(forwardNormalized, halfAngle, angleOffset, i, nSteps);
        DebugDraw::Line(pos, pos + direction * range, color, duration);
    }
}

void DrawCube(Vec3 center, Vec3 size, Quat rot, Color color, float duration) {
    // The local points lie half a unit from the middle, so `size` is the full length of the edges:
    // 2 along x puts corners at -1 and 1 before the turn.
    const Mat4 matrix = Trs(center, rot, size);
    std::array corners = CubeLocalPoints;
    for (Vec3& corner : corners)
        corner = MultiplyPoint(matrix, corner);
    for (const auto& [from, to] : CubeEdges)
        DebugDraw::Line(corners[from], corners[to], color, duration);
}

void DrawCircleOnPlane(Vec3 center, Vec3 planeNormal, float radius, Color color, float duration, int nSteps) {
    // Made a unit vector so that `radius` alone sets the size of the circle.
    const Vec3 spoke = Normalized(Math::Vec3Math::GetOrthogonal(planeNormal));
    // With 30 steps each chord spans 12 degrees, and corner 30, at 360 degrees, closes the ring on
    // corner 0. The float 360 keeps the fraction for counts such as 7. With 0 steps the loop never
    // calls this, so nothing is divided by zero.
    const auto corner = [&](int k) { return center + AngleAxis(360.0f / nSteps * k, planeNormal) * spoke * radius; };
    for (int k = 0; k < nSteps; ++k)
        DebugDraw::Line(corner(k), corner(k + 1), color, duration);
}

void DrawCircleOnXY(Vec3 center, float radius, Color color, float duration, int nSteps) {
    DrawCircleOnPlane(center, Axis::Forward, radius, color, duration, nSteps);
}

void DrawCircleOnXZ(Vec3 center, float radius, Color color, float duration, int nSteps) {
    DrawCircleOnPlane(center, Axis::Up, radius, color, duration, nSteps);
}

void DrawCircleOnYZ(Vec3 center, float radius, Color color, float duration, int nSteps) {
    DrawCircleOnPlane(center, Axis::Right, radius, color, duration, nSteps);
}

void DrawSphere(Vec3 center, float radius, Color color, float duration, int nSteps) {
    DrawCircleOnXY(center, radius, color, duration, nSteps);
    DrawCircleOnXZ(center, radius, color, duration, nSteps);
    DrawCircleOnYZ(center, radius, color, duration, nSteps);
}

void LogPieces(std::initializer_list<std::optional<std::string>> pieces) {
    std::string line;
    // The size is tested first, since an empty list has no first piece to look at; it still logs
    // an empty line. "a", a missing piece and "b" give "a, , b".
    if (pieces.size() > 0 && pieces.begin()->has_value())
        for (const auto& piece : pieces)
            line.append(&piece == pieces.begin() ? "" : ", ").append(piece.value_or(""));
    Log::Info(line);
}

std::string LayerMaskToString(LayerMask layerMask) {
    std::string text;
    for (int layer = 0; layer < Layers::Count; ++layer)
        if (layerMask.Contains(layer))
            text.append(Layers::LayerToName(layer)).append(", ");
    return text;
}

void LogLayerMask(LayerMask layerMask) {
    Log::Info(LayerMaskToString(layerMask));
}

} // namespace KorvanLib::DebugUtils::KorDebug
