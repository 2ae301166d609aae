#include "host/content/ObjectScope.h"

#include "host/content/Content.h"
#include "host/core/TypeName.h"

#include <utility>

namespace Host {
namespace {

/// Collects the objects of one name, of which there must be exactly one.
class Search {
public:
    Search(std::string_view name, const ContentValue& source) : name(name), source(source) {}

    void Within(SceneObject& top) {
        top.ForEachObject([&](SceneObject& object) {
            if (object.Name() == name && std::exchange(found, &object))
                source.Fail("several objects are named \"" + std::string(name) + "\"");
        });
    }

    void Within(const SceneObject::List& objects) {
        for (const auto& object : objects)
            Within(*object);
    }

    bool Found() const { return found != nullptr; }

    SceneObject& Result() const {
        if (!found)
            source.Fail("no object is named \"" + std::string(name) + "\"");
        return *found;
    }

private:
    std::string_view name;
    const ContentValue& source;
    SceneObject* found = nullptr;
};

std::string_view FirstName(std::string_view path) {
    return path.substr(0, path.find('/'));
}

/// Follows what comes after the first name of `path`, from the object of that name.
SceneObject& FollowRest(SceneObject& first, std::string_view path, const ContentValue& source) {
    const std::size_t slash = path.find('/');
    return slash == path.npos ? first : ObjectScope::FindBelow(first, path.substr(slash + 1), source);
}

} // namespace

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

SceneObject& ObjectScope::FindBelow(SceneObject& top, std::string_view path, const ContentValue& source) {
    Search search(FirstName(path), source);
    search.Within(top.Children());
    return FollowRest(search.Result(), path, source);
}

SceneObject& ObjectScope::FindObject(const ContentValue& reference) const {
    const std::string& path = reference.Text();
    if (path.ends_with(".json"))
        return Content::Current().Template(path, &reference);
    return FollowRest(FirstName(path) == "." ? from : FindNearest(FirstName(path), reference), path, reference);
}

SceneObject& ObjectScope::FindNearest(std::string_view name, const ContentValue& source) const {
    Search search(name, source);
    for (SceneObject* top = &from; top && !search.Found(); top = top->Parent())
        search.Within(*top);
    if (!search.Found())
        search.Within(roots);
    return search.Result();
}

} // namespace Host
