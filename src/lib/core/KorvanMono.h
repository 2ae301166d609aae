#pragma once

#include "host/scene/Behaviour.h"

namespace KorvanLib {

/// The base of the framework's own behaviours, and so of every authoring behaviour.
class KorvanMono : public Host::Behaviour {
protected:
    KorvanMono() = default;
};

} // namespace KorvanLib
