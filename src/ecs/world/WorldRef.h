#pragma once

namespace Korvan::Ecs {

class World;

/// A borrowed world that may be gone. It is used like a pointer, and reads as null once the world is dropped.
class WorldRef {
public:
    constexpr WorldRef() = default;
    WorldRef(World* world);

    /// Whether it never had a world, as opposed to having outlived one.
    bool IsNull() const { return !anchor; }

    operator World*() const { return anchor ? *anchor : nullptr; }

    /// Raises NullReferenceError when there is no world, or no longer one.
    World& operator*() const {
        World* world = *this;
        if (!world)
            RaiseNoWorld();
        return *world;
    }

    World* operator->() const { return &**this; }

private:
    friend class World;

    /// The first reference to a new world.
    static WorldRef Open(World& world);
    /// Makes this reference and all its copies read as null.
    void Close() { *anchor = nullptr; }
    [[noreturn]] void RaiseNoWorld() const;

    World** anchor = nullptr;
};

} // namespace Korvan::Ecs
