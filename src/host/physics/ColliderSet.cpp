/*
 * Turns the entries into the pairs near enough to be examined closely, once for solids before the
 * bodies move and once for triggers afterwards. Both searches go through FindPairs, which picks
 * the seekers and what they can meet, gives each a box that covers its whole motion, and then
 * either walks the candidates or asks a tree. The solid search also refreshes the layers that the
 * trigger search reads, so it has to come first. The pairs lie in one shared list and refer into
 * the entries, so they do not outlast a change to those.
 */
#include "host/physics/ColliderSet.h"

#include "host/physics/BulletMath.h"
#include "host/scene/SceneObject.h"

#include <algorithm>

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

    candidates.clear();
    std::size_t seekers = 0;
    for (Entry& entry : entries) {
        // A pair of the trigger search needs just one trigger, so once a trigger seeks, solids are
        // let in as well.
        const bool fits = entry.collider->IsTrigger() == triggers || triggerSeeks;
        if (!entry.seeks && !(fits && sought.Contains(entry.layer))) {
            trees[triggers].Remove(entry.leaves[triggers]);
            continue;
        }
        candidates.push_back(&entry);
        seekers += entry.seeks;
        if (IsSimulated(entry)) {
            entry.shape = entry.collider->ShapeUnder(entry.body->owner.GetTransform());
            // ShapeUnder leaves out the body's own position and rotation, so the simulated pose
            // can be applied here in place of the transform's.
            entry.shape.center = entry.body->pose * entry.shape.center;
            entry.shape.rotation = entry.body->pose.rotation * entry.shape.rotation;
            entry.motion = motion(*entry.body);
            entry.reach = entry.shape.WorldBounds();
        } else {
            entry.shape = entry.collider->Shape();
            entry.motion = Vec3();
            entry.reach = entry.collider->WorldBounds();
        }
        // A motion of 2 along x shifts the center by 1 and adds 1 to the extent, which covers both
        // ends of the way. Half of ContactReach goes to each box, so two of them overlap at gaps
        // up to the full 0.08.
        entry.reach.center += entry.motion * 0.5f;
        entry.reach.extents += glm::abs(entry.motion) * 0.5f + ContactReach / 2;
    }

    pairs.clear();
    if (seekers * candidates.size() <= WalkLimit)
        Walk(triggers);
    else
        Search(triggers);
    return pairs;
}

void ColliderSet::TakeIfMeeting(const Entry& seeker, LayerMask meets, const Entry& other, bool triggers) {
    // Two seekers would find each other twice, so the one earlier in the entries keeps the pair.
    // Comparing bodies also rules out the seeker itself, while static colliders pass, since a
    // seeker has a body in both searches.
    if (meets.Contains(other.layer) && Overlap(seeker.reach, other.reach) && other.body != seeker.body &&
        (!other.seeks || &other > &seeker) && (seeker.collider->IsTrigger() || other.collider->IsTrigger()) == triggers)
        pairs.push_back({seeker, other});
}

void ColliderSet::Walk(bool triggers) {
    // A walk does not update the leaves, so they are taken out rather than left stale for a later
    // search.
    if (!trees[triggers].Empty())
        for (Entry* entry : candidates)
            trees[triggers].Remove(entry->leaves[triggers]);
    for (const Entry* seeker : candidates)
        if (seeker->seeks) {
            const LayerMask meets = Layers::Meets(seeker->layer);
            for (const Entry* other : candidates)
                TakeIfMeeting(*seeker, meets, *other, triggers);
        }
}

void ColliderSet::Search(bool triggers) {
    BoundsTree& tree = trees[triggers];
    for (Entry* entry : candidates)
        tree.Place(entry->leaves[triggers], entry->reach, static_cast<int>(entry - entries.data()));
    tree.Balance();
    for (const Entry* seeker : candidates) {
        if (!seeker->seeks)
            continue;
        near.clear();
        tree.FindNear(seeker->reach, near);
        // In the order of the entries, as the walk finds them, whatever shape the tree has taken.
        std::ranges::sort(near);
        const LayerMask meets = Layers::Meets(seeker->layer);
        for (const int place : near)
            TakeIfMeeting(*seeker, meets, entries[place], triggers);
    }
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
    // The motion points backwards: a body gone from x = 1 to x = 3 gets -2, so its reach spans the
    // way it came.
    return FindPairs(
        true,
        [&](const Entry& entry) {
            return entry.body &&
                   (meetTriggers.Contains(entry.layer) || (entry.collider->IsTrigger() && entry.IsDynamic()));
        },
        [](const Body& body) { return body.previous.position - body.pose.position; });
}

// A leaf left behind would go on naming an index that no longer belongs to this entry.
void ColliderSet::Forget(Entry& entry) {
    for (int search = 0; search < 2; ++search)
        trees[search].Remove(entry.leaves[search]);
}

} // namespace Host
