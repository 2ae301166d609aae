#pragma once

#include <vector>

namespace Host {

/// Owns everything that `RunLocal` hands out. The `Engine` holds one; there is at most one at a time.
class RunState {
public:
    RunState();
    /// Drops the state, newest first.
    ~RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    template <class T>
    friend T& RunLocal();

private:
    /// Raises an error when no engine is running.
    static RunState& Current();

    template <class T>
    static inline T* slot = nullptr;

    std::vector<void (*)()> drops;
};

/// The running engine's one `T`, made on first use and dropped with the engine.
/// Whatever would otherwise be a static variable lives here, so that one run leaves nothing for the next.
template <class T>
T& RunLocal() {
    if (!RunState::slot<T>) [[unlikely]] {
        RunState& state = RunState::Current();
        RunState::slot<T> = new T();
        state.drops.push_back([] {
            delete RunState::slot<T>;
            RunState::slot<T> = nullptr;
        });
    }
    return *RunState::slot<T>;
}

} // namespace Host
