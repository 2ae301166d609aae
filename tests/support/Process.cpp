/*
 * Runs programs through the shell, with both output streams going to a file, and learns by polling
 * what they wrote and whether they ended. The waits and `Stop` go through `HasEnded`, which
 * collects the exit status once and keeps it.
 */
#include "support/Process.h"

#include "host/core/Platform.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition) {
    for (const auto deadline = std::chrono::steady_clock::now() + 2min; !condition(); std::this_thread::sleep_for(5ms))
        if (std::chrono::steady_clock::now() > deadline)
            return false;
    return true;
}

Process::Process(const std::string& command, const std::string& folder) {
    // `exec` puts the program in the shell's place, so `id` is its own and the signals reach it.
    const std::string line = "cd '" + folder + "' && exec " + command + " >'" + outputFolder.Path() + "/output' 2>&1";
    const char* const arguments[] = {"sh", "-c", line.c_str(), nullptr};
    if (posix_spawn(&id, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw std::runtime_error("cannot start " + command);
}

std::string Process::Program(const std::string& name) {
    return KORVAN_EMULATOR " '" + Host::Platform::ProgramFolder() + "/" + name + "'";
}

std::string Process::Output() const {
    std::ostringstream text;
    text << std::ifstream(outputFolder.Path() + "/output").rdbuf();
    return text.str();
}

bool Process::WaitFor(std::string_view text) {
    const auto written = [&] { return Output().find(text) != std::string::npos; };
    // The text is looked for again after the wait, so what a program wrote just before its end
    // still counts.
    return Eventually([&] { return HasEnded() || written(); }) && written();
}

int Process::ExitCode() {
    const auto ended = [&] { return HasEnded(); };
    if (!Eventually(ended)) {
        kill(id, SIGKILL);
        // Even a killed child must be waited for, or it stays a zombie.
        Eventually(ended);
    }
    return exitCode.value_or(-1);
}

int Process::Stop() {
    if (!HasEnded())
        kill(id, SIGTERM);
    return ExitCode();
}

bool Process::HasEnded() {
    if (int status = 0; !exitCode && waitpid(id, &status, WNOHANG) == id)
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode.has_value();
}
