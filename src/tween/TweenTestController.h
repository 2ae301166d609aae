#pragma once

#include "bridge/EasyLevelController.h"

namespace Korvan::Tween {

/// Runs the tween demo: a show of chains on every bound object of its scene.
class TweenTestController final : public Bridge::EasyLevelController {
private:
    class SetupSystem;

    void OnInject() override {}
    void AddSystems() override;
};

} // namespace Korvan::Tween
