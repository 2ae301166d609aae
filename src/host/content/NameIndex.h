#pragma once

#include "host/scene/SceneObject.h"

#include <span>
#include <string_view>
#include <unordered_map>

namespace Host {

/// The objects of one content file in depth-first order, listed by name, so that finding a name at or below an object
/// costs two binary searches instead of a walk of all below it. It holds while no object of the file is added, moved,
/// renamed or destroyed.
class NameIndex {
public:
    using Found = std::span<SceneObject* const>;

    explicit NameIndex(const SceneObject::List& roots);
    /// Of one object and all below it.
    explicit NameIndex(SceneObject& top);

    /// Those of that name at or below `top`, in file order.
    Found Within(const SceneObject& top, std::string_view name) const { return Between(name, spans.at(&top)); }
    /// Those of that name below `top`.
    Found Below(const SceneObject& top, std::string_view name) const;
    /// Those of that name in the whole file.
    Found Within(std::string_view name) const { return Between(name, {0, count}); }

private:
    /// An object's place in depth-first order, and the place after its last descendant.
    struct Span {
        int first = 0, end = 0;
    };
    struct Named {
        std::vector<int> places;
        std::vector<SceneObject*> objects;
    };

    void Add(SceneObject& object);
    Found Between(std::string_view name, Span span) const;

    int count = 0;
    std::unordered_map<const SceneObject*, Span> spans;
    /// The keys are the objects' own names.
    std::unordered_map<std::string_view, Named> names;
};

} // namespace Host
