#pragma once

#include "host/ui/Rect.h"
#include "host/ui/Sprite.h"
#include "host/ui/TextStyle.h"

#include <memory>
#include <string_view>
#include <variant>

namespace Host {

struct UiPanel {
    Color color;
    float cornerRadius = 0;
    float softness = 0;
};

struct UiIcon {
    Color color;
    std::shared_ptr<const Sprite> sprite;
};

struct UiText {
    /// The label's own text: good until the next frame is stepped.
    std::string_view text;
    TextStyle style;
};

struct UiItem {
    std::variant<UiPanel, UiIcon, UiText> content;
    Rect rect;
    /// From the space of `rect` to the screen's pixels, or to the world.
    Mat4 matrix;
    float opacity = 1;
};

/// The UI's part of what a frame draws.
struct UiList {
    /// Labels that stand in the world, and can be hidden by it.
    std::vector<UiItem> world;
    /// What the canvases show, the lowest first.
    std::vector<UiItem> overlay;

    /// Replaces the items with those of the open scene.
    void Gather();

    int DrawCallCount() const { return !world.empty() + !overlay.empty(); }
    /// An upper limit: every byte of a text counts as a glyph.
    int TriangleCount() const;
};

} // namespace Host
