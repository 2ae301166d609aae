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
    /// Never for a template, whose fields name only what is within it and other templates. `named` is what a template
    /// field of `holder` names. The first call sorts the whole file into rings, so that each costs no more than a look.
    bool ComesBackTo(SceneObject& named, const SceneObject& holder);

private:
    /// The objects of the file that template fields on `object` itself name.
    std::vector<SceneObject*> NamedBy(const SceneObject& object) const;
    bool InFile(const SceneObject& object) const;
    /// Fills `ringOf`: a copy of an object copies its children and what its fields name, so that a ring of copies is a
    /// set of objects each of which copies all the others.
    void FindRings();

    /// In the file's order, and again for a quick look.
    std::vector<SceneObject*> roots;
    std::unordered_set<const SceneObject*> isRoot;
    /// Each object of the file, and the ring that it belongs to; empty until the first question.
    std::unordered_map<const SceneObject*, int> ringOf;
};

} // namespace Host
