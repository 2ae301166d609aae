/*
 * Measures a path of straight segments and moves walkers along it. Segment i runs from point i to
 * point i + 1, so the last point starts no segment, and a walker that arrives there has distance 0
 * and is built apart. Both walks carry the distance left over from segment to segment, then work
 * out the position once, at the end.
 */
#include "game/templates/path/PathMath.h"

#include "ecs/storage/Errors.h"
#include "lib/math/Vec3Math.h"

using namespace Host;

namespace KorvanGame::Templates::Path::PathMath {
namespace {

int LastIdx(Points path) {
    return static_cast<int>(path.size()) - 1;
}

Vec3 Point(Points path, int idx) {
    Korvan::Ecs::CheckIndex(idx, static_cast<int>(path.size()));
    return path[idx];
}

Vec3 Segment(Points path, int idx) {
    return Point(path, idx + 1) - Point(path, idx);
}

PathWalker ArrivedWalker(Points path) {
    return {LastIdx(path), 0, Point(path, LastIdx(path))};
}

} // namespace

PathWalker GetStartWalker(Points path) {
    return {0, 0, Point(path, 0)};
}

PathWalker GetEndWalker(Points path) {
    const int segment = LastIdx(path) - 1;
    return {segment, Length(Segment(path, segment)), Point(path, segment + 1)};
}

bool Walk(Points path, PathWalker& pathWalker, float movement) {
    float distance = pathWalker.currentDistanceToIdx + movement;
    // A distance equal to the length carries over, so a walker on a joint belongs to the next
    // segment, and zero-length segments are passed. With segments of 3 and 4, moving 5 from
    // segment 0 at 1 gives 6, leaves 3 after the first, and ends on segment 1 at 3.
    for (int idx = pathWalker.currentIdx; idx < LastIdx(path); ++idx) {
        const float length = Length(Segment(path, idx));
        if (distance < length) {
            pathWalker = {idx, distance, GetPosition(path, idx, distance)};
            return false;
        }
        distance -= length;
    }
    pathWalker = ArrivedWalker(path);
    return true;
}

bool WalkBack(Points path, PathWalker& pathWalker, float movement) {
    int idx = pathWalker.currentIdx;
    float distance = pathWalker.currentDistanceToIdx - movement;
    while (distance < 0 && --idx >= 0)
        distance += Length(Segment(path, idx));

    // An arrived walker that moves back by 0 keeps the last index. GetPosition would read one
    // point too far for it, hence its own case.
    if (idx < 0)
        pathWalker = GetStartWalker(path);
    else if (idx == LastIdx(path))
        pathWalker = ArrivedWalker(path);
    else
        pathWalker = {idx, distance, GetPosition(path, idx, distance)};
    return idx >= 0;
}

Vec3 GetPosition(Points path, int currentIdx, float currentDistanceToIdx) {
    return Point(path, currentIdx) + Normalized(Segment(path, currentIdx)) * currentDistanceToIdx;
}

float GetLength(Points path) {
    float length = 0;
    for (int idx = 0; idx < LastIdx(path); ++idx)
        length += Length(Segment(path, idx));
    return length;
}

PathWalker GetClosestPointOnPath(Points path, Vec3 pos) {
    int idx;
    const Vec3 closest = KorvanLib::Math::Vec3Math::GetClosestPointOnPath(pos, path, idx);
    return {idx, Distance(closest, Point(path, idx)), closest};
}

} // namespace KorvanGame::Templates::Path::PathMath
