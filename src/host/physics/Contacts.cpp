#include "host/physics/Contacts.h"

#include "host/physics/BulletMath.h"

namespace Host {
namespace {

/// Solids this near count as touching, so that a body at rest does not come and go.
constexpr float TouchDistance = 0.02f;

bool MeetOnTheWay(const ColliderSet::Pair& pair) {
    const Vec3 motion = pair.seeker.motion - pair.other.motion;
    return Sweep(pair.seeker.shape, Normalized(motion), Length(motion), pair.other.shape).has_value();
}

} // namespace

std::optional<Contact> Contact::Find(const ColliderSet::Pair& pair) {
    const Separation nearest = Separate(pair.seeker.shape, pair.other.shape);
    if (nearest.distance > ColliderSet::ContactReach && !MeetOnTheWay(pair))
        return std::nullopt;
    Contact contact;
    contact.touch = {pair.seeker.collider, pair.other.collider, false, nearest.point, nearest.normal};
    contact.seeker = pair.seeker.body;
    contact.friction = std::min(pair.seeker.collider->Friction(), pair.other.collider->Friction());
    contact.distance = nearest.distance;
    contact.manifold.setContactProcessingThreshold(BT_LARGE_FLOAT);
    contact.AddCorners(pair.seeker.shape, pair.other.shape, nearest, true);
    contact.AddCorners(pair.other.shape, pair.seeker.shape, nearest, false);
    if (contact.manifold.getNumContacts() < MANIFOLD_CACHE_SIZE)
        contact.AddPoint(nearest);
    return contact;
}

void Contact::Report(Touches& touches) const {
    bool touched = distance <= TouchDistance;
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        touched = touched || manifold.getContactPoint(i).getAppliedImpulse() > 0;
    if (!touched)
        return;
    touches.Add(touch);
    seeker->grounded = true;
}

void Contact::AddPoint(const Separation& gap) {
    const btVector3 onSeeker = ToBullet(gap.point + gap.normal * gap.distance), onOther = ToBullet(gap.point);
    btManifoldPoint point(onSeeker, onOther, ToBullet(gap.normal), gap.distance);
    point.m_positionWorldOnA = onSeeker;
    point.m_positionWorldOnB = onOther;
    point.m_combinedFriction = friction;
    manifold.addManifoldPoint(point, true);
}

// On its nearest point alone, a box or a capsule that lies flat would rock for ever.
void Contact::AddCorners(const ColliderShape& shape, const ColliderShape& other, const Separation& nearest,
                         bool isSeeker) {
    const Vec3 extents = shape.extents;
    if (extents == Vec3())
        return;
    // The plane that the other shape lies behind. A corner counts if it stands over that shape.
    const Vec3 outward = isSeeker ? nearest.normal : -nearest.normal;
    const Vec3 onOther = isSeeker ? nearest.point : nearest.point + nearest.normal * nearest.distance;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 flipped(corner & 1, corner >> 1 & 1, corner >> 2);
        if ((flipped.x > 0 && extents.x == 0) || (flipped.y > 0 && extents.y == 0) || (flipped.z > 0 && extents.z == 0))
            continue;
        const Vec3 center = shape.center + shape.rotation * (extents * (1.0f - 2.0f * flipped));
        const float distance = Dot(center - onOther, outward) - shape.radius;
        if (distance > nearest.distance + ColliderSet::ContactReach)
            continue;
        const Vec3 foot = center - outward * (distance + shape.radius);
        if (Separate({.center = foot}, other).distance < TouchDistance)
            AddPoint({distance, isSeeker ? foot : foot + outward * distance, nearest.normal});
    }
}

void ReportOverlap(const ColliderSet::Pair& pair, Touches& touches) {
    Collider& seeker = *pair.seeker.collider;
    Collider& other = *pair.other.collider;
    // Followed back along its way, a body that has just left would always be found inside.
    if (touches.Overlapped(seeker, other) ? Separate(pair.seeker.shape, pair.other.shape).distance <= 0.001f
                                          : MeetOnTheWay(pair))
        touches.Add({seeker, other, true});
}

} // namespace Host
