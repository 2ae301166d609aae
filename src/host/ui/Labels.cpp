/*
 * Gives every kind of label the same fields and check.
 */
#include "host/ui/Labels.h"

#include "host/content/Fields.h"
#include "host/scene/ActiveList.h"

#include <stdexcept>

namespace Host {

// `rich` is left out, since the label's class decides it.
void LabelBase::Fields(FieldVisitor& visit) {
    visit("text", text);
    visit("fontSize", style.fontSize);
    visit("color", style.color);
    visit("alignment", style.alignment);
}

void LabelBase::OnValidate() {
    if (style.fontSize <= 0)
        throw std::invalid_argument("fontSize must be above 0");
}

void RichLabel3D::OnEnable() {
    // Labels on a canvas are found by walking its objects; one in the world needs this list.
    ActiveList<RichLabel3D>::Add(*this);
}

void RichLabel3D::OnDisable() {
    ActiveList<RichLabel3D>::Remove(*this);
}

} // namespace Host
