#pragma once

#include "host/content/LayerReader.h"
#include "host/scene/Behaviour.h"

namespace KorvanLib {

/// Marks an object as a character.
class CharacterMono final : public Host::Behaviour {};

/// The type of an authored field that holds a layer's index. Code uses it as an int; content gives the layer's name.
struct LayerAttribute {
    constexpr LayerAttribute(int index = 0) : index(index) {}
    constexpr operator int() const { return index; }

    void Read(const Host::ContentValue& source) { index = Host::ReadLayer(source); }

    int index;
};

enum class KorTrilean { True = 1, False = -1, None = 0 };

} // namespace KorvanLib
