/*
 * Lists the three fields that a content record may set.
 */
#include "host/render/Material.h"

#include "host/content/Fields.h"

namespace Host {

void Material::Fields(FieldVisitor& visit) {
    visit("color", color);
    visit("gloss", gloss);
    visit("glow", glow);
}

} // namespace Host
