#pragma once

#include "host/content/Fields.h"
#include "lib/utils/SceneReference.h"

#include <stdexcept>

/// The level scenes, in the order they are played.
struct LevelListAsset {
    std::vector<KorvanLib::Utils::SceneReference> levels;

    void Fields(Host::FieldVisitor& visit) { visit("levels", levels); }

    void OnValidate() const {
        if (levels.empty())
            throw std::invalid_argument("the list needs at least one level");
    }
};
