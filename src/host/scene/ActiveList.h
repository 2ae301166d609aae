#pragma once

#include "host/core/RunLocal.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace Host {

/// The run's active and enabled components of one kind, in the order they became so.
/// A component adds itself in `OnEnable` and removes itself in `OnDisable`. It may be in two: that of a base class,
/// and that of its own final class.
template <class T>
class ActiveList {
public:
    /// Room for a busy level from the start, so that switching things on and off in play allocates nothing.
    ActiveList() { items.reserve(1024); }

    static void Add(T& component) {
        ActiveList& list = Get();
        PlaceOf(component) = list.items.size();
        list.items.push_back(&component);
    }

    /// Leaves a gap, which the next walk closes: so a scene that goes all at once costs one pass, not one each.
    static void Remove(T& component) {
        ActiveList& list = Get();
        const std::size_t place = PlaceOf(component);
        if (place >= list.items.size() || list.items[place] != &component)
            return;
        list.items[place] = nullptr;
        list.hasGaps = true;
    }

    /// Null when there is none.
    static T* First() {
        for (T* item : Get().items)
            if (item)
                return item;
        return nullptr;
    }

    /// `visit` may add and remove components: those added are visited too, those removed are not.
    template <class Visit>
    static void ForEach(Visit&& visit) {
        const Walk walk(Get());
        for (std::size_t i = 0; i < walk.list.items.size(); ++i)
            if (T* item = walk.list.items[i])
                visit(*item);
    }

private:
    struct Walk {
        explicit Walk(ActiveList& list) : list(list) {
            if (list.walks++ == 0)
                list.CloseGaps();
        }
        ~Walk() { --list.walks; }
        ActiveList& list;
    };

    static ActiveList& Get() { return RunLocal<ActiveList>(); }
    static std::size_t& PlaceOf(T& component) { return component.activePlaces[std::is_final_v<T>]; }

    void CloseGaps() {
        if (!std::exchange(hasGaps, false))
            return;
        std::erase(items, nullptr);
        for (std::size_t i = 0; i < items.size(); ++i)
            PlaceOf(*items[i]) = i;
    }

    std::vector<T*> items;
    int walks = 0;
    bool hasGaps = false;
};

} // namespace Host
