#include "host/content/CopyChain.h"

#include "host/content/Fields.h"
#include "host/scene/Component.h"

namespace Host {
namespace {

bool IsAtOrAbove(const SceneObject& top, const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (above == &top)
            return true;
    return false;
}

} // namespace

CopyChain::CopyChain(const SceneObject::List& roots) {
    for (const auto& root : roots)
        this->roots.insert(root.get());
}

bool CopyChain::ComesBackTo(SceneObject& named, const SceneObject& holder) {
    if (!InFile(named))
        return false;
    std::vector<SceneObject*> copied{&named};
    std::unordered_set<const SceneObject*> seen{&named};
    while (!copied.empty()) {
        SceneObject& next = *copied.back();
        copied.pop_back();
        if (IsAtOrAbove(next, holder))
            return true;
        for (SceneObject* then : NamedBelow(next))
            if (seen.insert(then).second)
                copied.push_back(then);
    }
    return false;
}

const std::vector<SceneObject*>& CopyChain::NamedBelow(SceneObject& object) {
    if (const auto found = namedBelow.find(&object); found != namedBelow.end())
        return found->second;
    std::vector<SceneObject*> named;
    object.ForEachObject([&](SceneObject& below) {
        for (const auto& component : below.Components())
            for (const Field& field : FieldVisitor::FieldsOf(*component))
                if (auto* target = field.CopiesUnbidden(); target && InFile(*target))
                    named.push_back(target);
    });
    return namedBelow.emplace(&object, std::move(named)).first->second;
}

bool CopyChain::InFile(const SceneObject& object) const {
    const SceneObject* top = &object;
    while (top->Parent())
        top = top->Parent();
    return roots.contains(top);
}

} // namespace Host
