#pragma once

#include "host/content/Fields.h"
#include "host/content/NameIndex.h"

namespace Host {

/// What a reference means to one object of a content file:
/// - "." is the object itself;
/// - "Name" is the nearest object of that name: the search takes in the object and all below it, then its parent and
///   all below that, and so on up to the whole file. Two that are equally near are an error;
/// - "Name/Inner" is the "Inner" anywhere below that "Name".
/// A field that wants a component gets the first of its type on the object meant.
class ObjectScope final : public FieldReader::Scope {
public:
    /// `file` indexes the whole file that `from` belongs to.
    ObjectScope(SceneObject& from, const NameIndex& file) : from(from), file(file) {}

    Object& Resolve(const ContentValue& reference, FieldReader::Matcher matches,
                    const std::type_info& type) const override;

    /// The one object below `top` that `path` names, for a file that is still being read: `names` indexes `top` and all
    /// below it. `source` takes the blame when there is none, or several.
    static SceneObject& FindBelow(const NameIndex& names, SceneObject& top, std::string_view path,
                                  const ContentValue& source);

private:
    SceneObject& FindObject(const ContentValue& reference) const;
    SceneObject& FindNearest(std::string_view name, const ContentValue& source) const;

    SceneObject& from;
    const NameIndex& file;
};

} // namespace Host
