#pragma once

#include <string>

namespace KorvanLib::Utils {

/// Counts the seconds of a timed step. One that was never set is done.
class Timer {
public:
    Timer() = default;
    explicit Timer(float duration) : duration(duration) {}

    /// At most 1, and 1 for a duration of 0.
    float NormalizedTime() const;
    /// From 0 up to 1 at half the duration, and back.
    float NormalizedTimePingPong() const;
    bool Done() const { return timer >= duration; }
    float Duration() const { return duration; }
    float TimePassed() const { return timer; }

    void Restart() { Restart(duration); }
    void Restart(float newDuration) { *this = Timer(newDuration); }

    /// Wraps round at the duration, at most once a call.
    void UpdateLooped(float deltaTime);
    /// Returns whether the timer was done before this call. The call that reaches the duration returns false, so
    /// `while (!timer.Update(dt))` runs its last turn at normalized time 1.
    bool Update(float deltaTime);
    /// `isFirstComplete` is true the first time since a restart that this form returns true.
    bool Update(float deltaTime, bool& isFirstComplete);
    void ForceComplete() { timer = duration; }

    /// Such as "0.25/0.5".
    std::string ToString() const;

private:
    float duration = 0;
    float timer = 0;
    bool firtCompleteFlag = false;
};

} // namespace KorvanLib::Utils
