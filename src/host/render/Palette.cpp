/*
 * Sets the default colours and reads both palettes and single paints from content.
 */
#include "host/render/Palette.h"

#include "host/content/Fields.h"

namespace Host {

Palette::Palette() {
    colors.fill({0.85f, 0.85f, 0.85f, 1});
    colors[0] = {0.4f, 0.68f, 0.95f, 1};
    colors[1] = {0.85f, 0.93f, 1, 1};
}

void Palette::Fields(FieldVisitor& visit) {
    for (std::size_t slot = 0; slot < Size; ++slot)
        visit(Names[slot], colors[slot]);
    visit("sunlight", sunlight);
    visit("shade", shade);
}

void Paint::Read(const ContentValue& source) {
    // A text that is no name gives the index past the last, which equals `NoSlot`, and is then
    // read as a colour. "glass" gives slot 5.
    slot = static_cast<std::uint8_t>(std::ranges::find(Palette::Names, source.Text()) - Palette::Names.begin());
    color = slot == NoSlot ? FieldReader::Value<Color>(source) : Colors::White;
}

} // namespace Host
