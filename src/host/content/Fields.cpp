/*
 * Fills fields from content, and carries them over from original components to their copies.
 * `ReadMembers` matches the members of a record to fields by name and hands each field's `read` a
 * reader with that field's own settings. `Resolve` turns a reference into a template or an object
 * of the scope.
 */
#include "host/content/Fields.h"

#include "host/content/Content.h"
#include "host/core/Errors.h"
#include "host/core/TypeName.h"
#include "host/scene/Component.h"

#include <charconv>
#include <functional>

namespace Host {
namespace {

template <glm::length_t N>
Vec<N> ReadVector(const ContentValue& source) {
    // A single number fills every axis: 2 reads as (2, 2, 2).
    if (source.IsNumber())
        return Vec<N>(source.Float());
    if (!source.IsList() || source.Elements().size() != N)
        source.Fail("expected a list of " + std::to_string(N) + " numbers");
    Vec<N> vector;
    for (glm::length_t axis = 0; axis < N; ++axis)
        vector[axis] = source.Elements()[axis].Float();
    return vector;
}

template <class Range, class NameOf>
std::string Listed(const Range& range, NameOf nameOf) {
    std::string list;
    for (const auto& item : range)
        list.append(list.empty() ? "" : ", ").append(std::invoke(nameOf, item));
    return list.empty() ? "none" : list;
}

} // namespace

void CopyMap::CopyComponentFields() {
    // The map is complete before any field is repointed, since a field may refer to an object that
    // comes later in `pairs`.
    copies = {pairs.begin(), pairs.end()};
    for (const auto& [original, copy] : pairs) {
        auto* component = dynamic_cast<Component*>(original);
        if (!component)
            continue;
        // The two lists are matched by index, so a copy must be of its original's type and list
        // the same fields in the same order.
        const std::vector<Field> from = FieldVisitor::FieldsOf(*component);
        const std::vector<Field> to = FieldVisitor::FieldsOf(static_cast<Component&>(*copy));
        for (std::size_t i = 0; i < to.size(); ++i) {
            // The value comes first and may still point at originals; `repoint` then works on what
            // was assigned. The other way round, the assignment would undo it.
            to[i].assign(to[i].value, from[i].value);
            to[i].repoint(*this, to[i].value);
        }
    }
}

Object* CopyMap::CopyOf(Object* object) const {
    const auto found = copies.find(object);
    // An object that was not copied comes back as it is, so a reference out of the copied set
    // stays with the same object.
    return found == copies.end() ? object : found->second;
}

void FieldReader::Read(const ContentValue& source, Vec2& value) const {
    value = ReadVector<2>(source);
}

void FieldReader::Read(const ContentValue& source, Vec3& value) const {
    value = ReadVector<3>(source);
}

void FieldReader::Read(const ContentValue& source, Quat& value) const {
    value = Euler(ReadVector<3>(source));
}

void FieldReader::Read(const ContentValue& source, Color& value) const {
    // Six digits get a full alpha: "#ff8800" becomes "#ff8800ff".
    const std::string text = source.Text().size() == 7 ? source.Text() + "ff" : source.Text();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // `from_chars` stops at the first character that is no hex digit, so all eight are digits only
    // if it reaches the end.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        source.Fail("expected a colour such as \"#ff8800\" or \"#ff880080\"");
    // Red is the highest byte. For "#ff8800ff", the green at shift 16 is 0x88, and 136 / 255 gives
    // about 0.53.
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void FieldReader::ReadMembers(const ContentValue& source, const std::vector<Field>& fields) const {
    for (const ContentValue& member : source.Members()) {
        const auto field = std::ranges::find(fields, member.Key(), &Field::name);
        if (field == fields.end())
            member.Fail("unknown field; the fields here are: " + Listed(fields, &Field::name));
        field->read(FieldReader(scope, field->takesTemplate, field->copies), member, field->value);
    }
    // Waits until all members are read, since it looks at what the fields hold by then, including
    // those that `source` leaves out.
    CheckRoots(source, fields);
}

void FieldReader::RequireSet(const std::vector<Field>& fields) {
    for (const Field& field : fields)
        if (field.required && !field.target(field.value))
            throw ContentError(std::string(field.name) + " must be set");
}

// A field that is unset, or whose target is no `SceneObject`, gives a null `root` and passes.
void FieldReader::CheckRoots(const ContentValue& source, const std::vector<Field>& fields) {
    for (const Field& field : fields)
        if (const auto* root =
                field.rootCarries ? dynamic_cast<const SceneObject*>(field.target(field.value)) : nullptr;
            root && !field.rootCarries(*root))
            source.Fail(std::string(field.name) + " names \"" + root->Name() + "\", which has no " +
                        TypeName(*field.rootNeeds) + " at its root");
}

std::size_t FieldReader::IndexOfName(const ContentValue& source, std::span<const char* const> names) {
    const auto found = std::find(names.begin(), names.end(), source.Text());
    if (found == names.end())
        source.Fail("expected one of: " + Listed(names, std::identity()));
    // The result is a position in `names`, so reordering that list changes the number that a text
    // reads as.
    return found - names.begin();
}

std::shared_ptr<void> FieldReader::ReadAsset(const ContentValue& source, const std::type_info& type,
                                             std::shared_ptr<void> (*make)(const ContentValue&)) {
    if (source.IsNull())
        return nullptr;
    // A text is a path that `Content` looks up; any other value is the asset itself, written in
    // place.
    return source.IsText() ? Content::Current().Asset(source.Text(), type, make, &source) : make(source);
}

Object* FieldReader::Resolve(const ContentValue& source, Matcher matches, const std::type_info& type) const {
    if (source.IsNull())
        return nullptr;
    // Null has returned already, so an asset may leave a reference empty but not fill it.
    if (!scope)
        source.Fail("an asset cannot refer to a scene object");
    // The ending alone decides: a text that ends in ".json" never reaches the scope, even if an
    // object there has that name.
    if (source.IsText() && source.Text().ends_with(".json")) {
        if (!takesTemplates)
            source.Fail(source.Text() +
                        " is a template, which never wakes: only a field that is instantiated may name one");
        return &Content::Current().Template(source.Text(), &source, copies);
    }
    return &scope->Resolve(source, matches, type);
}

} // namespace Host
