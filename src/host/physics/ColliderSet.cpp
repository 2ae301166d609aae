#include "host/physics/ColliderSet.h"

#include "host/physics/BulletMath.h"
#include "host/scene/SceneObject.h"

namespace Host {
namespace {

bool Overlap(const Bounds& a, const Bounds& b) {
    const Vec3 gap = glm::abs(a.center - b.center) - a.extents - b.extents;
    return gap.y <= 0 && gap.x <= 0 && gap.z <= 0;
}

bool IsSimulated(const ColliderSet::Entry& entry) {
    return entry.body && entry.body->IsSimulated();
}

} // namespace

ColliderSet::ColliderSet() {
    candidates.reserve(256);
    pairs.reserve(256);
}

template <class Seeks, class Motion>
const std::vector<ColliderSet::Pair>& ColliderSet::FindPairs(bool triggers, Seeks seeks, Motion motion) {
    LayerMask sought;
    for (Entry& entry : entries) {
        entry.seeks = seeks(entry);
        if (entry.seeks)
            sought.value |= Layers::Meets(entry.layer).value;
    }
    const bool triggerSeeks =
        std::ranges::any_of(entries, [](auto& each) { return each.seeks && each.collider->IsTrigger(); });

    candidates.clear();
    for (Entry& entry : entries) {
        const bool fits = entry.collider->IsTrigger() == triggers || triggerSeeks;
        if (!entry.seeks && !(fits && sought.Contains(entry.layer)))
            continue;
        candidates.push_back(&entry);
        if (IsSimulated(entry)) {
            entry.shape = entry.collider->ShapeUnder(entry.body->owner.GetTransform());
            entry.shape.center = entry.body->pose * entry.shape.center;
            entry.shape.rotation = entry.body->pose.rotation * entry.shape.rotation;
            entry.motion = motion(*entry.body);
            entry.reach = entry.shape.WorldBounds();
        } else {
            entry.shape = entry.collider->Shape();
            entry.motion = Vec3();
            entry.reach = entry.collider->WorldBounds();
        }
        entry.reach.center += entry.motion * 0.5f;
        entry.reach.extents += glm::abs(entry.motion) * 0.5f + ContactReach / 2;
    }

    pairs.clear();
    pairs.reserve(64);
    for (const Entry* seeker : candidates) {
        if (!seeker->seeks)
            continue;
        const LayerMask meets = Layers::Meets(seeker->layer);
        for (const Entry* other : candidates)
            if (meets.Contains(other->layer) && Overlap(seeker->reach, other->reach) && other->body != seeker->body &&
                (!other->seeks || other > seeker) &&
                (seeker->collider->IsTrigger() || other->collider->IsTrigger()) == triggers)
                pairs.push_back({*seeker, *other});
    }
    return pairs;
}

const std::vector<ColliderSet::Pair>& ColliderSet::FindSolidPairs(float seconds) {
    for (Entry& entry : entries)
        entry.layer = entry.collider->GetSceneObject().Layer();
    return FindPairs(
        false, [](const Entry& entry) { return entry.IsDynamic() && !entry.collider->IsTrigger(); },
        [&](const Body& body) { return FromBullet(body.solverBody.getLinearVelocity()) * seconds; });
}

const std::vector<ColliderSet::Pair>& ColliderSet::FindTriggerPairs() {
    LayerMask meetTriggers;
    for (const Entry& entry : entries)
        if (entry.collider->IsTrigger())
            meetTriggers.value |= Layers::Meets(entry.layer).value;
    return FindPairs(
        true,
        [&](const Entry& entry) {
            return entry.body &&
                   (meetTriggers.Contains(entry.layer) || (entry.collider->IsTrigger() && entry.IsDynamic()));
        },
        [](const Body& body) { return body.previous.position - body.pose.position; });
}

} // namespace Host
