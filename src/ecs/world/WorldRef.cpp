#include "ecs/world/WorldRef.h"

#include "ecs/world/World.h"

#include <deque>

namespace Korvan::Ecs {

WorldRef::WorldRef(World* world) : anchor(world ? world->self.anchor : nullptr) {}

WorldRef WorldRef::Open(World& world) {
    // An anchor is never freed or reused, not even at exit, when statics may still hold handles. One pointer for each
    // level played buys handles that are copied without any counting.
    static auto& anchors = *new std::deque<World*>;
    WorldRef ref;
    ref.anchor = &anchors.emplace_back(&world);
    return ref;
}

void WorldRef::RaiseNoWorld() const {
    throw NullReferenceError(IsNull() ? "There is no world" : "The world is gone");
}

} // namespace Korvan::Ecs
