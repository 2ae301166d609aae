#pragma once

#include "ecs/world/WorldRef.h"

#include <cstdint>
#include <string>

namespace Korvan::Ecs {

/// The handle of an entity: a small value to copy and keep freely, also past the end of the entity or of its world.
/// Such a handle is dead: Destroy, HasComponent and RemoveComponent find nothing to do, and the other operations on
/// components raise DeadEntityError. On a null handle all of them raise NullReferenceError.
/// The templates are defined in World.h.
struct Entity {
    static const Entity Null;

    /// Null, though not equal to Entity::Null: test with IsNull.
    constexpr Entity() = default;
    constexpr Entity(int idx, int generationId, WorldRef world) : idx(idx), generationId(generationId), world(world) {}

    /// Whether the handle never had a world. A dead handle is not null.
    bool IsNull() const { return world.IsNull(); }
    bool IsAlive() const;
    void Destroy() const;

    /// The new component, or the one that the entity already has, unchanged. The reference lasts until the next
    /// addition of a T to any entity of the world.
    template <class T>
    T& AddComponent() const;

    /// Raises MissingKeyError if the entity has no T.
    template <class T>
    T& GetComponent() const;

    template <class T>
    bool HasComponent() const;

    /// Does nothing if the entity has no T.
    template <class T>
    void RemoveComponent() const;

    /// The entity stays alive.
    void RemoveAllComponents() const;

    /// Labels the entity, in its DebugNameComp.
    void SetName(std::string name) const;

    /// The worlds are not compared.
    bool Equals(Entity other) const { return idx == other.idx && generationId == other.generationId; }
    bool operator==(const Entity& other) const { return Equals(other); }

    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(idx) * 397u) ^ generationId;
    }

    /// "Entity 4, 2"
    std::string ToString() const;

    int idx = 0;
    int generationId = 0;
    WorldRef world;

private:
    friend class World;

    /// Null if the world is gone.
    World* WorldIfAny() const {
        if (IsNull())
            RaiseUnusable();
        return world;
    }

    World& LiveWorld() const {
        World* live = world;
        if (!live)
            RaiseUnusable();
        return *live;
    }

    [[noreturn]] void RaiseUnusable() const;
};

inline constexpr Entity Entity::Null{-1, -1, WorldRef()};

} // namespace Korvan::Ecs

template <>
struct std::hash<Korvan::Ecs::Entity> {
    std::size_t operator()(const Korvan::Ecs::Entity& entity) const {
        return static_cast<std::size_t>(entity.GetHashCode());
    }
};
