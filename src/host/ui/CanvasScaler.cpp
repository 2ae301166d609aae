#include "host/ui/CanvasScaler.h"

#include "host/content/Fields.h"

#include <stdexcept>

namespace Host {

float CanvasScaler::ScaleFactor(Vec2 screenSize) const {
    // A geometric mean, so that twice the width and half the height cancel out at 0.5.
    const Vec2 ratio = screenSize / referenceResolution;
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

void CanvasScaler::Fields(FieldVisitor& visit) {
    visit("referenceResolution", referenceResolution);
    visit("matchWidthOrHeight", matchWidthOrHeight);
}

void CanvasScaler::OnValidate() {
    if (referenceResolution.x < 1 || referenceResolution.y < 1)
        throw std::invalid_argument("referenceResolution must be at least 1 by 1");
    if (matchWidthOrHeight < 0 || matchWidthOrHeight > 1)
        throw std::invalid_argument("matchWidthOrHeight must lie within 0..1");
}

} // namespace Host
