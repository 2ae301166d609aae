/*
 * Moves each linked entity to its parent's current pose combined with the local one, and destroys
 * it when the parent is gone.
 */
#include "bridge/systems/ParentSystem.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Systems {

using namespace Host;

namespace {

// A live parent entity whose transform is null also counts as gone.
Ref<Transform> ParentOf(const ParentComp& comp) {
    return comp.parentEntity.IsAlive() ? comp.parentEntity.GetComponent<TransformComp>().transform : nullptr;
}

Ref<Transform> ParentOf(const ParentTransformComp& comp) {
    return comp.parentTransform;
}

template <class Link>
void FollowParents(Ecs::Filter<Link, TransformComp>& children) {
    for (int i : children) {
        const Link& link = children.Get1(i);
        const Ref<Transform> parent = ParentOf(link);
        if (!parent)
            children.GetEntity(i).Destroy();
        else if (const Ref<Transform> child = children.Get2(i).transform)
            child->SetPositionAndRotation(parent->TransformPoint(link.localPosition),
                                          parent->Rotation() * link.localRotation);
    }
}

} // namespace

void ParentSystem::Fields(Ecs::FieldVisitor& visit) {
    visit(parentFilter, parentTransformFilter);
}

void ParentSystem::Update() {
    // Entity links go first, so a transform link to one of those children already reads its new
    // pose.
    FollowParents(*parentFilter);
    FollowParents(*parentTransformFilter);
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline Systems
