#pragma once

namespace Korvan::Ecs {

/// The clock that systems read, in seconds. Whoever drives the SystemManager sets it before each step. It is
/// shared by all worlds, and keeps its values until it is set again.
struct DTime {
    static inline float deltaTime = 0;
    static inline float fixedDeltaTime = 0;
};

} // namespace Korvan::Ecs
