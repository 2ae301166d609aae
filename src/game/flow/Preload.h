#pragma once

#include "host/scene/Behaviour.h"

/// The boot scene's one behaviour: it reads the save file and goes on to the last unlocked level.
class Preload final : public Host::Behaviour {
    void Awake() override;
};
