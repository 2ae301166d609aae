#pragma once

#include "host/scene/SceneObject.h"

#include <unordered_map>
#include <unordered_set>

namespace Host {

/// What copies of the objects of one content file would copy in turn. Code copies what a template field names, and a
/// copy holds copies of the template fields below the original, whose copies code makes in turn: an object whose copy
/// comes round to the field that named it would be copied without end. Only the fields that code copies unbidden
/// count: a ring through a button's popup makes one copy to a click. Templates cannot come round so, since a template
/// that names itself, however far down and with no such popup on the way, is refused as containing itself.
class CopyChain {
public:
    /// All objects of the file, templates' instances among them, are below `roots`, and their fields are read.
    explicit CopyChain(const SceneObject::List& roots);

    /// Whether a copy of `named`, or a copy of what fields within it name, and so on, would copy `holder` again.
    /// Never for a template, whose fields name only what is within it and other templates.
    bool ComesBackTo(SceneObject& named, const SceneObject& holder);

private:
    /// The objects of the file that template fields at or below `object` name.
    const std::vector<SceneObject*>& NamedBelow(SceneObject& object);
    bool InFile(const SceneObject& object) const;

    std::unordered_set<const SceneObject*> roots;
    std::unordered_map<const SceneObject*, std::vector<SceneObject*>> namedBelow;
};

} // namespace Host
