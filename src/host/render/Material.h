#pragma once

#include "host/render/Palette.h"

namespace Host {

/// How a surface is shaded. An asset, such as "materials.json#toy".
struct Material {
    /// For the parts of a mesh that have no colour of their own. Its opacity holds for all parts; what is not opaque
    /// casts no shadow.
    Paint color;
    /// The strength of the highlight, 0..1: 0 for plaster, 0.5 for a plastic toy.
    float gloss = 0;
    /// 0..1: how far the surface keeps its plain colour whatever the light. 1 is unlit.
    float glow = 0;

    void Fields(FieldVisitor& visit);
};

} // namespace Host
