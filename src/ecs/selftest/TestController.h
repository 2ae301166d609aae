#pragma once

#include "host/scene/Behaviour.h"

/// Runs the framework's self-tests as it wakes, and logs how long each took. A label on or below its object, if there
/// is one, shows the results.
class TestController final : public Host::Behaviour {
private:
    void Awake() override { RunTests(); }
    void RunTests();
};
