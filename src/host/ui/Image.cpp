/*
 * Lists an image's fields and rejects negative sizes for its panel.
 */
#include "host/ui/Image.h"

#include "host/content/Fields.h"

#include <stdexcept>

namespace Host {

void Image::Fields(FieldVisitor& visit) {
    visit("color", color);
    visit("sprite", sprite);
    visit("cornerRadius", cornerRadius);
    visit("softness", softness);
    visit("blocksPointer", blocksPointer);
}

void Image::OnValidate() {
    // Zero is valid for both: square corners and a sharp edge.
    if (cornerRadius < 0 || softness < 0)
        throw std::invalid_argument("cornerRadius and softness must not be negative");
}

} // namespace Host
