#pragma once

#include "host/animation/AnimatorController.h"
#include "host/scene/SceneObject.h"

namespace Host {

/// The transform value or component field that a track's name means for one animator.
class BoundProperty {
public:
    /// Raises an error that names the track when nothing below `root` fits it.
    BoundProperty(const AnimatorController::Property& property, SceneObject& root);

    /// Makes the value that was last applied the start of a fade.
    void BeginFade() { fadeStart = applied; }
    /// Writes the curve's value, or the authored one when there is no curve. A `weight` below 1 goes only that part
    /// of the way from the start of the fade. Does nothing once the target is destroyed.
    void Apply(const std::optional<Curve>& curve, float time, float weight);

private:
    enum class Kind { Position, Rotation, Scale, Field };

    /// Both return how many numbers the target has.
    int BindTransform(Transform& transform, std::string_view name);
    int BindField(SceneObject& object, std::string_view typeName, std::string_view fieldName);

    Ref<Component> target;
    Kind kind = Kind::Field;
    void* field = nullptr;
    std::size_t fieldSize = 0;
    /// A rotation is held as its quaternion.
    Vec4 authored, applied, fadeStart;
};

/// The one object below `top` that has this name, active or not; "Name/Inner" is the "Inner" anywhere below "Name".
/// Null when there is none; raises an error when there are several.
SceneObject* FindDescendant(SceneObject& top, std::string_view path);

} // namespace Host
