#pragma once

#include "host/core/Errors.h"
#include "host/math/Geometry.h"
#include "host/scene/Transform.h"

#include <limits>
#include <span>

namespace KorvanLib::Math::Vec3Math {

/// The first of the components nearest to `pos`; false for an empty list. `list` holds references or pointers, and
/// one that is not to a `T` raises an `InvalidCastError`.
template <class T, class List>
Host::Ref<T> FindClosest(Host::Vec3 pos, const List& list) {
    Host::Ref<T> closest;
    float best = std::numeric_limits<float>::max();
    for (const Host::Ref<Host::Object> element : list) {
        T* component = dynamic_cast<T*>(&*element);
        if (!component)
            throw Host::InvalidCastError("FindClosest was given an element of another type");
        const float distance = Host::SqrLength(component->GetTransform().Position() - pos);
        if (distance < best) {
            best = distance;
            closest = component;
        }
    }
    return closest;
}

/// Where the ray's line meets the plane of that coordinate, which may be behind the origin. Not finite for a ray
/// parallel to the plane.
Host::Vec3 RayToPointAtX(const Host::Ray& ray, float x);
Host::Vec3 RayToPointAtY(const Host::Ray& ray, float y);
Host::Vec3 RayToPointAtZ(const Host::Ray& ray, float z);

/// The cone's tip lies `visionStartWidth` behind `pos`, so that it is already open there. Nothing behind `pos` is seen.
bool IsInsideFieldOfVision(Host::Vec3 pos, Host::Vec3 forwardNormalized, Host::Vec3 targetPos, float visionHalfAngleDeg,
                           float visionStartWidth);

/// A point of the cubic curve. Note that the end comes before its handle.
Host::Vec3 CalculateBezier(Host::Vec3 startPos, Host::Vec3 startPosHandle, Host::Vec3 endPos, Host::Vec3 endPosHandle,
                           float t);

/// The line's two points must differ.
Host::Vec3 GetClosestPointOnLine(Host::Vec3 point, Host::Vec3 lineP1, Host::Vec3 lineP2);
Host::Vec3 GetClosestPointOnLineSegment(Host::Vec3 point, Host::Vec3 lineP1, Host::Vec3 lineP2);
/// `closestPointIdx` is the first of the nearest segments. Fewer than two points give the zero vector and -1.
Host::Vec3 GetClosestPointOnPath(Host::Vec3 point, std::span<const Host::Vec3> path, int& closestPointIdx);

/// Not normalized; zero only for the zero vector.
Host::Vec3 GetOrthogonal(Host::Vec3 vec);

} // namespace KorvanLib::Math::Vec3Math
