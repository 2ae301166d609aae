/*
 * Resolves a track's name to one transform value or component field, then writes curve values to
 * it. The constructor binds once, and from then on every value travels as a Vec4, so a fade starts
 * the same way for all kinds. Apply keeps what it writes, and BeginFade takes that as the start of
 * the next blend, so a fade that is cut short continues from the value last applied.
 */
#include "host/animation/BoundProperty.h"

#include "host/content/Content.h"

#include <cstring>
#include <utility>

namespace Host {
namespace {

Vec4 Packed(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quat Unpacked(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

/// 0 for a field that cannot be animated.
int NumbersIn(const Field& field) {
    return field.As<float>() ? 1 : field.As<Vec2>() ? 2 : field.As<Vec3>() ? 3 : field.As<Color>() ? 4 : 0;
}

} // namespace

BoundProperty::BoundProperty(const AnimatorController::Property& property, SceneObject& root) {
    const auto fault = [&](const std::string& problem) {
        return std::invalid_argument("track \"" + property.name + "\": " + problem + " (see " + property.file + ")");
    };
    std::string_view name = property.name;
    SceneObject* object = &root;
    // "Door/Handle:position" binds the position of Handle below Door; without a colon the name
    // refers to the root itself.
    if (const std::size_t colon = name.find(':'); colon != name.npos) {
        object = FindDescendant(root, name.substr(0, colon));
        name.remove_prefix(colon + 1);
    }
    if (!object)
        throw fault("no such object below \"" + root.Name() + "\"");

    const std::size_t dot = name.find('.');
    const int width = dot == name.npos ? BindTransform(object->GetTransform(), name)
                                       : BindField(*object, name.substr(0, dot), name.substr(dot + 1));
    if (width == 0)
        throw fault("\"" + object->Name() + "\" has no such float, vector or colour");
    // Keys of one number pass for a target of any width. Otherwise the widths must match: keys of
    // 3 numbers are refused for a colour, which has 4.
    if (property.width != 1 && property.width != width)
        throw fault("its keys have " + std::to_string(property.width) + " numbers, not " + std::to_string(width));
    applied = fadeStart = authored;
}

void BoundProperty::Apply(const std::optional<Curve>& curve, float time, float weight) {
    Component* component = target.Get();
    if (!component)
        return;
    applied = curve ? curve->At(time) : authored;
    // Keys hold Euler angles, but the authored value is a quaternion already and must not be
    // converted again.
    if (kind == Kind::Rotation && curve)
        applied = Packed(Euler(Vec3(applied)));
    if (weight < 1)
        applied = kind == Kind::Rotation ? Packed(Lerp(Unpacked(fadeStart), Unpacked(applied), weight))
                                         : Lerp(fadeStart, applied, weight);
    switch (kind) {
    case Kind::Position:
        return component->GetTransform().SetLocalPosition(Vec3(applied));
    case Kind::Rotation:
        return component->GetTransform().SetLocalRotation(Unpacked(applied));
    case Kind::Scale:
        return component->GetTransform().SetLocalScale(Vec3(applied));
    case Kind::Field:
        // Only the field's own bytes are written, two floats for a Vec2, so the members beside it
        // stay untouched.
        std::memcpy(field, &applied, fieldSize);
    }
}

int BoundProperty::BindTransform(Transform& transform, std::string_view name) {
    target = transform;
    if (name == "position") {
        kind = Kind::Position;
        authored = Vec4(transform.LocalPosition(), 0);
    } else if (name == "rotation") {
        kind = Kind::Rotation;
        authored = Packed(transform.LocalRotation());
    } else if (name == "scale") {
        kind = Kind::Scale;
        authored = Vec4(transform.LocalScale(), 0);
    } else {
        return 0;
    }
    // A rotation counts 3 too, since its keys are angles, though it is held as four numbers.
    return 3;
}

int BoundProperty::BindField(SceneObject& object, std::string_view typeName, std::string_view fieldName) {
    const auto& components = object.Components();
    const auto component =
        std::ranges::find(components, Content::Current().types.Find(typeName), &Component::GetFactory);
    if (component == components.end())
        return 0;
    const std::vector<Field> fields = FieldVisitor::FieldsOf(**component);
    const auto found = std::ranges::find(fields, fieldName, &Field::name);
    if (found == fields.end())
        return 0;
    // The raw field pointer leads into this component, so it is valid only while target is; Apply
    // checks that first.
    target = **component;
    field = found->value;
    fieldSize = NumbersIn(*found) * sizeof(float);
    std::memcpy(&authored.x, field, fieldSize);
    return NumbersIn(*found);
}

SceneObject* FindDescendant(SceneObject& top, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    SceneObject* found = nullptr;
    top.ForEachObject([&](SceneObject& object) {
        // The exchange hands back the earlier match, so a second object of the same name throws
        // rather than replacing the first.
        if (&object != &top && object.Name() == name && std::exchange(found, &object))
            throw std::invalid_argument("several objects are named \"" + object.Name() + "\"");
    });
    return found && slash != path.npos ? FindDescendant(*found, path.substr(slash + 1)) : found;
}

} // namespace Host
