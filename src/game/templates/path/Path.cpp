/*
 * Holds the authored points of a path, with their defaults and the check on them.
 */
#include "game/templates/path/Path.h"

#include "host/content/Fields.h"
#include "host/scene/Transform.h"

#include <stdexcept>

namespace KorvanGame::Templates::Path {

void Path::Fields(Host::FieldVisitor& visit) {
    visit("snap", snap);
    visit("localPositions", localPositions);
    visit("worldPositions", worldPositions);
}

void Path::Reset() {
    localPositions = {{1, 0, 0}, {2, 0, 0}};
    // After the loop both lists mark the same two points, one in the object's space and one in the
    // world's.
    worldPositions = localPositions;
    for (Host::Vec3& position : worldPositions)
        position = GetTransform().TransformPoint(position);
}

void Path::OnValidate() {
    // One segment needs two ends. What Reset sets passes.
    if (worldPositions.size() < 2)
        throw std::invalid_argument("worldPositions needs at least two points");
}

} // namespace KorvanGame::Templates::Path
