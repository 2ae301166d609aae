#pragma once

#include "host/core/RunLocal.h"

namespace Host {

/// A wish to stop after this frame, so that a developer can look at it. Only `korvan-scene` grants it.
class Pause {
public:
    static void Request() { RunLocal<Pause>().requested = true; }
    static bool Requested() { return RunLocal<Pause>().requested; }

private:
    bool requested = false;
};

} // namespace Host
