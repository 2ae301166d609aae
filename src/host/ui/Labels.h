#pragma once

#include "host/scene/Component.h"
#include "host/ui/TextStyle.h"

#include <string>

namespace Host {

/// What the three kinds of label share. A label never blocks the pointer.
class LabelBase : public Component {
public:
    /// UTF-8. Lines break only at "\n".
    std::string text;
    TextStyle style;

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;
};

/// Plain text in its object's rectangle, centred between top and bottom.
class Label final : public LabelBase {};

/// The same for rich text, which may hold `<color=#rrggbb>` and `</color>`.
class RichLabel final : public LabelBase {
public:
    RichLabel() { style.rich = true; }
};

/// Rich text in the world, at its transform's origin; it reads from left to right for a camera looking along +z.
/// Its font size is in world units.
class RichLabel3D final : public LabelBase {
public:
    RichLabel3D() { style = {.fontSize = 1, .rich = true}; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Host
