#include "host/content/CopyChain.h"

#include "host/content/Fields.h"
#include "host/scene/Component.h"

#include <algorithm>

namespace Host {

CopyChain::CopyChain(const SceneObject::List& roots) {
    for (const auto& root : roots) {
        this->roots.push_back(root.get());
        isRoot.insert(root.get());
    }
}

bool CopyChain::ComesBackTo(SceneObject& named, const SceneObject& holder) {
    if (!InFile(named))
        return false;
    if (ringOf.empty())
        FindRings();
    // The holder's field names `named`, so a copy of the holder copies it: the two copy each other when they share
    // a ring.
    return ringOf.at(&named) == ringOf.at(&holder);
}

std::vector<SceneObject*> CopyChain::NamedBy(const SceneObject& object) const {
    std::vector<SceneObject*> named;
    for (const auto& component : object.Components())
        for (const Field& field : FieldVisitor::FieldsOf(*component))
            if (auto* target = field.CopiesUnbidden(); target && InFile(*target))
                named.push_back(target);
    return named;
}

bool CopyChain::InFile(const SceneObject& object) const {
    const SceneObject* top = &object;
    while (top->Parent())
        top = top->Parent();
    return isRoot.contains(top);
}

/// Tarjan's strongly connected components, with a stack of its own in place of recursion, since a chain of copies may
/// be as long as the file.
void CopyChain::FindRings() {
    std::vector<const SceneObject*> objects;
    std::unordered_map<const SceneObject*, int> numbers;
    for (SceneObject* root : roots)
        root->ForEachObject([&](const SceneObject& object) {
            numbers.emplace(&object, static_cast<int>(objects.size()));
            objects.push_back(&object);
        });
    // What a copy of each object copies at once: the edges from object `i` are `copies[firsts[i]..firsts[i + 1]]`.
    std::vector<int> copies, firsts{0};
    for (const SceneObject* object : objects) {
        for (const auto& child : object->Children())
            copies.push_back(numbers.at(child.get()));
        for (const SceneObject* named : NamedBy(*object))
            copies.push_back(numbers.at(named));
        firsts.push_back(static_cast<int>(copies.size()));
    }

    const int count = static_cast<int>(objects.size());
    std::vector<int> reached(count, -1), low(count), ring(count, -1), open;
    std::vector<std::pair<int, int>> path; // an object, and the next of its edges to follow
    int reachedCount = 0, rings = 0;
    const auto reach = [&](int object) {
        reached[object] = low[object] = reachedCount++;
        open.push_back(object);
        path.emplace_back(object, firsts[object]);
    };
    for (int start = 0; start < count; ++start) {
        if (reached[start] < 0)
            reach(start);
        while (!path.empty()) {
            const auto [object, edge] = path.back();
            if (edge < firsts[object + 1]) {
                ++path.back().second;
                const int next = copies[edge];
                if (reached[next] < 0)
                    reach(next);
                else if (ring[next] < 0)
                    low[object] = std::min(low[object], reached[next]);
                continue;
            }
            path.pop_back();
            if (!path.empty())
                low[path.back().first] = std::min(low[path.back().first], low[object]);
            if (low[object] != reached[object])
                continue;
            for (int member = -1; member != object; open.pop_back()) {
                member = open.back();
                ring[member] = rings;
            }
            ++rings;
        }
    }
    for (int i = 0; i < count; ++i)
        ringOf.emplace(objects[i], ring[i]);
}

} // namespace Host
