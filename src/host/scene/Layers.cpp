#include "host/scene/Layers.h"

#include "host/content/ContentValue.h"
#include "host/core/RunLocal.h"

#include <algorithm>

namespace Host {

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        if (const int layer = Layers::NameToLayer(name); layer >= 0)
            mask.value |= 1u << layer;
    return mask;
}

int Layers::NameToLayer(std::string_view name) {
    const auto& names = RunLocal<Layers>().names;
    const auto found = std::ranges::find(names, name);
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string_view Layers::LayerToName(int layer) {
    return RunLocal<Layers>().names.at(layer);
}

LayerMask Layers::Meets(int layer) {
    return RunLocal<Layers>().meets.at(layer);
}

int Layers::Read(const ContentValue& name) {
    const int layer = NameToLayer(name.Text());
    if (layer < 0)
        name.Fail("layers.json has no layer \"" + name.Text() + "\"");
    return layer;
}

void Layers::Load(const ContentValue& table) {
    const auto& entries = table.Members();
    if (entries.size() > Count)
        table.Fail("there can be at most 32 layers");
    Layers& layers = RunLocal<Layers>();
    std::ranges::transform(entries, layers.names.begin(), &ContentValue::Key);
    for (std::size_t layer = 0; layer < entries.size(); ++layer) {
        for (const ContentValue& name : entries[layer].Elements()) {
            const int other = Read(name);
            layers.meets[layer].value |= 1u << other;
            layers.meets[other].value |= 1u << layer;
        }
    }
}

} // namespace Host
