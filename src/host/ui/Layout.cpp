/*
 * Works out where UI objects lie by climbing to the outermost canvas, or to the root, and
 * combining placements on the way back down. Hit tests go the other way, from the canvases down,
 * and look at what is drawn last first. Only the buffer for the canvas list is kept between calls.
 */
#include "host/ui/Layout.h"

#include "host/input/Screen.h"
#include "host/scene/ActiveList.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

namespace Host::Layout {
namespace {

struct CanvasOrder {
    std::vector<Canvas*> canvases;
};

Rect Centered(Vec2 size) {
    return {size * -0.5f, size};
}

Placement WholeScreen(float pixelsPerUnit) {
    const Vec2 screen = Screen::Current().Size();
    // The origin goes to the middle of the screen. At 2 pixels to the unit, 1080 by 1920 gives a
    // rectangle from (-270, -480) to (270, 480), whose upper corner lands on pixel (1080, 1920).
    return {Centered(screen / pixelsPerUnit), Trs(Vec3(screen * 0.5f, 0), NoRotation, Vec3(pixelsPerUnit))};
}

const SceneObject* TopmostBelow(const SceneObject& object, const Placement& placement, Vec2 point) {
    const SceneObject::List& children = object.Children();
    // Later children are drawn over earlier ones, and all of them over their parent, so the last
    // child is asked first and the object itself at the end. A child is found even where it sticks
    // out of its parent.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->ActiveSelf())
            if (const SceneObject* found = TopmostBelow(**child, OfChild(**child, placement), point))
                return found;
    bool blocks = false;
    object.ForEachComponent<Image>([&](const Image& image) { blocks |= image.Enabled() && image.blocksPointer; });
    return blocks && placement.Contains(point) ? &object : nullptr;
}

} // namespace

bool IsOutermostCanvas(const SceneObject& object) {
    // The search starts at the parent, so that the object's own canvas does not count as an outer
    // one.
    return object.GetComponent<Canvas>() && !(object.Parent() && object.Parent()->GetComponentInParent<Canvas>());
}

const std::vector<Canvas*>& ShownCanvases() {
    std::vector<Canvas*>& canvases = RunLocal<CanvasOrder>().canvases;
    // Clearing keeps the memory for the next call.
    canvases.clear();
    // Inserting keeps equal orders as they came, without the buffer that a stable sort would allocate.
    ActiveList<Canvas>::ForEach([&](Canvas& canvas) {
        // A canvas of order 0 that comes after ones of 0 and 5 goes between them.
        if (IsOutermostCanvas(canvas.GetSceneObject()))
            canvases.insert(std::ranges::upper_bound(canvases, canvas.sortingOrder, {}, &Canvas::sortingOrder),
                            &canvas);
    });
    return canvases;
}

Placement Of(const SceneObject& object) {
    return IsOutermostCanvas(object) ? WholeScreen(object.GetComponent<Canvas>()->ScaleFactor())
                                     : OfChild(object, OfParent(object));
}

Placement OfParent(const SceneObject& object) {
    return object.Parent() ? Of(*object.Parent()) : WholeScreen(1);
}

Placement OfChild(const SceneObject& child, const Placement& parent) {
    // Without a `RectTransform` the child gets a rectangle of the parent's size about the parent's
    // centre.
    const RectTransform* own = child.GetComponent<RectTransform>().Get();
    const Vec2 position = own ? own->PositionIn(parent.rect) : parent.rect.Center();
    const Transform& transform = child.GetTransform();
    return {own ? own->RectIn(parent.rect) : Centered(parent.rect.size),
            parent.toScreen * Trs(Vec3(position, 0), transform.LocalRotation(), transform.LocalScale())};
}

std::optional<Vec2> ScreenCenter(const SceneObject& object) {
    if (!object.GetComponentInParent<Canvas>())
        return std::nullopt;
    const Placement placement = Of(object);
    return placement.ToScreen(placement.rect.Center());
}

const SceneObject* TopmostAt(Vec2 screenPoint) {
    const std::vector<Canvas*>& canvases = ShownCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const SceneObject& root = (*canvas)->GetSceneObject();
        if (const SceneObject* found = TopmostBelow(root, Of(root), screenPoint))
            return found;
    }
    return nullptr;
}

} // namespace Host::Layout
