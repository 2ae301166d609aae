#pragma once

#include "host/core/RunLocal.h"

#include <algorithm>
#include <vector>

namespace Host {

/// The run's active and enabled components of one kind, in the order they became so.
/// A component adds itself in `OnEnable` and removes itself in `OnDisable`.
template <class T>
class ActiveList {
public:
    /// Room for a busy level from the start, so that switching things on and off in play allocates nothing.
    ActiveList() { items.reserve(1024); }

    static void Add(T& component) { Get().items.push_back(&component); }

    static void Remove(T& component) {
        ActiveList& list = Get();
        const auto found = std::find(list.items.begin(), list.items.end(), &component);
        if (found == list.items.end())
            return;
        if (list.walks == 0) {
            list.items.erase(found);
        } else {
            *found = nullptr;
            list.hasGaps = true;
        }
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
        explicit Walk(ActiveList& list) : list(list) { ++list.walks; }
        ~Walk() {
            if (--list.walks == 0 && list.hasGaps) {
                std::erase(list.items, nullptr);
                list.hasGaps = false;
            }
        }
        ActiveList& list;
    };

    static ActiveList& Get() { return RunLocal<ActiveList>(); }

    std::vector<T*> items;
    int walks = 0;
    bool hasGaps = false;
};

} // namespace Host
