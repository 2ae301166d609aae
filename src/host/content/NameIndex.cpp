/*
 * Numbers objects depth-first, so that a subtree is one unbroken range of places and a search
 * below an object is a slice of that name's ascending list.
 */
#include "host/content/NameIndex.h"

#include <algorithm>

namespace Host {

NameIndex::NameIndex(const SceneObject::List& roots) {
    for (const auto& root : roots)
        Add(*root);
}

NameIndex::NameIndex(SceneObject& top) {
    Add(top);
}

void NameIndex::Add(SceneObject& object) {
    const int first = count++;
    Named& named = names[object.Name()];
    named.places.push_back(first);
    named.objects.push_back(&object);
    for (const auto& child : object.Children())
        Add(*child);
    // For root A with children B and C, and D below B, the places are A 0, B 1, D 2, C 3, so B
    // spans 1 up to but not including 3.
    spans.emplace(&object, Span{first, count});
}

NameIndex::Found NameIndex::Below(const SceneObject& top, std::string_view name) const {
    const Span span = spans.at(&top);
    return Between(name, {span.first + 1, span.end});
}

NameIndex::Found NameIndex::Between(std::string_view name, Span span) const {
    const auto found = names.find(name);
    if (found == names.end())
        return {};
    const std::vector<int>& places = found->second.places;
    const auto begin = std::ranges::lower_bound(places, span.first);
    const auto end = std::ranges::lower_bound(begin, places.end(), span.end);
    // Both lists grow together, so positions in one fit the other.
    return Found(found->second.objects).subspan(begin - places.begin(), end - begin);
}

} // namespace Host
