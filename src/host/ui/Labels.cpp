#include "host/ui/Labels.h"

#include "host/content/Fields.h"
#include "host/scene/ActiveList.h"

#include <stdexcept>

namespace Host {

void LabelBase::Fields(FieldVisitor& visit) {
    visit("text", text);
    visit("fontSize", style.fontSize);
    visit("color", style.color);
    visit("alignment", style.alignment);
}

void LabelBase::OnValidate() {
    if (style.fontSize <= 0)
        throw std::invalid_argument("fontSize must be above 0");
    if (style.outlineWidth < 0 || style.outlineWidth > TextStyle::MaxOutlineWidth)
        throw std::invalid_argument("outlineWidth must lie within 0..0.12");
}

void RichLabelBase::Fields(FieldVisitor& visit) {
    LabelBase::Fields(visit);
    visit("outlineWidth", style.outlineWidth);
    visit("outlineColor", style.outlineColor);
}

void RichLabel3D::OnEnable() {
    ActiveList<RichLabel3D>::Add(*this);
}

void RichLabel3D::OnDisable() {
    ActiveList<RichLabel3D>::Remove(*this);
}

} // namespace Host
