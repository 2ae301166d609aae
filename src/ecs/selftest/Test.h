#pragma once

#include <string_view>

namespace Korvan::Ecs::Tests {

/// A check of the framework that runs inside the app, and so on the device. It needs a running engine.
class Test {
public:
    virtual ~Test() = default;

    /// False if an `Assert` failed in this run.
    virtual bool Run() = 0;

protected:
    Test() = default;

    /// Logs the message as an error unless the condition holds, and goes on.
    void Assert(bool condition, std::string_view message);
    /// For `Run` to return: whether all has held since the last verdict.
    bool Verdict();

private:
    bool failed = false;
};

} // namespace Korvan::Ecs::Tests
