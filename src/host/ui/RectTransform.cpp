/*
 * Turns anchors, pivot and offset into a rectangle within the parent's. `PositionIn` and `RectIn`
 * do the arithmetic for a given parent, and `Layout` calls them; the other geometry methods ask
 * `Layout`, which climbs through the parents each time.
 */
#include "host/ui/RectTransform.h"

#include "host/content/Fields.h"
#include "host/ui/Layout.h"

namespace Host {

Vec2 RectTransform::SizeDelta() const {
    return Layout::IsOutermostCanvas(GetSceneObject()) ? Size() : sizeDelta;
}

Vec2 RectTransform::Size() const {
    return Layout::Of(GetSceneObject()).rect.size;
}

Vec2 RectTransform::LocalPosition() const {
    return PositionIn(Layout::OfParent(GetSceneObject()).rect);
}

void RectTransform::SetLocalPosition(Vec2 position) {
    // Both positions contain the same share from the anchors, so their difference applies to
    // `anchoredPosition` as it is.
    anchoredPosition += position - LocalPosition();
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return Layout::Of(GetSceneObject()).ToLocal(screenPoint).value_or(Vec2(0));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    return Layout::Of(GetSceneObject()).Contains(screenPoint);
}

Vec2 RectTransform::PositionIn(const Rect& parent) const {
    return parent.At(anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // Anchors at 0 and 1 in a parent 400 wide, with a `sizeDelta` of -20, give 380; a pivot of 0.5
    // puts that at -190 to 190.
    const Vec2 size = parent.size * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size};
}

void RectTransform::Fields(FieldVisitor& visit) {
    visit("anchorMin", anchorMin);
    visit("anchorMax", anchorMax);
    visit("pivot", pivot);
    visit("anchoredPosition", anchoredPosition);
    visit("sizeDelta", sizeDelta);
}

} // namespace Host
