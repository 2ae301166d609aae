#pragma once

#include <functional>
#include <vector>

namespace Korvan::Ecs {

using Action = std::function<void()>;

/// Callbacks that run in the order of their subscription.
class Event {
public:
    /// Returns the token for Unsubscribe.
    int Subscribe(Action handler);
    void Unsubscribe(int token);

    /// A handler that is added meanwhile waits for the next time; one that is removed meanwhile does not run.
    void Raise();

private:
    /// By token; empty where unsubscribed.
    std::vector<Action> handlers;
};

} // namespace Korvan::Ecs
