/*
 * Turns the points into flat quads that face the eye, rebuilt for every list: first the wider rim,
 * if there is one, then the line itself.
 */
#include "host/render/LineRenderer.h"

#include "host/content/Fields.h"
#include "host/render/DrawList.h"

namespace Host {

void LineRenderer::AddTo(DrawList& list) {
    // One point spans nothing, and `last` would be 0, by which the width below is divided.
    if (positions.size() < 2)
        return;
    const std::size_t last = positions.size() - 1;
    const auto addRibbon = [&](float rim, Color ribbonColor) {
        Vec3 before;
        for (std::size_t i = 0; i <= last; ++i) {
            // Runs from the point before to the point after, so a joint gets one direction for
            // both its quads. At either end the point itself stands in for the missing neighbour.
            const Vec3 along = positions[std::min(i + 1, last)] - positions[i == 0 ? 0 : i - 1];
            const float width = LerpUnclamped(startWidth, endWidth, static_cast<float>(i) / last);
            // At right angles to both the line and the view. A width of 0.1 with a rim of 0.02
            // reaches 0.07 to each side.
            const Vec3 side = Normalized(Cross(along, positions[i] - list.eye)) * (width / 2 + rim);
            if (i > 0)
                list.AddFan(std::array{positions[i - 1] - before, positions[i - 1] + before, positions[i] + side,
                                       positions[i] - side},
                            ribbonColor);
            before = side;
        }
    };
    if (edgeWidth > 0)
        addRibbon(edgeWidth, edgeColor);
    addRibbon(0, color);
}

void LineRenderer::Fields(FieldVisitor& visit) {
    visit("positions", positions);
    visit("startWidth", startWidth);
    visit("endWidth", endWidth);
    visit("color", color);
    visit("edgeWidth", edgeWidth);
    visit("edgeColor", edgeColor);
}

void LineRenderer::OnValidate() {
    if (startWidth < 0 || endWidth < 0 || edgeWidth < 0)
        throw std::invalid_argument("a width must not be negative");
}

void LineRenderer::Awake() {
    // A line that gains points from frame to frame would otherwise allocate as it grows.
    positions.reserve(128);
}

} // namespace Host
