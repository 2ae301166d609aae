#pragma once

#include "support/TestRun.h"

#include <sys/types.h>

#include <functional>

/// Asks `condition` until it holds, and is false when it has not within two minutes.
bool Eventually(const std::function<bool()>& condition);

/// A running program, which is stopped when this is dropped.
class Process {
public:
    /// `command` is one command of the shell. It runs in `folder`.
    explicit Process(const std::string& command, const std::string& folder = ".");
    ~Process() { Stop(); }

    /// The command that starts one of our own programs; when cross-built, in the emulator.
    static std::string Program(const std::string& name);

    /// All that it has written so far, to either stream.
    std::string Output() const;
    /// Whether its output comes to hold `text`, before it ends or the wait runs out.
    bool WaitFor(std::string_view text);
    /// Waits for its end. -1 when a signal ended it, or it would not end.
    int ExitCode();
    /// Asks it to end, and returns its exit code.
    int Stop();

private:
    bool HasEnded();

    TemporaryFolder outputFolder;
    pid_t id;
    std::optional<int> exitCode;
};
