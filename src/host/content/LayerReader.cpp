/*
 * Turns layer names into indices and fills the layer table, where a member's position is its
 * index.
 */
#include "host/content/LayerReader.h"

#include "host/scene/Layers.h"

namespace Host {

int ReadLayer(const ContentValue& name) {
    const int layer = Layers::NameToLayer(name.Text());
    if (layer < 0)
        name.Fail("layers.json has no layer \"" + name.Text() + "\"");
    return layer;
}

void ReadLayerTable(const ContentValue& table) {
    const std::vector<ContentValue>& entries = table.Members();
    if (entries.size() > Layers::Count)
        table.Fail("there can be at most 32 layers");
    for (int layer = 0; layer < std::ssize(entries); ++layer)
        Layers::SetName(layer, entries[layer].Key());
    // A second pass, since a layer may list one that stands later in the table, and ReadLayer
    // fails on an unknown name.
    for (int layer = 0; layer < std::ssize(entries); ++layer)
        for (const ContentValue& name : entries[layer].Elements())
            Layers::LetMeet(layer, ReadLayer(name));
}

} // namespace Host
