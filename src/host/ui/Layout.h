#pragma once

#include "host/scene/SceneObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/Rect.h"

/// Where UI objects are on the screen, worked out from their fields at each call.
namespace Host::Layout {

bool IsOutermostCanvas(const SceneObject& object);

/// The outermost canvases that are active and enabled, the lowest first. The list lasts until the next call.
const std::vector<Canvas*>& ShownCanvases();

/// Outside any canvas, the screen stands for the canvas, with a pixel to the unit.
Placement Of(const SceneObject& object);
Placement OfParent(const SceneObject& object);
/// The same as `Of`, for a walk that already knows the parent's.
Placement OfChild(const SceneObject& child, const Placement& parent);

/// The middle of a UI object, in pixels from the bottom left. It may lie off the screen.
/// Nothing for an object that is not on a canvas.
std::optional<Vec2> ScreenCenter(const SceneObject& object);

/// The object of the topmost image that blocks the pointer at that point; null when there is none.
const SceneObject* TopmostAt(Vec2 screenPoint);

} // namespace Host::Layout
