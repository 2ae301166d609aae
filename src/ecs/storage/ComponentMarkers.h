#pragma once

// A component is a plain struct that can be default-constructed and moved. It joins in the life of its pool slots by
// deriving from the markers below; functions of the hooks' names do nothing without the marker.
//
//     struct HitsComp : IComponentCustomReset<HitsComp> {
//         std::vector<Entity> hits;
//         static void CustomReset(HitsComp& comp) { comp.hits.clear(); }
//     };
//
// A component that holds a container of move-only values must be declared move-only itself, since such a container
// claims to be copyable.

namespace Korvan::Ecs {

/// A tag: nothing is stored per entity, and all entities of a world share one value.
struct IComponentIgnoreData {};

/// `static void T::CustomCreate(T&)` runs once for each slot that the pool creates, and not when a slot is reused.
template <class T>
struct IComponentCustomCreate {};

/// `static void T::CustomReset(T&)` runs when a component leaves its entity, in place of assigning `T()`. What it
/// leaves behind is what the slot's next component starts with. The entity has already lost the component (or is
/// already dead), and the hook may change the world in any way.
template <class T>
struct IComponentCustomReset {};

} // namespace Korvan::Ecs
