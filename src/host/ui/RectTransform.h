#pragma once

#include "host/scene/Component.h"
#include "host/ui/Rect.h"

namespace Host {

/// A UI object's rectangle within its parent's, in canvas units. It takes the place of the transform's position; the
/// transform's scale and rotation act about the pivot. A UI object without one fills its parent, and an outermost
/// canvas fills the screen whatever its own says. Nothing is cached: a field that is written counts at once.
class RectTransform final : public Component {
public:
    /// Points of the parent, from (0, 0) at its bottom left to (1, 1). Where they differ, the rectangle stretches.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// The point of this rectangle that is placed, from (0, 0) at its bottom left to (1, 1).
    Vec2 pivot{0.5f};
    /// From the anchors to the pivot.
    Vec2 anchoredPosition;

    /// How much larger the rectangle is than the space between its anchors: its size, unless it stretches.
    /// For an outermost canvas, the size of the screen in canvas units.
    Vec2 SizeDelta() const;
    Vec2 Size() const;

    /// The pivot's place in the parent's space. It is `anchoredPosition` measured from another origin.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);

    /// The point of this object's space under a screen point; zero while the object is scaled to nothing.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// Under a parent with that rectangle: the pivot's place in the parent's space, and this rectangle in its own.
    Vec2 PositionIn(const Rect& parent) const;
    Rect RectIn(const Rect& parent) const;

    void Fields(FieldVisitor& visit) override;

private:
    Vec2 sizeDelta{100};
};

} // namespace Host
