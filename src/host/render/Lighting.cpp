/*
 * Hands out the atmosphere of the first enabled component, or the default one.
 */
#include "host/render/Lighting.h"

#include "host/content/Fields.h"
#include "host/scene/ActiveList.h"

namespace Host {

Atmosphere Lighting::Current() {
    const Lighting* lighting = ActiveList<Lighting>::First();
    Atmosphere current = lighting ? lighting->atmosphere : Atmosphere();
    // The component's palette is an asset of its own, held beside the atmosphere, and replaces the
    // one inside it. Without it the default palette stays.
    if (lighting && lighting->palette)
        current.palette = *lighting->palette;
    return current;
}

void Lighting::Fields(FieldVisitor& visit) {
    visit("palette", palette);
    visit("sunDirection", atmosphere.sunDirection);
    visit("haze", atmosphere.haze);
    visit("shadowRange", atmosphere.shadowRange);
}

void Lighting::OnValidate() {
    if (Normalized(atmosphere.sunDirection) == Vec3(0))
        throw std::invalid_argument("sunDirection must not be zero");
    // A range of 1 to 40 passes, while 40 to 40 is refused, because nothing would lie between its
    // ends.
    for (const Vec2& range : {atmosphere.haze, atmosphere.shadowRange})
        if (range.x < 0 || range.x >= range.y)
            throw std::invalid_argument("haze and shadowRange each need a near distance and a farther one");
}

void Lighting::OnEnable() {
    ActiveList<Lighting>::Add(*this);
}

void Lighting::OnDisable() {
    ActiveList<Lighting>::Remove(*this);
}

} // namespace Host
