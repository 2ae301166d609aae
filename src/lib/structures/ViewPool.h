#pragma once

#include "host/content/Instantiate.h"
#include "host/scene/Scene.h"
#include "lib/utils/ListExtensions.h"

#include <algorithm>

namespace KorvanLib::DataStructures {

/// Recycles the instances of a template, and never destroys one. A view is the instance itself, or its behaviour `T`.
template <class T>
class ViewPool {
public:
    /// Starts with one free view.
    ViewPool(Host::SceneObject& objectTemplate, Host::Transform& container)
        : objectTemplate(objectTemplate), container(container) {
        ReleaseView(GetView());
    }

    /// The view that was freed last, or a new one under the container. It is active.
    T& GetView() {
        Host::Ref<T> view;
        if (availableCubeViews.empty()) {
            view = ViewOf(Host::Instantiate(*objectTemplate, *container));
        } else {
            view = ListExtensions::KorLast(availableCubeViews);
            availableCubeViews.pop_back();
        }
        unavailableCubeViews.emplace_back(*view);
        ObjectOf(*view).SetActive(true);
        return *view;
    }

    /// Deactivates the view and puts it under the container, with its local pose as it is. A view that is released
    /// twice will be handed out twice.
    void ReleaseView(T& view) {
        ObjectOf(view).SetActive(false);
        ObjectOf(view).GetTransform().SetParent(container, false);
        const auto found = std::find(unavailableCubeViews.begin(), unavailableCubeViews.end(), Host::Ref<T>(view));
        if (found != unavailableCubeViews.end())
            unavailableCubeViews.erase(found);
        availableCubeViews.emplace_back(view);
    }

    /// Deactivates and frees all views that are out. They keep their parents.
    void ResetViews() {
        // By index, since a view that is switched off may call back into the pool.
        for (std::size_t i = 0; i < unavailableCubeViews.size(); ++i)
            ObjectOf(*unavailableCubeViews[i]).SetActive(false);
        availableCubeViews.insert(availableCubeViews.end(), unavailableCubeViews.begin(), unavailableCubeViews.end());
        unavailableCubeViews.clear();
    }

private:
    static Host::SceneObject& ObjectOf(Host::SceneObject& view) { return view; }
    static Host::SceneObject& ObjectOf(Host::Component& view) { return view.GetSceneObject(); }

    static Host::Ref<T> ViewOf(Host::SceneObject& object) {
        if constexpr (std::is_same_v<T, Host::SceneObject>)
            return object;
        else
            return object.GetComponent<T>();
    }

    Host::Ref<Host::SceneObject> objectTemplate;
    Host::Ref<Host::Transform> container;
    std::vector<Host::Ref<T>> availableCubeViews;
    std::vector<Host::Ref<T>> unavailableCubeViews;
};

using SceneObjectPool = ViewPool<Host::SceneObject>;

template <std::derived_from<Host::Component> T>
using MonoPool = ViewPool<T>;

} // namespace KorvanLib::DataStructures
