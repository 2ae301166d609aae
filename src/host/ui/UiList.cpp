/*
 * Flattens the UI into two lists to draw, one for labels in the world and one for the canvases.
 * Each canvas is walked from parent to child, with placement and opacity passed by value, so that
 * a scale or a fade reaches the objects below but not the siblings. The order of the overlay list
 * is the order of drawing, from back to front.
 */
#include "host/ui/UiList.h"

#include "host/scene/ActiveList.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Labels.h"
#include "host/ui/Layout.h"

namespace Host {
namespace {

template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit&& visit) {
    object.ForEachComponent<T>([&](const T& component) {
        if (component.Enabled())
            visit(component);
    });
}

void GatherObject(const SceneObject& object, Placement placement, float opacity, std::vector<UiItem>& items) {
    // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
    ForEachEnabled<OpacityGroup>(object, [&](const OpacityGroup& group) { opacity *= Clamp01(group.opacity); });
    // Nothing below can become visible again, so the whole branch is skipped.
    if (opacity == 0)
        return;
    ForEachEnabled<Button>(object, [&](const Button& button) {
        const float scale = button.DrawnScale();
        // Scales about the rectangle's centre, wherever the pivot is: at 0.9, a centre at 50 goes
        // to 5 + 45 = 50. Only this copy of the placement changes, so hit tests in `Layout` keep
        // the full size.
        placement.toScreen *= Trs(Vec3(placement.rect.Center() * (1 - scale), 0), NoRotation, Vec3(scale));
    });

    const auto add = [&](auto content) { items.push_back({content, placement.rect, placement.toScreen, opacity}); };
    // Images go in before labels, so an object's text lies on its own panel.
    ForEachEnabled<Image>(object, [&](const Image& image) {
        if (image.color.a <= 0)
            return;
        if (image.sprite)
            add(UiIcon{image.color, image.sprite});
        else
            add(UiPanel{image.color, image.cornerRadius, image.softness});
    });
    const auto addLabel = [&](const LabelBase& label) { add(UiText{label.text, label.style}); };
    ForEachEnabled<Label>(object, addLabel);
    ForEachEnabled<RichLabel>(object, addLabel);

    for (const auto& child : object.Children())
        if (child->ActiveSelf())
            GatherObject(*child, Layout::OfChild(*child, placement), opacity, items);
}

} // namespace

void UiList::Gather() {
    world.clear();
    overlay.clear();
    // Room for a popup from the start, so that opening one allocates nothing here.
    overlay.reserve(64);
    ActiveList<RichLabel3D>::ForEach([&](const RichLabel3D& label) {
        world.push_back({UiText{label.text, label.style}, Rect{}, label.GetTransform().LocalToWorld()});
    });
    for (const Canvas* canvas : Layout::ShownCanvases())
        GatherObject(canvas->GetSceneObject(), Layout::Of(canvas->GetSceneObject()), 1, overlay);
}

int UiList::TriangleCount() const {
    std::size_t quads = 0;
    for (const std::vector<UiItem>* items : {&world, &overlay})
        for (const UiItem& item : *items) {
            const UiText* text = std::get_if<UiText>(&item.content);
            // Text counts a quad for each byte: five ASCII letters and a panel make 6 quads, or 12
            // triangles.
            quads += text ? text->text.size() : 1;
        }
    return static_cast<int>(2 * quads);
}

} // namespace Host
