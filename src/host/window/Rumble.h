#pragma once

namespace Host {

/// Lends the running engine's haptics the first device that can rumble, if there is one, for as long as it lives.
class Rumble {
public:
    Rumble();
    ~Rumble();
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;
};

} // namespace Host
