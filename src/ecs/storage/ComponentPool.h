#pragma once

#include "ecs/storage/ComponentMarkers.h"
#include "ecs/storage/DynamicArray.h"
#include "ecs/storage/IComponentPool.h"

#include <type_traits>

namespace Korvan::Ecs {

/// All components of one type in one world, side by side. A reference to one lasts until the pool grows, which any
/// NewComponent may make it do.
template <class T>
class ComponentPool final : public IComponentPool {
public:
    ComponentPool() : IComponentPool(IsTag) {
        if constexpr (IsTag) {
            components.Add();
        } else {
            components = DynamicArray<T>(InitialCapacity);
            freeComponentIndices = DynamicArray<int>(InitialCapacity);
        }
    }

    /// The most recently freed slot as its reset left it, or else a new one. Always 0 for a tag.
    int NewComponent() {
        if constexpr (IsTag)
            return 0;
        if (freeComponentIndices.numberOfItems > 0)
            return freeComponentIndices[--freeComponentIndices.numberOfItems];
        if constexpr (HasCreateHook) {
            T created = T();
            T::CustomCreate(created);
            components.Add() = std::move(created);
        } else {
            components.Add();
        }
        return components.numberOfItems - 1;
    }

    /// For a tag, the one shared value whatever the slot.
    T& GetComponent(int i) { return components[IsTag ? 0 : i]; }

    /// As GetComponent, for a slot that is known to lie inside the pool.
    T& GetComponentUnchecked(int i) { return components.Data()[IsTag ? 0 : i]; }

    void RecycleComp(int idx) override {
        if constexpr (IsTag)
            return;
        // The hook and the old value's destructor may add components and so move the storage: they get a value that
        // lies outside it.
        T removed = std::move(components[idx]);
        if constexpr (HasResetHook) {
            T::CustomReset(removed);
            components[idx] = std::move(removed);
        } else {
            components[idx] = T();
        }
        freeComponentIndices.Add() = idx;
    }

    std::any DebugGetComponent(int idx) override {
        if constexpr (IsCopyable)
            return GetComponent(idx);
        else
            RaiseMoveOnly(typeid(T));
    }

    void DebugSetComponent(int idx, const std::any& o) override {
        CheckHolds(o, typeid(T));
        if constexpr (IsCopyable)
            GetComponent(idx) = T(*std::any_cast<T>(&o));
    }

private:
    static constexpr int InitialCapacity = 64;
    static constexpr bool IsTag = std::is_base_of_v<IComponentIgnoreData, T>;
    static constexpr bool HasCreateHook = std::is_base_of_v<IComponentCustomCreate<T>, T>;
    static constexpr bool HasResetHook = std::is_base_of_v<IComponentCustomReset<T>, T>;
    static constexpr bool IsCopyable = std::is_copy_constructible_v<T>;

    DynamicArray<T> components;
    DynamicArray<int> freeComponentIndices;
};

} // namespace Korvan::Ecs
