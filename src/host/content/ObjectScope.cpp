/*
 * Finds what a reference means by walking its path, name by name, to one object and then picking
 * the wanted type from it. The first name is sought outward from the object that holds the
 * reference, later ones only below the object just found. A step that finds no object, or several,
 * raises an error at the source of the path.
 */
#include "host/content/ObjectScope.h"

#include "host/core/TypeName.h"

namespace Host {
namespace {

[[noreturn]] void FailOnName(const char* problem, std::string_view name, const ContentValue& source) {
    source.Fail(problem + (" \"" + std::string(name) + "\""));
}

/// The one of those that were found by that name.
SceneObject& OneOf(NameIndex::Found found, std::string_view name, const ContentValue& source) {
    if (found.empty())
        FailOnName("no object is named", name, source);
    if (found.size() > 1)
        FailOnName("several objects are named", name, source);
    return *found.front();
}

std::string_view FirstName(std::string_view path) {
    return path.substr(0, path.find('/'));
}

/// Drops the first name of `path`, and says whether another came after it.
bool DropFirstName(std::string_view& path) {
    // From "a/b" the first call leaves "b" and returns true; the second leaves nothing and returns
    // false.
    const std::size_t slash = path.find('/');
    path.remove_prefix(slash == path.npos ? path.size() : slash + 1);
    return slash != path.npos;
}

} // namespace

// The object itself is tried first, then its transform, then its components in order, so the first
// that fits wins.
Object& ObjectScope::Resolve(const ContentValue& reference, FieldReader::Matcher matches,
                             const std::type_info& type) const {
    SceneObject& object = FindObject(reference);
    if (matches(object))
        return object;
    if (matches(object.GetTransform()))
        return object.GetTransform();
    for (const auto& component : object.Components())
        if (matches(*component))
            return *component;
    reference.Fail("\"" + object.Name() + "\" has no " + TypeName(type));
}

SceneObject& ObjectScope::FindBelow(const NameIndex& names, SceneObject& top, std::string_view path,
                                    const ContentValue& source) {
    SceneObject* found = &top;
    do
        found = &OneOf(names.Below(*found, FirstName(path)), FirstName(path), source);
    while (DropFirstName(path));
    return *found;
}

SceneObject& ObjectScope::FindObject(const ContentValue& reference) const {
    std::string_view rest = reference.Text();
    SceneObject* found = FirstName(rest) == "." ? &from : &FindNearest(FirstName(rest), reference);
    while (DropFirstName(rest))
        found = &OneOf(file.Below(*found, FirstName(rest)), FirstName(rest), reference);
    return *found;
}

SceneObject& ObjectScope::FindNearest(std::string_view name, const ContentValue& source) const {
    // Climbs from the object towards its root, and the first level whose subtree has the name
    // decides: two matches there are an error and do not widen the search.
    for (const SceneObject* top = &from; top; top = top->Parent())
        if (const NameIndex::Found found = file.Within(*top, name); !found.empty())
            return OneOf(found, name, source);
    return OneOf(file.Within(name), name, source);
}

} // namespace Host
