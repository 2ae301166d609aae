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
    seekers.reserve(64);
    near.reserve(256);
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

    BoundsTree& tree = trees[triggers];
    seekers.clear();
    for (int place = 0; Entry & entry : entries) {
        const bool fits = entry.collider->IsTrigger() == triggers || triggerSeeks;
        if (!entry.seeks && !(fits && sought.Contains(entry.layer))) {
            tree.Remove(entry.leaves[triggers]);
            ++place;
            continue;
        }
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
        tree.Place(entry.leaves[triggers], entry.reach, place++);
        if (entry.seeks)
            seekers.push_back(&entry);
    }

    pairs.clear();
    for (const Entry* seeker : seekers) {
        near.clear();
        tree.FindNear(seeker->reach, near);
        // In the order of the entries, whatever shape the tree has taken: so the same scene makes the same run.
        std::ranges::sort(near);
        const LayerMask meets = Layers::Meets(seeker->layer);
        for (const int place : near) {
            const Entry* other = &entries[place];
            if (meets.Contains(other->layer) && Overlap(seeker->reach, other->reach) && other->body != seeker->body &&
                (!other->seeks || other > seeker) &&
                (seeker->collider->IsTrigger() || other->collider->IsTrigger()) == triggers)
                pairs.push_back({*seeker, *other});
        }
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

void ColliderSet::Forget(Entry& entry) {
    for (int search = 0; search < 2; ++search)
        trees[search].Remove(entry.leaves[search]);
}

} // namespace Host
