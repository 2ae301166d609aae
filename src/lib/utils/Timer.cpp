/*
 * Advances a count of seconds towards a duration, either wrapping round or stopping there. Both
 * forms of `Update` share the one clock.
 */
#include "lib/utils/Timer.h"

#include "lib/utils/Text.h"
#include "tween/curves/Interpolations.h"

#include <utility>

namespace KorvanLib::Utils {

float Timer::NormalizedTime() const {
    return duration == 0 ? 1 : std::min(1.0f, timer / duration);
}

float Timer::NormalizedTimePingPong() const {
    return Korvan::Tween::Interpolations::PingPong(NormalizedTime());
}

void Timer::UpdateLooped(float deltaTime) {
    timer += deltaTime;
    if (Done())
        timer -= duration;
}

bool Timer::Update(float deltaTime) {
    if (Done())
        return true;
    // From 0.4 of 0.5, a step of 0.3 stores 0.5 and returns false; the next call returns true.
    timer = std::min(timer + deltaTime, duration);
    return false;
}

bool Timer::Update(float deltaTime, bool& isFirstComplete) {
    const bool done = Update(deltaTime);
    // The short circuit leaves the flag untouched until `done` holds.
    isFirstComplete = done && !std::exchange(firtCompleteFlag, true);
    return done;
}

std::string Timer::ToString() const {
    return ToText(timer) + "/" + ToText(duration);
}

} // namespace KorvanLib::Utils
