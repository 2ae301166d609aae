#pragma once

#include <string>

namespace Korvan::KorvanEcsEngineIntegration {

/// The label that Entity::SetName gives an entity.
struct DebugNameComp {
    std::string name;
};

} // namespace Korvan::KorvanEcsEngineIntegration
